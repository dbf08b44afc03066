// Whole-file writes that never leave a half-written file where the old one was, and never write through a link.
#pragma once
#include <cstddef>
#include <string>

namespace qb {

// Why a save did not reach the disk.
enum class SaveFailure {
  None,
  Unusable,   // a link, a file with other names, a folder, FIFO, device or socket at the name
  NoFolder,   // the folder the file belongs in is gone
  Failed,     // the disk refused: full, read-only, an error
};

// Writes the bytes to a new file in the same folder, flushes it to disk and renames it
// over the name `path` itself. On any failure the temporary file is removed, the old file is
// untouched, and false is returned. Where the folder's permissions refuse the new file or the
// rename but the old file may be written, the old file is written over in place and flushed.
// A symbolic link (dangling or not), a file with more than one hard link, a folder, FIFO,
// device or socket at `path` is left alone and the write fails as Unusable: what is there
// belongs to someone else. `why`, when given, says why a write failed.
bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size,
                         SaveFailure* why = nullptr);

}  // namespace qb
