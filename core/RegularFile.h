// Opening the game's own files only when they are plain files of their own, never waiting on one that is not, and writing them whole.
#pragma once
#include <cstddef>
#include <limits>
#include <string>

namespace qb {

// Why OpenRegularFile gave no descriptor.
enum class OpenRefusal {
  Missing,   // no such name
  NotAFile,  // a folder, FIFO, device or socket: never opened
  Linked,    // a symbolic link, or a file with more than one name: never read or written through
  TooLarge,  // longer than the caller's bound: not one of the game's files
  Failed,    // the system refused (permissions, no memory, ...)
};

inline constexpr std::size_t NoSizeLimit = std::numeric_limits<std::size_t>::max();

// Opens `path` with `flags` (O_RDONLY, O_WRONLY or O_RDWR, O_APPEND, and O_CREAT where a
// missing name is to be created with mode 0666 less the umask) when it is a regular file
// of its own, and returns the close-on-exec descriptor. The name is looked at with lstat
// before anything opens it, and opened with O_NOFOLLOW and O_NONBLOCK, so:
// - a missing name, a folder, a FIFO, a device or a socket gives -1 at once (a FIFO would
//   make the open wait for its other end for ever, and a device would act on being opened);
// - a symbolic link is never followed, wherever it points;
// - a file with more than one hard link is refused for writing, and for reading too when
//   `soleLink` is set (a file the game also writes), since its bytes belong to another name;
// - a file longer than `maxBytes` is refused.
// `why`, when given, says which of these it was.
int OpenRegularFile(const std::string& path, int flags, OpenRefusal* why = nullptr,
                    std::size_t maxBytes = NoSizeLimit, bool soleLink = false);

// Whether `path` names a file OpenRegularFile would open for writing (a regular file of
// its own, at most `maxBytes` long), judged with lstat alone, opening nothing; false with
// `why` Missing when there is no such name. Asked before a library that would follow a link
// or wait on a FIFO (QSettings, QLockFile) is let near a name.
bool IsUsableRegularFile(const std::string& path, OpenRefusal* why = nullptr,
                         std::size_t maxBytes = NoSizeLimit);

// Whether an INI file at `path` may be handed to QSettings, which follows a link when it
// saves and waits on a FIFO when it reads, at the file's name and at the name of the lock
// (`path`.lock) it takes beside it: each is missing, or a regular file of its own of at most
// 64 KiB (a few settings, never more).
bool IsUsableSettingsFile(const std::string& path);

// Writes all `size` bytes to `fd`, going on after a short write or an interrupted one.
bool WriteAll(int fd, const void* data, std::size_t size);

}  // namespace qb
