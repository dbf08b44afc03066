// Whole-file writes that never leave a half-written file where the old one was.
#pragma once
#include <cstddef>
#include <string>

namespace qb {

// Writes the bytes to a new file in the same folder, flushes it to disk and renames
// it over `path`. On any failure the temporary file is removed, the old file is
// untouched, and false is returned. Two exceptions: where the folder's permissions
// refuse the new file or the rename but the old file may be written, the old file is
// written over in place and flushed; and a folder, FIFO, device or socket at `path` is
// left alone and the write fails.
bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size);

}  // namespace qb
