// Whole-file replacement through a temporary file in the same folder, so a failed save keeps the old file.
#include "AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "RegularFile.h"

namespace qb {
namespace {

// A new file gets the permissions any newly created file would get; a replaced file
// keeps its own, as an overwrite in place would.
mode_t ModeFor(const std::string& target) {
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A save cut short by a kill or a power cut leaves its temporary file behind. Once a
// save has succeeded, such leftovers of the same file are removed, but only when they
// are old enough that no other save of it can still be writing them, and only when they
// can be ours: in the file's own folder, a plain file of this user with no other name,
// no longer than the file the save writes.
constexpr std::time_t StaleAfterSeconds = 10 * 60;

void RemoveStaleTemporaries(const std::string& folder, const std::string& name,
                            const std::string& keep, std::size_t size) {
  const std::string prefix = "." + name + ".";
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string entryName = entry->d_name;
    if (entryName.size() != prefix.size() + 6 || entryName.compare(0, prefix.size(), prefix) != 0)
      continue;
    const std::string path = folder + "/" + entryName;
    struct stat st {};
    if (path == keep || ::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (st.st_uid != ::getuid() || st.st_nlink != 1 ||
        static_cast<unsigned long long>(st.st_size) > size)
      continue;
    if (now - st.st_mtime >= StaleAfterSeconds) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

// Only a folder that takes no new file, or a sticky folder that lets only a file's owner
// replace it, refuses for want of permission while the file itself may still be written.
bool RefusedForPermission(int error) { return error == EACCES || error == EPERM; }

// The last resort where no new file can take the old one's place: the old file is written
// over whole and flushed, as a plain overwrite would. A cut in the middle of it can leave a
// mixed file, but saving nothing at all would lose the run for certain.
bool RewriteInPlace(const std::string& target, const void* data, std::size_t size) {
  const int fd = OpenRegularFile(target, O_WRONLY);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, data, size);
  ok = ok && ::ftruncate(fd, static_cast<off_t>(size)) == 0;
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  return ok;
}

bool Fail(SaveFailure* why, SaveFailure reason) {
  if (why != nullptr) *why = reason;
  return false;
}

SaveFailure FailureOf(int error) {
  return error == ENOENT || error == ENOTDIR ? SaveFailure::NoFolder : SaveFailure::Failed;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size,
                         SaveFailure* why) {
  if (why != nullptr) *why = SaveFailure::None;
  if (path.empty() || (size > 0 && data == nullptr)) return Fail(why, SaveFailure::Failed);
  // Whatever is at the name but a plain file of its own is someone else's: it is neither
  // written through nor replaced.
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_nlink > 1))
    return Fail(why, SaveFailure::Unusable);
  const std::string folder = FolderOf(path);
  const auto slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);

  std::string temp = folder + "/." + name + ".XXXXXX";
  std::vector<char> pattern(temp.begin(), temp.end());
  pattern.push_back('\0');
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (RefusedForPermission(error) && RewriteInPlace(path, data, size)) return true;
    return Fail(why, FailureOf(error));
  }
  temp.assign(pattern.data());

  bool ok = ::fchmod(fd, ModeFor(path)) == 0;
  ok = ok && WriteAll(fd, data, size);
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    return Fail(why, SaveFailure::Failed);
  }
  // rename replaces the entry `path` itself, a link put there meanwhile included, and
  // follows none.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    if (RefusedForPermission(error) && RewriteInPlace(path, data, size)) return true;
    return Fail(why, FailureOf(error));
  }
  // The rename itself must reach the disk too; the new file is in place either way.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  RemoveStaleTemporaries(folder, name, temp, size);
  return true;
}

}  // namespace qb
