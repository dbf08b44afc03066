// Texts with alternatives: "A | B | C" is said as one of A, B and C.
#pragma once
#include <string>
#include <vector>

#include "core/Random.h"

namespace qb::service {

// The alternatives of `text`, each trimmed; blank ones are left out. A text without a
// vertical bar is its own single alternative.
std::vector<std::string> SplitAlternatives(const std::string& text);

// One alternative drawn from `random` ("" for a blank text).
std::string PickAlternative(const std::string& text, Random& random);

}  // namespace qb::service
