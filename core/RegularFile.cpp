// Opening only regular files, without blocking: the rule every file the game reads or rewrites follows.
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qb {
namespace {

int Refuse(OpenRefusal* why, OpenRefusal reason) {
  if (why != nullptr) *why = reason;
  return -1;
}

}  // namespace

int OpenRegularFile(const std::string& path, int flags, OpenRefusal* why) {
  // Looked at before it is opened, so a device is never opened at all.
  struct stat st {};
  const int found = (flags & O_NOFOLLOW) != 0 ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st);
  if (found != 0) {
    const bool missing = errno == ENOENT;
    if (!missing || (flags & O_CREAT) == 0)
      return Refuse(why, missing ? OpenRefusal::Missing : OpenRefusal::Failed);
  } else if (!S_ISREG(st.st_mode)) {
    return Refuse(why, OpenRefusal::NotAFile);
  }
  // The name may be swapped between the look and the open: the open cannot block
  // either way, and what was opened is checked again.
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) return Refuse(why, OpenRefusal::Missing);
    const bool notAFile = error == ELOOP || error == ENXIO || error == EISDIR;
    return Refuse(why, notAFile ? OpenRefusal::NotAFile : OpenRefusal::Failed);
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Refuse(why, OpenRefusal::NotAFile);
  }
  // Regular files ignore the flag; cleared so the descriptor behaves as any other.
  const int status = ::fcntl(fd, F_GETFL);
  if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return fd;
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
