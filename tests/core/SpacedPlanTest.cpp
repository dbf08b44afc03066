// Spaced practice played through the round flow on the null game: its feedback, its puzzle, the companion's milestones, and switching plans.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "core/SpacedPlan.h"
#include "null/NullGame.h"
#include "null/RecordRules.h"

namespace {

using namespace qb;

constexpr int64_t DayMs = 86400 * 1000LL;

// Two and a half seconds of thinking, then the answer; then the ticks until the next card.
void PlayCard(NullGame& game, bool right) {
  game.clock.Advance(2500);
  game.Answer(right);
  ASSERT_TRUE(game.TickUntilAnswering());
}

// Ticks while the flow stays in `state`; how many it took to leave it.
int TicksIn(NullGame& game, GameState state) {
  int ticks = 0;
  while (game.state().gameState == state && ticks < 1000) {
    game.flow().OnTick();
    ++ticks;
  }
  return ticks;
}

TEST(SpacedPlanGame, FeedbackIsShortAndAWrongAnswerIsShownOnceThenPlayGoesOn) {
  PlayerRecord player{};
  NullGame game(player, Cycle({3}));
  game.UseSpacedPractice({});
  game.Start();
  ASSERT_TRUE(game.TickUntilAnswering());
  EXPECT_EQ(game.host.events, "C");  // the first puzzle's reward is chosen first
  EXPECT_EQ(game.plan().Puzzle(player).rewardId, 303);

  // Right: the celebration lasts a second, then the next card.
  const int first = game.state().currentCard;
  game.clock.Advance(1500);
  game.Answer(true);
  ASSERT_EQ(game.state().gameState, StateCelebrating);
  EXPECT_EQ(TicksIn(game, StateCelebrating), SpacedCelebrationTicks);
  EXPECT_FALSE(game.plan().feedback().companionPausesGame);
  ASSERT_TRUE(game.TickUntilAnswering());

  // Wrong: the tip once and the fact shown whole, then another card, not the same again.
  const int missed = game.state().currentCard;
  EXPECT_NE(missed, first);
  const size_t tips = game.view.tips.size();
  const size_t counted = game.answers.answers.size();
  game.clock.Advance(4000);
  game.Answer(false);
  EXPECT_EQ(game.view.tips.size(), tips + 1);
  ASSERT_EQ(game.state().gameState, StateShowingAnswer);
  EXPECT_EQ(TicksIn(game, StateShowingAnswer), SpacedShowingTicks);
  EXPECT_TRUE(AwaitsAnswer(game.state().gameState));
  EXPECT_NE(game.state().currentCard, missed);
  EXPECT_EQ(game.answers.answers.size(), counted + 1);
  EXPECT_EQ(game.view.tips.size(), tips + 1);
}

TEST(SpacedPlanGame, ItWritesNoMasteryAndTheRoundsCarryOnAfterwards) {
  PlayerRecord player{};
  NullGame game(player, Cycle({0, 5, 7}));
  game.Start();
  for (int i = 0; i < 30; ++i) PlayCard(game, i % 5 != 0);
  ASSERT_EQ(BrokenRule(player), "");
  const PlayerRecord before = player;

  // The next start plays spaced practice: its first card replaces the one on show.
  const int64_t answersBefore = static_cast<int64_t>(game.answers.answers.size());
  game.UseSpacedPractice(game.answers.answers);
  game.flow().ShowNextCard();
  ASSERT_TRUE(game.TickUntilAnswering());
  for (int day = 0; day < 3; ++day) {
    game.clock.Advance(DayMs);
    for (int i = 0; i < 40; ++i) PlayCard(game, i % 4 != 0);
  }
  // Only the counts moved; the record is as valid for the rounds as it was.
  EXPECT_EQ(std::memcmp(player.mastery, before.mastery, sizeof player.mastery), 0);
  EXPECT_EQ(std::memcmp(player.rounds, before.rounds, sizeof player.rounds), 0);
  EXPECT_EQ(player.roundIndex, before.roundIndex);
  int64_t asked = 0, askedBefore = 0;
  for (int k = 0; k < TableFactCount; ++k) {
    asked += player.timesAsked[k];
    askedBefore += before.timesAsked[k];
  }
  EXPECT_EQ(asked - askedBefore, static_cast<int64_t>(game.answers.answers.size()) - answersBefore);
  EXPECT_EQ(BrokenRule(player), "");
  PlayerRecord repaired = player;
  EXPECT_FALSE(RepairPlayerRecord(repaired));

  // Back to the rounds: the round in progress goes on, with no round change in between.
  const std::string events = game.host.events;
  game.UseRounds();
  const RoundBlock& block = player.rounds[player.roundIndex];
  const std::set<int> round(block.facts, block.facts + block.factCount);
  for (int i = 0; i < 10; ++i) {
    game.flow().ShowNextCard();
    ASSERT_TRUE(game.TickUntilAnswering());
    const int card = game.state().currentCard;
    EXPECT_TRUE(game.state().isReview ? player.mastery[card] == MasteryMastered : round.count(card) == 1)
        << card;
    game.clock.Advance(2000);
    game.Answer(true);
  }
  EXPECT_EQ(game.host.events.substr(0, events.size()), events);
  EXPECT_EQ(BrokenRule(player), "");
}

TEST(SpacedPlanGame, APuzzleFillsWithFactsRecalledAndWinsItsReward) {
  PlayerRecord player{};
  NullGame game(player, Cycle({2, 9}));
  game.UseSpacedPractice({});
  game.Start();
  ASSERT_TRUE(game.TickUntilAnswering());
  // Each fact answered right today is a piece; none is taken away again.
  int pieces = 0;
  for (int i = 0; i < 300 && game.host.events == "C"; ++i) {
    PlayCard(game, true);
    if (game.host.events != "C") break;
    const int filled = game.spacedPlan()->piecesFilled();
    EXPECT_GE(filled, pieces);
    pieces = filled;
    const PuzzleView view = game.plan().Puzzle(player);
    int shown = 0;
    for (int p = 0; p < view.pieces; ++p) shown += view.pieceLevel[p] == MasteryMastered ? 1 : 0;
    EXPECT_EQ(shown, filled);
  }
  EXPECT_EQ(pieces, PiecesPerPuzzle - 1);
  // The won page, then the next reward's choice, all on an unchanged record.
  EXPECT_EQ(game.host.events, "CTW0C");
  EXPECT_EQ(game.plan().Puzzle(player).rewardId, 309);
  EXPECT_EQ(player.roundIndex, 0);
  EXPECT_EQ(game.spacedPlan()->piecesFilled(), 0);
}

TEST(SpacedPlanGame, TheCompanionHoldsTheGameOnlyForAFactTaughtAndNowMastered) {
  PlayerRecord player{};
  NullGame game(player, Cycle({0}));
  // 3 x 4 taught five days ago (shown whole, then recalled): due now, and mastered by a
  // fluent answer today.
  AnswerRecord shown;
  shown.time = game.clock.WallNow();
  shown.time.unixSeconds -= 5 * 86400;
  shown.a = 3;
  shown.b = 4;
  shown.right = true;
  shown.responseMs = 1500;
  shown.shownFirst = true;
  AnswerRecord learnt = shown;
  learnt.time.unixSeconds += 20;
  learnt.shownFirst = false;
  game.UseSpacedPractice({shown, learnt});
  game.Start();
  ASSERT_TRUE(game.TickUntilAnswering());
  ASSERT_EQ(game.state().currentCard, CardIndex(3, 4));
  EXPECT_EQ(game.state().gameState, StateTyping);  // learnt on an earlier day: typed
  game.clock.Advance(1200);
  game.Answer(true);
  EXPECT_TRUE(game.spacedPlan()->history().fact(CardIndex(3, 4)).mastered);
  EXPECT_TRUE(game.plan().feedback().companionPausesGame);
  ASSERT_TRUE(game.TickUntilAnswering());
  EXPECT_FALSE(game.plan().feedback().companionPausesGame);
  PlayCard(game, true);
  EXPECT_FALSE(game.plan().feedback().companionPausesGame);
}

}  // namespace
