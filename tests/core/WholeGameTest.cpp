// The whole game through the core alone, the record's rules checked after every card.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "core/CardPicker.h"
#include "core/Random.h"
#include "core/Statistics.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

// The facts of the round in progress are the only ones in progress.
void ExpectInProgressBelongToTheRound(const qb::PlayerRecord& p) {
  const qb::RoundBlock& b = p.rounds[p.roundIndex];
  const std::set<int> round(b.facts, b.facts + b.factCount);
  for (int k = 0; k < 169; ++k)
    if (p.mastery[k] >= 1 && p.mastery[k] <= 3) {
      ASSERT_TRUE(round.count(k)) << k;
    }
}

TEST(WholeGame, EveryRoundToTheEndAndOnlyReviewsAfterIt) {
  const qb::CardTable cards = qbtest::MakeCards();
  for (uint32_t seed : {1u, 7u, 20240601u}) {
    SCOPED_TRACE(seed);
    qb::ResetRandomForTesting(seed);
    qb::PlayerRecord player;
    qb::ResetPlayerRecord(player);
    qb::SharedRoundState state;
    qbtest::ScriptedHost host(player, {0, 5, 11, 2});
    qb::CardPicker picker(player, cards, state, host);

    int cardsPlayed = 0, previous = -1;
    std::size_t choices = 0;
    while (player.roundIndex < 7) {
      state.isReview = false;
      const int card = picker.PickCard();
      ASSERT_NE(card, previous);
      previous = card;
      ASSERT_GE(card, 0);
      ASSERT_LT(card, 169);
      ASSERT_EQ(state.gameState, qb::StateChoosing);
      if (state.isReview) {
        ASSERT_EQ(player.mastery[card], 4);
      } else {
        ASSERT_TRUE(player.mastery[card] >= 1 && player.mastery[card] <= 3) << card;
      }
      if (host.choiceRoundIndex.size() != choices) {
        // A new round: its block holds the reward and its facts, 25 each, 19 in round 6.
        choices = host.choiceRoundIndex.size();
        const qb::RoundBlock& b = player.rounds[player.roundIndex];
        ASSERT_EQ(b.factCount, player.roundIndex < 6 ? 25 : 19);
        const qb::Statistics s = qb::ComputeStatistics(player, 169);
        EXPECT_EQ(s.roundMastered, 0);
        EXPECT_EQ(s.roundFacts, b.factCount);
      }
      qbtest::AnswerRightFirstTime(player, card, state.isReview);
      qbtest::ExpectPlayedRecord(player);
      ExpectInProgressBelongToTheRound(player);
      if (HasFatalFailure()) return;
      ASSERT_LT(++cardsPlayed, 5000);
    }

    // Seven rounds chosen and credited, each reward won shown for its own block.
    EXPECT_EQ(host.choiceRoundIndex, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(host.wonRoundIndex, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(host.wonRewardId, (std::vector<int>{300, 305, 311, 302, 300, 305, 311}));
    std::set<int> introduced;
    for (int r = 0; r < 7; ++r)
      introduced.insert(player.rounds[r].facts, player.rounds[r].facts + player.rounds[r].factCount);
    EXPECT_EQ(introduced.size(), 169u);
    const std::string eventsAtEnd = host.events;

    // From here on every card is a review question, also after a restart.
    auto playReviews = [&](qb::PlayerRecord& p, qb::CardPicker& pk, qb::SharedRoundState& st) {
      for (int n = 0; n < 300; ++n) {
        st.isReview = false;
        const int card = pk.PickCard();
        ASSERT_TRUE(st.isReview);
        qbtest::AnswerRightFirstTime(p, card, st.isReview);
        qbtest::ExpectPlayedRecord(p);
        if (HasFatalFailure()) return;
        ASSERT_EQ(p.roundIndex, 7);
      }
    };
    playReviews(player, picker, state);
    if (HasFatalFailure()) return;
    EXPECT_EQ(host.events, eventsAtEnd);

    qbtest::TempDir dir;
    ASSERT_EQ(qb::WritePlayerFile(dir.file("Player.plr"), player, qb::PlayerRecordSize, true), 0);
    qb::PlayerRecord reread;
    ASSERT_EQ(qb::ReadPlayerFile(dir.file("Player.plr"), reread, qb::PlayerRecordSize), 0);
    ASSERT_EQ(std::memcmp(&reread, &player, sizeof player), 0);
    qb::SharedRoundState nextRun;
    qbtest::ScriptedHost nextHost(reread);
    qb::CardPicker nextPicker(reread, cards, nextRun, nextHost);
    playReviews(reread, nextPicker, nextRun);
    EXPECT_TRUE(nextHost.events.empty());

    const qb::Statistics s = qb::ComputeStatistics(reread, 169);
    EXPECT_EQ(s.allMastered, 169);
    EXPECT_EQ(s.roundFacts, 0);
    EXPECT_EQ(s.totalAsked, s.totalCorrect);
  }
}

}  // namespace
