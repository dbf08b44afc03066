// Splits a spoken text into its alternatives and picks one at random.
#include "companion/service/Alternatives.h"

#include "core/Random.h"

namespace qb::service {
namespace {

// Cuts a text at its bars, trims spaces and tabs off each piece, drops the empty ones and lets the
// caller's generator choose among the rest. A text without a bar is its own single alternative.
std::string Trimmed(const std::string& text, size_t from, size_t to) {
  while (from < to && (text[from] == ' ' || text[from] == '\t')) ++from;
  while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t')) --to;
  return text.substr(from, to - from);
}

}  // namespace

std::vector<std::string> SplitAlternatives(const std::string& text) {
  std::vector<std::string> alternatives;
  size_t from = 0;
  for (;;) {
    const size_t bar = text.find('|', from);
    const size_t to = bar == std::string::npos ? text.size() : bar;
    std::string one = Trimmed(text, from, to);
    if (!one.empty()) alternatives.push_back(std::move(one));
    if (bar == std::string::npos) break;
    // After a closing bar this equals the text's length; the next search finds nothing, and the
    // empty last piece is dropped, so "a || b |" gives "a" and "b".
    from = bar + 1;
  }
  return alternatives;
}

std::string PickAlternative(const std::string& text, Random& random) {
  const std::vector<std::string> alternatives = SplitAlternatives(text);
  if (alternatives.empty()) return std::string();
  // A lone alternative draws nothing, leaving the generator's sequence as it was.
  if (alternatives.size() == 1) return alternatives.front();
  return alternatives[static_cast<size_t>(random.Below(static_cast<int32_t>(alternatives.size())))];
}

}  // namespace qb::service
