// The record's rules that every play is checked against: each one catches the record that breaks it.
#include "null/RecordRules.h"

#include <gtest/gtest.h>


namespace {

// A record as play leaves it in round 1: round 0 mastered, round 1 under way.
qb::PlayerRecord Played() {
  qb::PlayerRecord p;
  qb::ResetPlayerRecord(p);
  p.roundIndex = 1;
  for (int r = 0; r < 2; ++r) {
    p.rounds[r] = {2, {10 * r, 10 * r + 1}, 300 + r};
    for (int i = 0; i < 2; ++i) {
      p.mastery[10 * r + i] = r == 0 ? 4 : 2;
      p.timesAsked[10 * r + i] = 3;
      p.timesCorrect[10 * r + i] = 2;
    }
  }
  return p;
}

TEST(RecordRules, EachRuleCatchesTheRecordThatBreaksIt) {
  struct Case {
    const char* name;
    void (*damage)(qb::PlayerRecord&);
    bool unsafe;  // no record the game holds may look like this; else only play cannot make it
  };
  const Case cases[] = {
      {"mastery above 4", [](qb::PlayerRecord& p) { p.mastery[5] = 5; }, true},
      {"timesAsked below 0", [](qb::PlayerRecord& p) { p.timesAsked[5] = -1; }, true},
      {"more right than asked", [](qb::PlayerRecord& p) { p.timesCorrect[0] = 4; }, true},
      {"roundIndex past the blocks", [](qb::PlayerRecord& p) { p.roundIndex = 10; }, true},
      {"a block of 26 facts", [](qb::PlayerRecord& p) { p.rounds[4].factCount = 26; }, true},
      {"a fact of no card", [](qb::PlayerRecord& p) { p.rounds[1].facts[1] = qb::FactSlots; }, true},
      {"a card past 12 x 12 asked", [](qb::PlayerRecord& p) { p.mastery[200] = 1; }, false},
      {"a block above roundIndex used",
       [](qb::PlayerRecord& p) { p.rounds[2].rewardId = 305; }, false},
      {"a fact of the round never introduced", [](qb::PlayerRecord& p) { p.mastery[11] = 0; },
       false},
      {"a finished round's fact not mastered", [](qb::PlayerRecord& p) { p.mastery[1] = 3; },
       false},
      {"an unused place of a block set", [](qb::PlayerRecord& p) { p.rounds[0].facts[2] = 7; },
       false},
      {"a round credited twice", [](qb::PlayerRecord& p) {
         p.rounds[2] = p.rounds[1];
         p.rounds[1] = {};
         p.roundIndex = 2;
       }, false},
  };
  ASSERT_EQ(qb::BrokenPlayRule(Played()), "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qb::PlayerRecord p = Played();
    c.damage(p);
    EXPECT_EQ(qb::BrokenRule(p).empty(), !c.unsafe);
    EXPECT_NE(qb::BrokenPlayRule(p), "");
  }
}

}  // namespace
