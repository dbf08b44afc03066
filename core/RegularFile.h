// Opening the game's own files only when they are plain files, never waiting on one that is not, and writing them whole.
#pragma once
#include <cstddef>
#include <string>

namespace qb {

// Why OpenRegularFile gave no descriptor.
enum class OpenRefusal { Missing, NotAFile, Failed };

// Opens `path` with `flags` (O_RDONLY, O_WRONLY or O_RDWR, with O_NOFOLLOW where a link
// must not be followed, O_APPEND, and O_CREAT where a missing name is to be created with
// mode 0666 less the umask) when it is a regular file, and returns the close-on-exec
// descriptor. A missing name, a folder, a FIFO, a device or a socket gives -1 at once: a
// FIFO would make the open wait for its other end for ever, and a device would act on
// being opened. With O_NOFOLLOW a link is refused as not a file. `why`, when given, says
// which of these it was.
int OpenRegularFile(const std::string& path, int flags, OpenRefusal* why = nullptr);

// Writes all `size` bytes to `fd`, going on after a short write or an interrupted one.
bool WriteAll(int fd, const void* data, std::size_t size);

}  // namespace qb
