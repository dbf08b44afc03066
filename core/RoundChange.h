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

// Saved while the round dialogs are open, a finished round is saved as credited, as it is
// the moment it is won: the round index moves on past it, and the next block stays empty
// until the reward choice fills it. A restart reads that as "credited, its reward choice
// still to come" (CardPicker::RoundIsDue): it shows the reward choice, never the reward won
// page again, and credits the round once. At the last block, where a credit does not move
// the index, nothing changes. Returns whether it changed the record.
bool CreditWonRound(PlayerRecord& player, GameState gameState);

}  // namespace qb
