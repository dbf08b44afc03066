// The flash-card plan with a seeded generator, taken as the flow takes it: candidates, review weights, starting and completing rounds, and the keeping of each change of round.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "core/CardPicker.h"
#include "core/RoundChange.h"
#include "core/Random.h"
#include "null/NullPorts.h"

namespace {

// Checks how the next card is chosen and how rounds begin and end, with a seeded generator so each
// draw can be repeated. The fixture's picker works on one player record and one round state: a
// pick asks a fact in progress or a review, and when the round has nothing left in progress it
// credits the round, asks the host for a reward and introduces new facts. The host notes the order
// of those events, and the progress port keeps a copy of the record at each change of round. Free
// functions for scanning a range and for settling an interrupted round start are tested from
// tables.
TEST(NthInRange, CountsMatchesWithinTheBound) {
  const int32_t values[] = {0, 2, 0, 3, 4, 1, 9, 1};
  struct Case {
    int32_t count, n, low, high, expected;
  };
  // The count n starts at 0 and the result is an index, not a value. The matches for 1 to 3 stand
  // at indexes 1, 3, 5 and 7, so n = 2 gives 5.
  const Case cases[] = {
      {8, 0, 1, 3, 1}, {8, 1, 1, 3, 3}, {8, 2, 1, 3, 5}, {8, 3, 1, 3, 7},
      {8, 4, 1, 3, -1},  // fewer matches than asked for
      {8, 1, 0, 0, 2},   {5, 2, 1, 3, -1},  // the bound stops the scan before index 5
      {8, 0, 4, 4, 4},   {0, 0, 0, 9, -1},  {8, -1, 0, 9, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qb::NthInRange(values, c.count, c.n, c.low, c.high), c.expected)
        << c.count << " " << c.n << " " << c.low << " " << c.high;
}

struct PickerFixture : testing::Test {
  qb::CardTable cards;
  qb::TipTable tips;
  qb::PlayerRecord player{};
  qb::RoundState state;
  qb::ScriptedHost host{player, qb::Cycle({4})};
  qb::RecordingProgress progress{player};
  qb::Random random;
  qb::CardPicker picker{cards};
  qb::RoundChange change{player, picker, &host, &progress};

  void SetUp() override {
    qb::BuildCardTable(cards, tips);
    qb::ResetPlayerRecord(player);
    random = qb::Random::Seeded(1);
  }
  void Master(int card, int asked, int correct) {
    player.mastery[card] = 4;
    player.timesAsked[card] = asked;
    player.timesCorrect[card] = correct;
  }
  int32_t Pick() {
    state.isReview = false;
    return change.TakeNextCard(state, random);
  }
  // Told exactly one change of round, with the record the pick left.
  void ExpectOneRoundChangeKept() {
    EXPECT_EQ(progress.events, "R");
    EXPECT_EQ(std::memcmp(&progress.kept, &player, sizeof player), 0);
  }
  // Told a round won (before its page, kept credited) and then the change of round, with
  // the record the pick left.
  void ExpectRoundWonAndChangeKept() {
    EXPECT_EQ(progress.events, "RR");
    EXPECT_EQ(std::memcmp(&progress.kept, &player, sizeof player), 0);
  }
};

TEST_F(PickerFixture, OnlyTheSevenLowestFactsInProgressAreAsked) {
  std::vector<int> inProgress;
  // Gives 3, 10, 15, 22 and so on up to 147: ascending, without repeats, and clear of the mastered
  // cards 150 and 160.
  for (int i = 0; i < 25; ++i) inProgress.push_back(3 + 6 * i + (i % 2));
  for (int c : inProgress) player.mastery[c] = 1 + c % 3;
  Master(150, 10, 5);
  Master(160, 4, 4);
  // The list is ascending, so its first seven entries are the lowest: 3, 10, 15, 22, 27, 34 and
  // 39.
  const std::set<int> lowest(inProgress.begin(), inProgress.begin() + 7);

  std::map<int, int> asked;
  int reviews = 0, previous = -1;
  for (int n = 0; n < 3000; ++n) {
    const int card = Pick();
    ASSERT_NE(card, previous);
    previous = card;
    if (state.isReview) {
      ++reviews;
      ASSERT_TRUE(card == 150 || card == 160) << card;
    } else {
      ASSERT_TRUE(lowest.count(card)) << card;
      ++asked[card];
    }
  }
  EXPECT_EQ(asked.size(), 7u);
  // One draw in eight is a review: 1 in min(25, 7) + 1.
  EXPECT_GT(reviews, 3000 / 8 / 2);
  // About 3000 / 8 = 375 reviews are expected; the bounds of 187 and 750 leave wide room for
  // chance.
  EXPECT_LT(reviews, 3000 / 8 * 2);
  EXPECT_TRUE(host.events.empty());
  EXPECT_EQ(progress.events, "");
}

TEST_F(PickerFixture, ReviewWeightsFavourFactsOftenMissed) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> facts;  // card, timesAsked, timesCorrect
    std::vector<int> cardForR;            // the card the walk returns for each r
  };
  const Case cases[] = {
      // Weights 1 and 6: one value more than its weight for the first, one fewer for the last.
      {"1 and 6", {{20, 8, 8}, {40, 1, 0}}, {20, 20, 40, 40, 40, 40, 40}},
      // 10 asked, 7 right: 6 - 35 / 10 = 3.
      {"10/7 is 3", {{20, 3, 3}, {40, 10, 7}}, {20, 20, 40, 40}},
      {"never asked is never reviewed", {{20, 0, 0}, {40, 5, 0}, {60, 2, 1}}, {40, 40, 40, 40, 40, 40, 40, 60, 60, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qb::ResetPlayerRecord(player);
    for (const auto& f : c.facts) Master(f[0], f[1], f[2]);
    const int sum = static_cast<int>(c.cardForR.size());
    std::set<int> rSeen;
    for (uint32_t seed = 1; seed < 200; ++seed) {
      const int r = qb::Random::Seeded(seed).Below(sum);
      rSeen.insert(r);
      random = qb::Random::Seeded(seed);
      ASSERT_EQ(picker.PickReviewCard(player, random), c.cardForR[r]) << "r=" << r;
    }
    EXPECT_EQ(static_cast<int>(rSeen.size()), sum);
  }
}

TEST_F(PickerFixture, NoMasteredFactMeansNoReview) {
  player.mastery[5] = 4;  // mastered but never asked
  player.mastery[6] = 3;
  player.timesAsked[6] = 9;
  EXPECT_EQ(picker.PickReviewCard(player, random), -1);
}

TEST_F(PickerFixture, TheOnlyFactInProgressAfterItselfBringsAReview) {
  player.mastery[30] = 2;
  Master(10, 6, 6);
  Master(12, 6, 3);
  state.previousCard = 30;
  for (int n = 0; n < 50; ++n) {
    // A pick moves previousCard on, so it is set back each time; otherwise fact 30 could be asked
    // again after a review.
    state.previousCard = 30;
    const int card = Pick();
    EXPECT_TRUE(state.isReview);
    EXPECT_TRUE(card == 10 || card == 12) << card;
  }
}

TEST_F(PickerFixture, NoOtherCardToAskReturnsTheSameCard) {
  struct Case {
    const char* name;
    void (*setUp)(qb::PlayerRecord&);
  };
  const Case cases[] = {
      {"one fact in progress, nothing mastered", [](qb::PlayerRecord& r) { r.mastery[0] = 3; }},
      {"only the previous card can be reviewed",
       [](qb::PlayerRecord& r) { for (int k = 0; k < 169; ++k) r.mastery[k] = 4; r.timesAsked[0] = 3; }},
      // The walk never reaches a last fact of weight 1 when it is one of two.
      {"a second review fact the walk cannot reach",
       [](qb::PlayerRecord& r) {
         for (int k = 0; k < 169; ++k) r.mastery[k] = 4;
         r.timesAsked[0] = 3;
         r.timesAsked[9] = r.timesCorrect[9] = 3;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qb::ResetPlayerRecord(player);
    c.setUp(player);
    player.roundIndex = 3;  // the block is empty: nothing left to credit
    state.previousCard = 0;
    state.isReview = true;
    EXPECT_EQ(change.TakeNextCard(state, random), 0);
    EXPECT_FALSE(state.isReview);
    EXPECT_EQ(state.previousCard, 0);
  }
  EXPECT_TRUE(host.events.empty());
}

TEST_F(PickerFixture, AFreshRecordsFirstPickOnlyChoosesTheReward) {
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    qb::ResetPlayerRecord(player);
    random = qb::Random::Seeded(seed);
    host.events.clear();
    progress.events.clear();
    state = {};
    const int card = Pick();
    EXPECT_EQ(host.events, "C");
    ExpectOneRoundChangeKept();
    EXPECT_EQ(state.gameState, qb::StateChoosing);
    EXPECT_EQ(player.roundIndex, 0);
    const qb::RoundBlock& b = player.rounds[0];
    EXPECT_EQ(b.rewardId, 304);
    ASSERT_EQ(b.factCount, 25);
    std::set<int> facts(b.facts, b.facts + 25);
    EXPECT_EQ(facts.size(), 25u);
    for (int f : facts) {
      EXPECT_LT(f, 108);
      EXPECT_EQ(player.mastery[f], 1);
    }
    int inProgress = 0;
    for (int k = 0; k < 169; ++k) inProgress += player.mastery[k] != 0;
    EXPECT_EQ(inProgress, 25);
    EXPECT_TRUE(facts.count(card));
    EXPECT_FALSE(state.isReview);
  }
}

TEST_F(PickerFixture, TheRewardChoiceIsKeptWithinTheRewards) {
  for (auto [choice, stored] : {std::pair{11, 311}, {12, 311}, {-1, 300}, {0, 300}}) {
    qb::ResetPlayerRecord(player);
    qb::ScriptedHost h(player, qb::Cycle({choice}));
    qb::CardPicker p(cards);
    qb::RoundChange{player, p, &h, nullptr}.TakeNextCard(state, random);
    EXPECT_EQ(player.rounds[0].rewardId, stored) << choice;
  }
}

TEST_F(PickerFixture, MasteringTheLastFactCreditsTheRoundAtTheNextPick) {
  // Round 0 mastered except its last fact, which is the card just asked.
  player.rounds[0].rewardId = 307;
  player.rounds[0].factCount = 25;
  for (int i = 0; i < 25; ++i) {
    player.rounds[0].facts[i] = 2 * i;
    Master(2 * i, 3, 3);
  }
  player.mastery[48] = 3;
  state.previousCard = 48;
  const int review = Pick();  // the round's last fact is not asked twice running
  EXPECT_NE(review, 48);
  EXPECT_TRUE(state.isReview);
  EXPECT_TRUE(host.events.empty());
  EXPECT_EQ(progress.events, "");

  Master(48, 4, 4);  // answered right: mastered now
  Pick();
  EXPECT_EQ(host.events, "TW0C");
  ExpectRoundWonAndChangeKept();  // when won, and after the reward choice: credited and started
  EXPECT_EQ(host.music, (std::vector<int>{14, 0}));
  EXPECT_EQ(host.wonRoundIndex, std::vector<int>{0});
  EXPECT_EQ(host.wonRewardId, std::vector<int>{307});
  EXPECT_EQ(host.choiceRoundIndex, std::vector<int>{1});
  EXPECT_EQ(player.roundIndex, 1);
  EXPECT_EQ(player.rounds[1].rewardId, 304);
  EXPECT_EQ(player.rounds[1].factCount, 25);
  EXPECT_EQ(player.rounds[0].factCount, 25);
}

// The round in `roundIndex` mastered whole: the next pick credits it and starts the next
// round with the facts still new.
TEST_F(PickerFixture, CompletingARoundIntroducesTheNextFacts) {
  struct Case {
    const char* name;
    int mastered;            // facts 0 .. mastered-1, the round's the last 25 of them
    int roundIndex;
    int roundIndexAfter;
    int factsAfter;          // introduced, all from the facts still new
  };
  const Case cases[] = {
      {"round 6 takes the last 19 facts", 150, 5, 6, 19},
      {"past the tenth block, it is used again", 100, 9, 9, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qb::ResetPlayerRecord(player);
    host.events.clear();
    progress.events.clear();
    for (int k = 0; k < c.mastered; ++k) Master(k, 3, 3);
    player.roundIndex = c.roundIndex;
    qb::RoundBlock& finished = player.rounds[c.roundIndex];
    finished.factCount = 25;
    finished.rewardId = 301;
    for (int i = 0; i < 25; ++i) finished.facts[i] = c.mastered - 25 + i;
    Pick();
    EXPECT_EQ(host.events, "TW0C");
    ExpectRoundWonAndChangeKept();
    EXPECT_EQ(player.roundIndex, c.roundIndexAfter);
    const qb::RoundBlock& started = player.rounds[c.roundIndexAfter];
    ASSERT_EQ(started.factCount, c.factsAfter);
    const std::set<int> facts(started.facts, started.facts + c.factsAfter);
    EXPECT_EQ(facts.size(), static_cast<size_t>(c.factsAfter));
    EXPECT_GE(*facts.begin(), c.mastered);
    EXPECT_LT(*facts.rbegin(), 169);
    for (int i = c.factsAfter; i < 25; ++i) EXPECT_EQ(started.facts[i], 0);
  }
}

TEST_F(PickerFixture, AFullTenthBlockIsCreditedOnceAndNeverLeft) {
  for (int k = 0; k < 169; ++k) Master(k, 3, 2);
  player.roundIndex = 9;
  for (auto& b : player.rounds) {
    b.factCount = 25;
    b.rewardId = 302;
  }
  int previous = -1;
  for (int n = 0; n < 100; ++n) {
    const int card = Pick();
    EXPECT_TRUE(state.isReview);
    EXPECT_NE(card, previous);
    previous = card;
  }
  EXPECT_EQ(host.events, "TW0");
  ExpectRoundWonAndChangeKept();
  EXPECT_EQ(player.roundIndex, 9);
}

TEST(CreditWonRound, SavesAFinishedRoundCreditedWhileTheRoundDialogsAreOpen) {
  struct Case {
    const char* name;
    qb::GameState state;
    int roundIndex;
    int facts;     // in the block at the index, all of them mastered...
    bool oneLeft;  // ...but one, still in progress
    int roundIndexAfter;
  };
  const Case cases[] = {
      {"the reward won page is up", qb::StateStartingRound, 3, 25, false, 4},
      {"not starting a round", qb::StateChoosing, 3, 25, false, 3},
      {"a fact still in progress", qb::StateStartingRound, 3, 25, true, 3},
      {"the reward choice is open: credited already", qb::StateStartingRound, 4, 0, false, 4},
      {"the last block, where a credit stays", qb::StateStartingRound, 9, 25, false, 9},
      {"a first start before any round", qb::StateStartingRound, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qb::PlayerRecord p;
    qb::ResetPlayerRecord(p);
    p.roundIndex = c.roundIndex;
    p.rounds[c.roundIndex].factCount = c.facts;
    for (int i = 0; i < c.facts; ++i) {
      p.rounds[c.roundIndex].facts[i] = i;
      p.mastery[i] = qb::MasteryMastered;
    }
    if (c.oneLeft) p.mastery[3] = 2;
    EXPECT_EQ(qb::CreditWonRound(p, c.state), c.roundIndexAfter != c.roundIndex);
    EXPECT_EQ(p.roundIndex, c.roundIndexAfter);
  }
}

// A record saved the moment its round was won, read back at a restart: the reward choice
// comes, the reward won page does not, and the round is credited once.
TEST_F(PickerFixture, ARoundSavedAsWonIsNotWonAgainAfterARestart) {
  for (int k = 0; k < 25; ++k) {
    Master(k, 3, 3);
    player.rounds[0].facts[k] = k;
  }
  player.rounds[0].factCount = 25;
  player.rounds[0].rewardId = 304;
  ASSERT_TRUE(qb::CreditWonRound(player, qb::StateStartingRound));  // as the page's saving does
  const qb::PlayerRecord saved = player;
  Pick();
  EXPECT_EQ(host.events, "C");
  ExpectOneRoundChangeKept();
  EXPECT_EQ(player.roundIndex, saved.roundIndex);
  EXPECT_EQ(player.rounds[1].rewardId, 304);
  EXPECT_EQ(player.rounds[1].factCount, 25);
  EXPECT_EQ(std::memcmp(&player.rounds[0], &saved.rounds[0], sizeof(qb::RoundBlock)), 0);
}

}  // namespace
