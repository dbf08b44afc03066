// Card picking and rounds: which card comes next, when a round is complete, which facts a round introduces, and a round start cut short.
#pragma once
#include <cstdint>

#include "CardTable.h"
#include "PlayerRecord.h"
#include "Ports.h"
#include "RoundState.h"

namespace qb {

// Index of the (n+1)-th of the first `count` values with low <= v <= high, or -1.
int32_t NthInRange(const int32_t* values, int32_t count, int32_t n, int32_t low, int32_t high);

// Keep one picker for the whole run: it remembers that the last round has been credited.
class CardPicker {
 public:
  // `progress`, when given, is told of each round credited or started (RoundChanged).
  CardPicker(PlayerRecord& player, const CardTable& cards, RoundHost& host,
             ProgressKeeper* progress = nullptr);

  // The next card; sets state.isReview for a review question (the caller clears it
  // before the pick) and state.previousCard. May start (and complete) a round first,
  // in StateStartingRound while the round dialogs are open.
  int32_t PickCard(RoundState& state);
  // A mastered fact, weighted toward facts often missed, or -1 when there is none.
  int32_t PickReviewCard();

 private:
  void StartRound(RoundState& state, int& inProgress, int& fresh);
  void CompleteRound();
  int32_t cardCount() const;
  int64_t ReviewWeight(int32_t card) const;
  bool CanPickOtherThan(int32_t card, int inProgress) const;

  PlayerRecord& player_;
  const CardTable& cards_;
  RoundHost& host_;
  ProgressKeeper* progress_;
  // Set when a round was completed with no fact left to introduce; a damaged record
  // whose blocks above roundIndex are not empty cannot then credit rounds over and over.
  bool lastRoundCredited_ = false;
};

// Saved while the reward choice is open, a record has the finished round credited
// (roundIndex moved on) but the new round's block still empty; read back, it would credit
// that round again and leave a block unused for good. This takes the credit back, so the
// next start shows the reward won page and the reward choice again. Returns whether it did.
bool SettleRoundStart(PlayerRecord& player, GameState gameState);

}  // namespace qb
