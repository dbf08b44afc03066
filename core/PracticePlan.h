// The practice plan: what a round is, which card comes next, and how long the game dwells on an answer.
#pragma once
#include <cstdint>

#include "AnswerLog.h"
#include "PlayerRecord.h"
#include "Random.h"
#include "RoundState.h"

namespace qb {

// The ticks of 100 ms a timed state lasts in the flash-card plan.
inline constexpr int TimedStateTicks = 20;

// A card as a plan picks it: the fact to ask and whether it is asked as a review question
// (a review counts toward nothing but the fact's times asked and right).
struct CardPick {
  int32_t card = 0;
  bool isReview = false;
  CardForm form = CardForm::ByMastery;
};

// What a plan has due before the next card can be picked.
struct RoundDue {
  bool over = false;    // the round in progress has nothing left to ask
  bool credit = false;  // it is to be credited: the reward won page, the completion tune
  bool start = false;   // a new round starts: the reward choice, then its facts
};

// How the game answers the child, which is a plan's to say: how long the whole fact and
// the right answer's celebration stay, and whether the companion holds the game while it
// reacts.
struct Feedback {
  int showingAnswerTicks = TimedStateTicks;
  int celebrationTicks = TimedStateTicks;
  bool companionPausesGame = true;
  // After a wrong answer the fact and its tip are shown; then the same card is asked again
  // (uncounted), or without this the next card comes.
  bool askAgainAfterWrong = true;
  // Answers move the facts' mastery in the player record (a review's never does); a plan
  // that keeps its own account of the facts leaves the record as the rounds left it.
  bool answersMoveMastery = true;
};

// The reward's 5 x 5 puzzle as the game draws it: the reward, and for each of its first
// `pieces` pieces the fact it stands for (-1: none) and how far it has grown (0 and 1
// hidden, 2 to 4 a growing share of it); the pieces after those are shown whole.
struct PuzzleView {
  int32_t rewardId = 0;  // the reward's picture, 300 + its index; anything else: none chosen
  int32_t pieces = 0;
  int32_t pieceFact[RoundFactLimit] = {};
  int32_t pieceLevel[RoundFactLimit] = {};
};
// The flash-card plan's puzzle: the block of roundIndex, each piece grown by its fact's
// mastery.
PuzzleView RoundPuzzle(const PlayerRecord& player);

// A way of practising the facts, driven by the round flow. The flow owns everything a
// player sees and the record's keeping; a plan only reads the record and writes the facts'
// place in it:
//   - Before each card the flow asks RoundDue. When the round is over it shows the reward
//     won page and plays the completion tune, then calls CreditRound, then opens the reward
//     choice and calls StartRound with the reward chosen, and keeps the record once.
//   - NextCard is then a pure function of the record and the round's state (the previous
//     card among others): it draws only from the generator it is handed and changes nothing.
//   - The round's puzzle (Puzzle) is by default drawn from the round's block: its pieces are
//     the facts StartRound writes there, each grown by its fact's mastery.
//   - feedback() gives the timings the flow and the window use for this plan; a plan may
//     say how each card is asked (CardPick::form) and is told of each counted answer.
// A plan lives for the whole run: it may remember what it did (a credit given), never what
// the record or the round's state holds.
class PracticePlan {
 public:
  virtual ~PracticePlan() = default;
  virtual RoundDue RoundIsDue(const PlayerRecord& player) const = 0;
  // The finished round is credited: roundIndex moves on (the reward won page has shown
  // the block it left).
  virtual void CreditRound(PlayerRecord& player) = 0;
  // The block of roundIndex starts with reward `rewardIndex` (0..RewardCount-1) and the
  // facts the round introduces.
  virtual void StartRound(PlayerRecord& player, int32_t rewardIndex, Random& random) = 0;
  virtual CardPick NextCard(const PlayerRecord& player, const RoundState& state,
                            Random& random) const = 0;
  virtual Feedback feedback() const = 0;
  // Each counted first answer, as the flow records it, before the companion reacts to it.
  virtual void AnswerCounted(const AnswerRecord& answer) { (void)answer; }
  // The puzzle the game draws, and whose reward the reward won page shows.
  virtual PuzzleView Puzzle(const PlayerRecord& player) const { return RoundPuzzle(player); }
};

}  // namespace qb
