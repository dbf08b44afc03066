// The flash-card plan: which card comes next, review questions weighted toward facts often missed, and which facts a round introduces.
#pragma once
#include <cstdint>

#include "CardTable.h"
#include "PlayerRecord.h"
#include "PracticePlan.h"
#include "RoundState.h"

namespace qb {

// Index of the (n+1)-th of the first `count` values with low <= v <= high, or -1.
int32_t NthInRange(const int32_t* values, int32_t count, int32_t n, int32_t low, int32_t high);

// A round introduces up to 25 new facts; up to seven of those in progress are asked at a
// time, and a review question comes in between. A round is over once none is in progress.
// Keep one picker for the whole run: it remembers that the last round has been credited.
class CardPicker final : public PracticePlan {
 public:
  explicit CardPicker(const CardTable& cards) : cards_(cards) {}

  RoundDue RoundIsDue(const PlayerRecord& player) const override;
  void CreditRound(PlayerRecord& player) override;
  void StartRound(PlayerRecord& player, int32_t rewardIndex, Random& random) override;
  // A fact in progress other than the previous card, or a review question; the previous
  // card again (not as a review) when no other can come, which only a damaged record does.
  CardPick NextCard(const PlayerRecord& player, const RoundState& state,
                    Random& random) const override;
  Feedback feedback() const override { return Feedback{}; }

  // A mastered fact, weighted toward facts often missed, or -1 when there is none.
  int32_t PickReviewCard(const PlayerRecord& player, Random& random) const;

 private:
  int32_t cardCount() const;
  bool CanPickOtherThan(const PlayerRecord& player, int32_t card, int inProgress) const;

  const CardTable& cards_;
  // Set when a round was completed with no fact left to introduce; a damaged record
  // whose blocks above roundIndex are not empty cannot then credit rounds over and over.
  bool lastRoundCredited_ = false;
};

}  // namespace qb
