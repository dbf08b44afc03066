// Spaced practice as a practice plan: the cards of a session, the game's gentler feedback, and a puzzle that fills with the facts recalled each day.
#pragma once
#include <cstdint>
#include <vector>

#include "Clock.h"
#include "FactHistory.h"
#include "PracticePlan.h"
#include "SpacedSession.h"

namespace qb {

// Where spaced practice keeps its puzzle between runs (the child's settings file in the game):
// the reward being earned and the facts recalled before its puzzle began.
class SpacedPuzzleStore {
 public:
  virtual ~SpacedPuzzleStore() = default;
  virtual int reward() const = 0;  // 0..RewardCount-1, or -1 while none is chosen
  virtual void setReward(int reward) = 0;
  virtual int recallsBefore() const = 0;
  virtual void setRecallsBefore(int recalls) = 0;
};

// The store of a run that keeps nothing: the null game, tests and the benchmark.
class HeldPuzzleStore final : public SpacedPuzzleStore {
 public:
  int reward() const override { return reward_; }
  void setReward(int reward) override { reward_ = reward; }
  int recallsBefore() const override { return recallsBefore_; }
  void setRecallsBefore(int recalls) override { recallsBefore_ = recalls; }

 private:
  int reward_ = -1;
  int recallsBefore_ = 0;
};

// A piece of the puzzle is three facts answered right on a day (each fact once a day), so
// every session shows progress and massed repeats of one fact add nothing; 25 pieces fill
// a puzzle, about one a 10-minute session.
inline constexpr int32_t PiecesPerPuzzle = RoundFactLimit;
inline constexpr int32_t RecallsPerPiece = 3;

// The feedback of spaced practice: the fact shown whole for two seconds, the right answer's
// celebration for 0.8, the companion cheering without stopping the game (it holds the game
// only for a fact it was taught and has now mastered), and after a wrong answer the fact and its tip once, then
// the next card.
inline constexpr int SpacedShowingTicks = 20;
inline constexpr int SpacedCelebrationTicks = 8;

class SpacedPlan final : public PracticePlan {
 public:
  // `log`: the child's answers so far, oldest first, replayed here; the session starts
  // with the rates fitted to them. The plan never writes to the player record: a child can
  // go back to the rounds and carry on from where they were.
  SpacedPlan(const Clock& clock, SpacedPuzzleStore& store, int32_t fluencyMs,
             const std::vector<AnswerRecord>& log);
  SpacedPlan(const SpacedPlan&) = delete;
  SpacedPlan& operator=(const SpacedPlan&) = delete;

  RoundDue RoundIsDue(const PlayerRecord& player) const override;
  void CreditRound(PlayerRecord& player) override;
  void StartRound(PlayerRecord& player, int32_t rewardIndex, Random& random) override;
  // The session's next card; a review or a fact asked ahead of its time is a review question.
  CardPick NextCard(const PlayerRecord& player, const RoundState& state,
                    Random& random) const override;
  Feedback feedback() const override;
  void AnswerCounted(const AnswerRecord& answer) override;
  PuzzleView Puzzle(const PlayerRecord& player) const override;

  const FactHistory& history() const { return history_; }
  const SpacedSession& session() const { return session_; }
  // Pieces of the puzzle being filled, 0..PiecesPerPuzzle.
  int32_t piecesFilled() const;

 private:
  const Clock& clock_;
  SpacedPuzzleStore& store_;
  FactHistory history_;
  // The session remembers the cards it gave, which NextCard moves on.
  mutable SpacedSession session_;
  // The last answer mastered its fact: the companion may hold the game for it, until the
  // next card.
  mutable bool milestone_ = false;
};

}  // namespace qb
