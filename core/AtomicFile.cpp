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

namespace qb {
namespace {

bool WriteAll(int fd, const unsigned char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t done = ::write(fd, p, n);
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += done;
    n -= static_cast<std::size_t>(done);
  }
  return true;
}

// A link to the player file is followed, as an ordinary write would follow it, so
// the rename replaces the file the link points to and the link stays.
std::string ResolveTarget(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      std::string resolved(real);
      std::free(real);
      return resolved;
    }
  }
  return path;
}

// A new file gets the permissions any newly created file would get; a replaced file
// keeps its own, as an overwrite in place would.
mode_t ModeFor(const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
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
// are old enough that no other save of it can still be writing them.
constexpr std::time_t StaleAfterSeconds = 10 * 60;

void RemoveStaleTemporaries(const std::string& folder, const std::string& name,
                            const std::string& keep) {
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
    if (now - st.st_mtime >= StaleAfterSeconds) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size) {
  if (path.empty() || (size > 0 && data == nullptr)) return false;
  const std::string target = ResolveTarget(path);
  const std::string folder = FolderOf(target);
  const auto slash = target.rfind('/');
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);

  std::string temp = folder + "/." + name + ".XXXXXX";
  std::vector<char> pattern(temp.begin(), temp.end());
  pattern.push_back('\0');
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return false;
  temp.assign(pattern.data());

  bool ok = ::fchmod(fd, ModeFor(target)) == 0;
  ok = ok && WriteAll(fd, static_cast<const unsigned char*>(data), size);
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself must reach the disk too; the new file is in place either way.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  RemoveStaleTemporaries(folder, name, temp);
  return true;
}

}  // namespace qb
