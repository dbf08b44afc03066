// Completing and starting rounds, as the round flow runs them before it takes the next card: the credit, the reward won page, the reward choice, the completion tune and their keeping.
#pragma once
#include <cstdint>

#include "PlayerRecord.h"
#include "Ports.h"
#include "PracticePlan.h"
#include "Random.h"
#include "RoundState.h"

namespace qb {

// What taking the next card needs: the record and the plan, the round dialogs and the
// keeper of the progress (either may be missing: no dialogs, reward 0; nothing kept).
struct RoundChange {
  PlayerRecord& player;
  PracticePlan& plan;
  RoundHost* host = nullptr;
  ProgressKeeper* progress = nullptr;

  // The change of round the plan has due, if any: in StateStartingRound while the round
  // dialogs are open, StateChoosing after.
  void RunIfDue(RoundState& state, Random& random);
  // The next card: the change of round first, then the plan's pick, marked on `state`
  // (isReview, previousCard).
  int32_t TakeNextCard(RoundState& state, Random& random);
};

// Saved while the reward choice is open, a record has the finished round credited
// (roundIndex moved on) but the new round's block still empty; read back, it would credit
// that round again and leave a block unused for good. This takes the credit back, so the
// next start shows the reward won page and the reward choice again. Returns whether it did.
bool SettleRoundStart(PlayerRecord& player, GameState gameState);

}  // namespace qb
