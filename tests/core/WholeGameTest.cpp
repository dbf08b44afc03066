// The whole game through the core alone, answered through the round flow's own buttons, the record's rules and its keeping checked after every card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "core/Random.h"
#include "core/Statistics.h"
#include "null/NullGame.h"
#include "null/RecordRules.h"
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

// Everything the record holds was kept: nothing changed it since the last keeping.
void ExpectAllKept(const qb::NullGame& game, const qb::PlayerRecord& p) {
  ASSERT_EQ(std::memcmp(&game.progress.kept, &p, sizeof p), 0);
}

// From here on every card is a review question, answered right.
void PlayReviews(qb::NullGame& game, const qb::PlayerRecord& p) {
  for (int n = 0; n < 300; ++n) {
    ASSERT_TRUE(game.TickUntilAnswering());
    ASSERT_TRUE(game.state().isReview);
    game.Answer(true);
    ExpectAllKept(game, p);
    ASSERT_EQ(qb::BrokenPlayRule(p), "");
    ASSERT_EQ(p.roundIndex, 7);
  }
}

TEST(WholeGame, EveryRoundToTheEndAndOnlyReviewsAfterIt) {
  for (uint32_t seed : {1u, 7u, 20240601u}) {
    SCOPED_TRACE(seed);
    qb::PlayerRecord player;
    qb::ResetPlayerRecord(player);
    qb::NullGame game(player, qb::Cycle({0, 5, 11, 2}), qb::Random::Seeded(seed));
    const qb::ScriptedHost& host = game.host;
    game.Start();

    int cardsPlayed = 0, previous = -1;
    std::size_t choices = 0;
    while (player.roundIndex < 7) {
      ASSERT_TRUE(game.TickUntilAnswering());
      ExpectAllKept(game, player);
      const int card = game.state().currentCard;
      ASSERT_NE(card, previous);
      previous = card;
      ASSERT_GE(card, 0);
      ASSERT_LT(card, 169);
      if (game.state().isReview) {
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
      game.Answer(true);
      ExpectAllKept(game, player);
      ASSERT_EQ(qb::BrokenPlayRule(player), "");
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
    // Kept at every counted answer, at each of the seven round starts, and as each of the
    // seven rounds is won (the last one's credit, which starts none, is kept twice too).
    const qb::Statistics atEnd = qb::ComputeStatistics(player, 169);
    const std::string& kept = game.progress.events;
    EXPECT_EQ(std::count(kept.begin(), kept.end(), 'A'), atEnd.totalAsked);
    EXPECT_EQ(std::count(kept.begin(), kept.end(), 'R'), 15);

    // Only reviews from here on, also after a restart.
    PlayReviews(game, player);
    if (HasFatalFailure()) return;
    EXPECT_EQ(host.events, eventsAtEnd);

    qbtest::TempDir dir;
    ASSERT_EQ(qb::WritePlayerFile(dir.file("Player.plr"), player, qb::PlayerRecordSize, true), 0);
    qb::PlayerRecord reread;
    ASSERT_EQ(qb::ReadPlayerFile(dir.file("Player.plr"), reread, qb::PlayerRecordSize), 0);
    ASSERT_EQ(std::memcmp(&reread, &player, sizeof player), 0);
    qb::NullGame nextRun(reread, qb::Cycle({0}));
    nextRun.Start();
    PlayReviews(nextRun, reread);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(nextRun.host.events.empty());
    EXPECT_EQ(nextRun.progress.events, std::string(300, 'A'));

    const qb::Statistics s = qb::ComputeStatistics(reread, 169);
    EXPECT_EQ(s.allMastered, 169);
    EXPECT_EQ(s.roundFacts, 0);
    EXPECT_EQ(s.totalAsked, s.totalCorrect);
  }
}

}  // namespace
