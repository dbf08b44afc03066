// Opening only regular files of their own, without blocking and never through a link: the rule every file the game reads or writes follows.
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qb {
namespace {

bool Refuse(OpenRefusal* why, OpenRefusal reason) {
  if (why != nullptr) *why = reason;
  return false;
}

// The one judgement of a name's status, for the look before the open and the one after.
bool Judge(const struct stat& st, bool writing, std::size_t maxBytes, bool soleLink,
           OpenRefusal* why) {
  if (S_ISLNK(st.st_mode)) return Refuse(why, OpenRefusal::Linked);
  if (!S_ISREG(st.st_mode)) return Refuse(why, OpenRefusal::NotAFile);
  if ((writing || soleLink) && st.st_nlink > 1) return Refuse(why, OpenRefusal::Linked);
  if (maxBytes != NoSizeLimit && static_cast<unsigned long long>(st.st_size) > maxBytes)
    return Refuse(why, OpenRefusal::TooLarge);
  return true;
}

}  // namespace

int OpenRegularFile(const std::string& path, int flags, OpenRefusal* why, std::size_t maxBytes,
                    bool soleLink) {
  const bool writing = (flags & O_ACCMODE) != O_RDONLY;
  // Looked at before it is opened, so a device is never opened at all.
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    const bool missing = errno == ENOENT;
    if (!missing || (flags & O_CREAT) == 0) {
      Refuse(why, missing ? OpenRefusal::Missing : OpenRefusal::Failed);
      return -1;
    }
  } else if (!Judge(st, writing, maxBytes, soleLink, why)) {
    return -1;
  }
  // The name may be swapped between the look and the open: the open can neither block nor
  // follow a link either way, and what was opened is judged again.
  const int fd =
      ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) Refuse(why, OpenRefusal::Missing);
    else if (error == ELOOP) Refuse(why, OpenRefusal::Linked);
    else if (error == ENXIO || error == EISDIR) Refuse(why, OpenRefusal::NotAFile);
    else Refuse(why, OpenRefusal::Failed);
    return -1;
  }
  if (::fstat(fd, &st) != 0 || !Judge(st, writing, maxBytes, soleLink, why)) {
    ::close(fd);
    return -1;
  }
  // Regular files ignore the flag; cleared so the descriptor behaves as any other.
  const int status = ::fcntl(fd, F_GETFL);
  if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return fd;
}

bool IsUsableRegularFile(const std::string& path, OpenRefusal* why, std::size_t maxBytes) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0)
    return Refuse(why, errno == ENOENT ? OpenRefusal::Missing : OpenRefusal::Failed);
  return Judge(st, true, maxBytes, true, why);
}

bool IsUsableSettingsFile(const std::string& path) {
  constexpr std::size_t LongestSettingsFile = 64 * 1024;
  for (const std::string& name : {path, path + ".lock"}) {
    OpenRefusal why = OpenRefusal::Failed;
    if (!IsUsableRegularFile(name, &why, LongestSettingsFile) && why != OpenRefusal::Missing)
      return false;
  }
  return true;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t done = ::write(fd, p, size);
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += done;
    size -= static_cast<std::size_t>(done);
  }
  return true;
}

}  // namespace qb
