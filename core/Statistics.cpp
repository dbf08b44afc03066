// The six progress figures, computed from the player record without changing it.
#include "Statistics.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qb {
namespace {

int Saturate(int64_t sum) {
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::max()));
}

}  // namespace

Statistics ComputeStatistics(const PlayerRecord& player, int cardCount) {
  // The bounds keep a record that was never repaired from reading past its arrays.
  cardCount = std::clamp(cardCount, 0, FactSlots);
  const RoundBlock& block = player.rounds[std::clamp(player.roundIndex, 0, RoundBlockCount - 1)];

  Statistics s;
  const int factCount = std::min(block.factCount, RoundFactLimit);
  for (int i = 0; i < factCount; ++i) {
    ++s.roundFacts;
    const int32_t fact = block.facts[i];
    if (fact >= 0 && fact < FactSlots && player.mastery[fact] >= MasteryMastered) ++s.roundMastered;
  }
  s.allFacts = cardCount;

  int64_t asked = 0, correct = 0;
  for (int k = 0; k < cardCount; ++k) {
    correct += player.timesCorrect[k];
    asked += player.timesAsked[k];
    if (player.mastery[k] >= MasteryMastered) ++s.allMastered;
  }
  s.totalAsked = Saturate(asked);
  s.totalCorrect = Saturate(correct);
  return s;
}

}  // namespace qb
