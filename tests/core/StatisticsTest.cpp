// The six progress figures of a player record.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "core/Statistics.h"

namespace {

// Gives the block consecutive cards from firstCard; the first `mastered` of them get mastery 4,
// the rest 2. It leaves roundIndex alone, so a case that means a later round sets it itself.
void Round(qb::PlayerRecord& r, int block, int firstCard, int facts, int mastered) {
  r.rounds[block].factCount = facts;
  r.rounds[block].rewardId = 300;
  for (int i = 0; i < facts; ++i) {
    r.rounds[block].facts[i] = firstCard + i;
    r.mastery[firstCard + i] = i < mastered ? 4 : 2;
  }
}

TEST(Statistics, SixFiguresInOrder) {
  struct Case {
    const char* name;
    std::function<void(qb::PlayerRecord&)> setUp;
    qb::Statistics expected;
  };
  const Case cases[] = {
      {"fresh record", [](auto&) {}, {0, 0, 0, 169, 0, 0}},
      {"round 1 with 10 of 25 mastered",
       [](auto& r) { Round(r, 0, 0, 25, 25); Round(r, 1, 100, 25, 10); r.roundIndex = 1; },
       {10, 25, 35, 169, 0, 0}},
      {"a round just started",
       [](auto& r) {
         // Round 0 holds cards 0 to 24, all mastered, and round 1 holds cards 25 to 49. Lowering
         // those from 2 to 1 still counts none as mastered: 0 of 25 in the round, 25 overall.
         Round(r, 0, 0, 25, 25);
         r.roundIndex = 1;
         Round(r, 1, 25, 25, 0);
         for (int i = 0; i < 25; ++i) r.mastery[25 + i] = 1;
       },
       {0, 25, 25, 169, 0, 0}},
      {"every fact introduced, a later round is 0 of 0",
       [](auto& r) {
         // Six blocks of 25 make 150 cards, and the 19 from card 150 on complete the 169.
         for (int b = 0; b < 6; ++b) Round(r, b, b * 25, 25, 25);
         Round(r, 6, 150, 19, 19);
         r.roundIndex = 7;
       },
       {0, 0, 169, 169, 0, 0}},
      {"answers counted, reviews like any other",
       [](auto& r) {
         // Cards 0 and 168 are the two ends of the counted range: 5 + 7 = 12 asked, 4 + 7 = 11
         // correct.
         r.timesAsked[0] = 5; r.timesCorrect[0] = 4;
         r.timesAsked[168] = 7; r.timesCorrect[168] = 7;
         r.mastery[168] = 4;
         r.timesAsked[169] = 1000;  // beyond the cards: not counted
       },
       {0, 0, 1, 169, 12, 11}},
      {"sums stop at the largest int",
       [](auto& r) { for (int k = 0; k < 169; ++k) r.timesAsked[k] = r.timesCorrect[k] = INT_MAX; },
       {0, 0, 0, 169, INT_MAX, INT_MAX}},
      {"a block never repaired is read within its bounds",
       [](auto& r) { r.roundIndex = 40; r.rounds[9].factCount = 99; r.rounds[9].facts[0] = -7; },
       {0, 25, 0, 169, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qb::PlayerRecord r;
    // Each case starts from a reset record, so no case sees another's changes.
    qb::ResetPlayerRecord(r);
    c.setUp(r);
    const qb::Statistics s = qb::ComputeStatistics(r, 169);
    EXPECT_EQ(s.roundMastered, c.expected.roundMastered);
    EXPECT_EQ(s.roundFacts, c.expected.roundFacts);
    EXPECT_EQ(s.allMastered, c.expected.allMastered);
    EXPECT_EQ(s.allFacts, c.expected.allFacts);
    EXPECT_EQ(s.totalAsked, c.expected.totalAsked);
    EXPECT_EQ(s.totalCorrect, c.expected.totalCorrect);
  }
}

}  // namespace
