// Writing, reading and removing the song files, each one a file of the game's own making.
#include "media/TrackFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/RegularFile.h"

namespace qb {
namespace {

TrackFileId IdOf(const struct stat& st) { return {st.st_dev, st.st_ino, st.st_size, st.st_mtim}; }

}  // namespace

std::string TrackPath(const std::string& directory, int n) {
  return directory + "/TEMP" + std::to_string(n) + ".MID";
}

std::optional<TrackFileId> WriteTrackFile(const std::string& path, const MediaBytes& bytes) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    if (::unlink(path.c_str()) != 0) return std::nullopt;
  }
  // An exclusive create opens nothing that exists, so nothing planted after the look
  // above can be written through either.
  const int fd =
      ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return std::nullopt;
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
  // Taken once every byte is in, so the size and time are those the file keeps.
  ok = ::fstat(fd, &st) == 0 && ok;
  if (::close(fd) != 0) ok = false;
  // A short song file would play as a broken song; better none at all.
  if (!ok) {
    ::unlink(path.c_str());
    return std::nullopt;
  }
  return IdOf(st);
}

void RemoveTrackFile(const std::string& path, const TrackFileId& id) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  const TrackFileId found = IdOf(st);
  if (found.device != id.device || found.inode != id.inode || found.size != id.size ||
      found.modified.tv_sec != id.modified.tv_sec || found.modified.tv_nsec != id.modified.tv_nsec)
    return;
  ::unlink(path.c_str());
}

std::optional<MediaBytes> ReadTrackFile(const std::string& path) {
  const int fd = OpenRegularFile(path, O_RDONLY | O_NOFOLLOW);
  if (fd < 0) return std::nullopt;
  MediaBytes bytes;
  unsigned char chunk[16384];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  ::close(fd);
  return bytes;
}

}  // namespace qb
