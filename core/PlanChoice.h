// Which practice plan a child follows, and the words the child's settings file and the teacher's report use for it.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qb {

enum class PlanChoice {
  Rounds,  // rounds of up to 25 new facts, each mastered by right answers in a row
  Spaced,  // spaced practice: a few new facts a session, reviews when memory fades
};

// "rounds", "spaced".
constexpr const char* PlanKeyword(PlanChoice plan) {
  return plan == PlanChoice::Spaced ? "spaced" : "rounds";
}
inline std::optional<PlanChoice> PlanFromKeyword(std::string_view word) {
  if (word == "rounds") return PlanChoice::Rounds;
  if (word == "spaced") return PlanChoice::Spaced;
  return std::nullopt;
}

// The child's own settings beside their player file: Player.plr.conf beside Player.plr,
// and for any other file its name with ".conf" added, so two files in one folder keep
// their own.
inline std::string PlayerSettingsPathFor(const std::string& playerFilePath) {
  return playerFilePath + ".conf";
}

}  // namespace qb
