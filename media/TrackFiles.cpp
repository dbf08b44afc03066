// Writing and naming the song files.
#include "media/TrackFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace qb {

std::string TrackPath(const std::string& directory, int n) {
  return directory + "/TEMP" + std::to_string(n) + ".MID";
}

bool WriteTrackFile(const std::string& path, const MediaBytes& bytes) {
  const int fd = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_NOFOLLOW | O_CLOEXEC,
                        0644);
  if (fd < 0) return false;
  size_t written = 0;
  bool ok = true;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    written += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) ok = false;
  // A short song file would play as a broken song; better none at all.
  if (!ok) ::unlink(path.c_str());
  return ok;
}

}  // namespace qb
