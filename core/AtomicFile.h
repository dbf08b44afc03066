// Whole-file writes that never leave a half-written file where the old one was.
#pragma once
#include <cstddef>
#include <string>

namespace qb {

// Writes the bytes to a new file in the same folder, flushes it to disk and renames
// it over `path`. On any failure the temporary file is removed, the old file is
// untouched, and false is returned.
bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size);

}  // namespace qb
