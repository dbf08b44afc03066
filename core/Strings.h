// The program's own texts, found by number like every other resource.
#pragma once

namespace qb {

inline constexpr int StringAboutMenuItem = 101;

// The text with that number, or nullptr when the program has none.
const char* FindString(int id);

}  // namespace qb
