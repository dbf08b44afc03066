// Spaced practice behind the practice plan's interface: rounds as puzzles of facts recalled, cards from the session, milestones for the companion.
#include "SpacedPlan.h"

#include <algorithm>

#include "ChildRates.h"
#include "SettingsRecord.h"

namespace qb {
namespace {

FactHistory Replayed(int32_t fluencyMs, const std::vector<AnswerRecord>& log) {
  FactHistory history(MemoryModel{}, fluencyMs);
  history.AddAll(log);
  return history;
}

CardForm FormOf(const PlannedCard& card) {
  if (card.typed) return CardForm::Typed;
  return card.showWhole ? CardForm::ChoiceShownWhole : CardForm::Choice;
}

}  // namespace

SpacedPlan::SpacedPlan(const Clock& clock, SpacedPuzzleStore& store, int32_t fluencyMs,
                       const std::vector<AnswerRecord>& log)
    : clock_(clock),
      store_(store),
      history_(Replayed(fluencyMs, log)),
      session_(history_, FitChildRates(history_)) {}

int32_t SpacedPlan::piecesFilled() const {
  return std::clamp((history_.rightFactDays() - store_.recallsBefore()) / RecallsPerPiece, 0,
                    PiecesPerPuzzle);
}

RoundDue SpacedPlan::RoundIsDue(const PlayerRecord&) const {
  RoundDue due;
  if (store_.reward() < 0) {
    due.over = due.start = true;  // the first puzzle wants its reward
  } else if (piecesFilled() >= PiecesPerPuzzle) {
    due.over = due.credit = due.start = true;
  }
  return due;
}

void SpacedPlan::CreditRound(PlayerRecord&) {
  store_.setRecallsBefore(store_.recallsBefore() + PiecesPerPuzzle * RecallsPerPiece);
}

void SpacedPlan::StartRound(PlayerRecord&, int32_t rewardIndex, Random&) {
  // The first puzzle counts from now: what the log held before (rounds played, say)
  // is not a reward's worth at once.
  if (store_.reward() < 0) store_.setRecallsBefore(history_.rightFactDays());
  store_.setReward(std::clamp(rewardIndex, 0, RewardCount - 1));
}

CardPick SpacedPlan::NextCard(const PlayerRecord&, const RoundState&, Random&) const {
  milestone_ = false;
  const PlannedCard card = session_.Next(clock_.WallNow());
  // Reviews say so on the board; no card of this plan moves mastery in the record.
  const bool review = card.kind == CardKind::Review || card.kind == CardKind::Extra;
  return CardPick{card.fact, review, FormOf(card)};
}

Feedback SpacedPlan::feedback() const {
  Feedback f;
  f.showingAnswerTicks = SpacedShowingTicks;
  f.celebrationTicks = SpacedCelebrationTicks;
  f.companionPausesGame = milestone_;
  f.askAgainAfterWrong = false;
  f.answersMoveMastery = false;
  return f;
}

void SpacedPlan::AnswerCounted(const AnswerRecord& answer) {
  const int f = answer.fact();
  const bool before = f >= 0 && f < TableFactCount && history_.fact(f).mastered;
  session_.Answered(answer);
  milestone_ = f >= 0 && f < TableFactCount && !before && history_.fact(f).mastered &&
               !history_.fact(f).knownAtFirst;
}

PuzzleView SpacedPlan::Puzzle(const PlayerRecord&) const {
  PuzzleView view;
  const int reward = store_.reward();
  view.rewardId = reward >= 0 ? FirstRewardBitmap + reward : 0;
  view.pieces = PiecesPerPuzzle;
  const int32_t filled = piecesFilled();
  for (int i = 0; i < PiecesPerPuzzle; ++i) {
    view.pieceFact[i] = -1;
    view.pieceLevel[i] = i < filled ? MasteryMastered : MasteryNew;
  }
  return view;
}

}  // namespace qb
