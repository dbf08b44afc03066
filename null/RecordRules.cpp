// The record's rules, each broken one named.
#include "null/RecordRules.h"

#include "core/CardTable.h"

namespace qb {
namespace {

// Checks a player record and returns text naming the first broken rule, or an empty string. The
// general check covers value ranges; the stricter one runs it first and then compares blocks,
// facts and mastery levels with each other. That order matters, because the stricter check uses
// stored facts as indexes into the mastery table. This constant is one past the index of card 12 x
// 12, where the cards that must stay new begin.
constexpr int PlayedCards = CardIndex(12, 12) + 1;

std::string Of(const char* rule, int at) { return rule + std::to_string(at); }

}  // namespace

std::string BrokenRule(const PlayerRecord& p) {
  for (int k = 0; k < FactSlots; ++k) {
    if (p.mastery[k] < MasteryNew || p.mastery[k] > MasteryMastered) return Of("mastery of ", k);
    if (p.timesAsked[k] < 0) return Of("timesAsked below 0 for ", k);
    if (p.timesCorrect[k] < 0 || p.timesCorrect[k] > p.timesAsked[k])
      return Of("timesCorrect outside 0..timesAsked for ", k);
  }
  if (p.roundIndex < 0 || p.roundIndex >= RoundBlockCount) return "roundIndex";
  for (int r = 0; r < RoundBlockCount; ++r) {
    const RoundBlock& b = p.rounds[r];
    // The count is checked before it bounds the loop below, which would otherwise read past the
    // block's facts.
    if (b.factCount < 0 || b.factCount > RoundFactLimit) return Of("factCount of block ", r);
    for (int i = 0; i < b.factCount; ++i)
      if (b.facts[i] < 0 || b.facts[i] >= FactSlots) return Of("a fact of no card in block ", r);
  }
  return {};
}

std::string BrokenPlayRule(const PlayerRecord& p) {
  // Passing this makes roundIndex, each factCount and each used fact valid for the comparisons
  // that follow.
  if (std::string broken = BrokenRule(p); !broken.empty()) return broken;
  for (int k = PlayedCards; k < FactSlots; ++k)
    if (p.mastery[k] != MasteryNew) return Of("mastery of a card past 12 x 12: ", k);
  for (int r = 0; r < RoundBlockCount; ++r) {
    const RoundBlock& b = p.rounds[r];
    if (r > p.roundIndex && (b.factCount != 0 || b.rewardId != 0))
      return Of("a block above roundIndex in use: ", r);
    // Every round but the one under way was started before it was credited: a round
    // credited twice leaves an empty block behind.
    if (r < p.roundIndex && b.factCount == 0) return Of("a finished block never started: ", r);
    for (int i = 0; i < RoundFactLimit; ++i) {
      // With a factCount of 3, places 0 to 2 hold facts and the places from 3 on must be zero.
      if (i >= b.factCount) {
        if (b.facts[i] != 0) return Of("an unused place not zero in block ", r);
        continue;
      }
      const int32_t level = p.mastery[b.facts[i]];
      if (level < MasteryIntroduced) return Of("a fact not introduced in block ", r);
      // Facts of the round under way may still be at a lower level, so mastery is demanded only
      // below roundIndex.
      if (r < p.roundIndex && level != MasteryMastered)
        return Of("a fact not mastered in finished block ", r);
    }
  }
  return {};
}

}  // namespace qb
