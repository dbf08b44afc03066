// Card picking and rounds: which card comes next, when a round is complete, which facts a round introduces.
#pragma once
#include <cstdint>

#include "CardTable.h"
#include "GameState.h"
#include "PlayerRecord.h"

namespace qb {

// The screen work that starting and completing a round needs; the game window
// implements it, tests script it.
class RoundHost {
 public:
  virtual ~RoundHost() = default;
  virtual int RunRewardChoice() = 0;   // the reward index 0..11 the player clicked
  virtual void RunRewardWon() = 0;     // shows the reward of block roundIndex
  virtual void StartMusic(int track) = 0;
  virtual int trackCount() const = 0;  // the last track is the round-completion tune
};

// Index of the (n+1)-th of the first `count` values with low <= v <= high, or -1.
int32_t NthInRange(const int32_t* values, int32_t count, int32_t n, int32_t low, int32_t high);

// Keep one picker for the whole run: it remembers that the last round has been credited.
class CardPicker {
 public:
  CardPicker(PlayerRecord& player, const CardTable& cards, SharedRoundState& state,
             RoundHost& host);

  // The next card; sets state.isReview for a review question (the caller clears it
  // before the pick) and state.previousCard. May start (and complete) a round first.
  int32_t PickCard();
  // A mastered fact, weighted toward facts often missed, or -1 when there is none.
  int32_t PickReviewCard();

 private:
  void StartRound(int& inProgress, int& fresh);
  void CompleteRound();
  int32_t cardCount() const;
  int64_t ReviewWeight(int32_t card) const;
  bool CanPickOtherThan(int32_t card, int inProgress) const;

  PlayerRecord& player_;
  const CardTable& cards_;
  SharedRoundState& state_;
  RoundHost& host_;
  // Set when a round was completed with no fact left to introduce; a damaged record
  // whose blocks above roundIndex are not empty cannot then credit rounds over and over.
  bool lastRoundCredited_ = false;
};

}  // namespace qb
