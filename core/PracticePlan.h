// The practice plan: what a round is, which card comes next, and how long the game dwells on an answer.
#pragma once
#include <cstdint>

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
};

// A way of practising the facts, driven by the round flow. The flow owns everything a
// player sees and the record's keeping; a plan only reads the record and writes the facts'
// place in it:
//   - Before each card the flow asks RoundDue. When the round is over it shows the reward
//     won page and plays the completion tune, then calls CreditRound, then opens the reward
//     choice and calls StartRound with the reward chosen, and keeps the record once.
//   - NextCard is then a pure function of the record and the round's state (the previous
//     card among others): it draws only from the generator it is handed and changes nothing.
//   - The round's puzzle is drawn from the round's block: its pieces are the facts StartRound
//     writes there, each grown by its fact's mastery.
//   - feedback() gives the timings the flow and the window use for this plan.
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
};

}  // namespace qb
