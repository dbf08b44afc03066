// The game's rounds played by the simulated child through the real core on the null front end.
#include <string>

#include "bench/learning/Schedules.h"
#include "companion/CompanionScenes.h"
#include "core/Random.h"
#include "null/NullGame.h"

namespace qblearn {
namespace {

constexpr int TickMs = 100;  // the game timer's period
// Far more ticks than any timed state takes: a flow that never waits again is a fault.
constexpr int TickLimit = 10000;
// Spaced practice's calendar unless one is set: Monday 4 January 2027, 00:00 at +01:00.
constexpr int64_t FirstMidnight = 1799017200;

}  // namespace

GameRounds::GameRounds(bool withCompanion, uint32_t seed, GameScreenTimes screens,
                       qb::PlanChoice plan)
    : withCompanion_(withCompanion), seed_(seed), screens_(screens), plan_(plan) {
  qb::ResetPlayerRecord(player_);
  // Spaced practice plans by the days between sessions: its answers need a calendar.
  if (plan_ == qb::PlanChoice::Spaced) SetCalendar({FirstMidnight, 3600});
}

void GameRounds::PlaySession(Session& s) {
  // Each session is a run of the game: seeded afresh, as the game seeds at each start.
  const uint32_t seed = seed_ * 131u + static_cast<uint32_t>(session_++);
  size_t won = 0, companionCalls = 0, tips = 0;
  // Time spent away from the card passes on the game's clock too, so the answers' times of
  // day are the session's.
  qb::NullGame* running = nullptr;
  auto away = [&](Spent what, int64_t ms) {
    s.Spend(what, ms);
    running->clock.Advance(ms);
  };
  // The reward pages are spent while they are open, before the card after them is timed.
  auto rewardsWon = [&] {
    for (; won < running->host.wonRoundIndex.size(); ++won) {
      s.RewardWon();
      away(Spent::Dialogs, screens_.rewardWonMs);
    }
  };
  qb::NullGame game(
      player_,
      [&] {
        rewardsWon();
        away(Spent::Dialogs, screens_.rewardChoiceMs);
        return 0;
      },
      qb::Random::Seeded(seed));
  running = &game;
  if (plan_ == qb::PlanChoice::Spaced) {
    game.puzzle = puzzle_;
    game.UseSpacedPractice(answers_);
  }
  // The puzzle as the game would have kept it beside the player file, however the session ends.
  struct KeepPuzzle {
    GameRounds& self;
    qb::NullGame& game;
    ~KeepPuzzle() { self.puzzle_ = game.puzzle; }
  } keepPuzzle{*this, game};
  if (firstMidnight_) {
    game.clock.start = *firstMidnight_;
    game.clock.start.unixSeconds += static_cast<int64_t>(s.Day() * 86400);
  }

  // Whatever the last step of the core asked for after its answer, in time spent: a reward
  // won with no round after it, the tip, the companion's pauses.
  auto noteScreens = [&] {
    rewardsWon();
    for (; tips < game.view.tips.size(); ++tips) away(Spent::Tip, screens_.tipMs);
    for (; companionCalls < game.companion.calls.size(); ++companionCalls) {
      const std::string& call = game.companion.calls[companionCalls];
      const bool reaction = call == "congratulate" || call.starts_with("mistake");
      // The window holds the game for the companion's reaction when the plan says so.
      if (reaction && withCompanion_ && game.flow().feedback().companionPausesGame)
        away(Spent::Companion, qb::CompanionReactionPause);
    }
  };
  // One tick of the game timer, its time spent on the state it was in.
  auto tick = [&] {
    const qb::GameState state = game.state().gameState;
    game.clock.Advance(TickMs);
    game.flow().OnTick();
    s.Spend(state == qb::StateShowingAnswer ? Spent::ShownWhole : Spent::Celebration, TickMs);
    noteScreens();
  };

  game.Start();  // start-up as the game makes it: the companion's first turn, the first card
  noteScreens();
  while (!s.Over()) {
    // The timed states run out: the child sees the whole fact, or the right answer blink.
    qb::GameState seenState = qb::StateChoosing;
    for (int i = 0; i < TickLimit && !qb::AwaitsAnswer(game.state().gameState); ++i) {
      const qb::RoundState& state = game.state();
      if (state.gameState != seenState) s.Show(state.currentCard);
      seenState = state.gameState;
      tick();
    }
    if (!qb::AwaitsAnswer(game.state().gameState) || s.Over()) return;
    const qb::RoundState& state = game.state();
    const CardKind kind = state.gameState == qb::StateTyping ? CardKind::Typed : CardKind::Choice;
    const size_t recorded = game.answers.answers.size();
    const Answer answer = s.Ask(state.currentCard, kind, state.attempts == 0);
    game.clock.Advance(answer.ms);
    game.Answer(answer.right);
    if (game.answers.answers.size() > recorded) {
      timings_.push_back({answer.ms, game.answers.answers.back().responseMs});
      answers_.push_back(game.answers.answers.back());
    }
    noteScreens();
  }
}

}  // namespace qblearn
