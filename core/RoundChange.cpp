// Completing and starting rounds before the next card, a round start cut short, and the round's puzzle.
#include "RoundChange.h"

#include <algorithm>

#include "SettingsRecord.h"

namespace qb {

void RoundChange::RunIfDue(RoundState& state, Random& random) {
  const RoundDue due = plan.RoundIsDue(player);
  if (!due.over) return;
  state.gameState = StateStartingRound;
  // A damaged record that was never repaired must still not index past the blocks.
  player.roundIndex = std::clamp(player.roundIndex, 0, RoundBlockCount - 1);
  if (due.credit) {
    // The credit is on disk the moment the round is won (CreditWonRound), before the page
    // that shows it: a kill there or at the reward choice never shows "you win" again.
    if (progress) progress->RoundChanged();
    if (host) {
      host->StartMusic(host->trackCount());  // the last track: the round-completion tune
      host->RunRewardWon();
      host->StartMusic(0);
    }
    plan.CreditRound(player);
  }
  if (due.start) {
    const int32_t choice = host ? std::clamp(host->RunRewardChoice(), 0, RewardCount - 1) : 0;
    plan.StartRound(player, choice, random);
  }
  state.gameState = StateChoosing;
  // Told again once the round start is whole.
  if ((due.credit || due.start) && progress) progress->RoundChanged();
}

int32_t RoundChange::TakeNextCard(RoundState& state, Random& random) {
  RunIfDue(state, random);
  const CardPick pick = plan.NextCard(player, state, random);
  state.isReview = pick.isReview;
  state.cardForm = pick.form;
  state.previousCard = pick.card;
  return pick.card;
}

PuzzleView RoundPuzzle(const PlayerRecord& player) {
  PuzzleView view;
  if (player.roundIndex < 0 || player.roundIndex >= RoundBlockCount) return view;
  const RoundBlock& block = player.rounds[player.roundIndex];
  view.rewardId = block.rewardId;
  view.pieces = std::clamp(block.factCount, 0, RoundFactLimit);
  for (int i = 0; i < view.pieces; ++i) {
    const int32_t k = block.facts[i];
    view.pieceFact[i] = k;
    view.pieceLevel[i] = k >= 0 && k < FactSlots ? player.mastery[k] : 0;
  }
  return view;
}

bool CreditWonRound(PlayerRecord& player, GameState gameState) {
  if (gameState != StateStartingRound) return false;
  if (player.roundIndex < 0 || player.roundIndex >= RoundBlockCount - 1) return false;
  // Already credited (the reward choice is open), or no round was played in this block.
  if (player.rounds[player.roundIndex].factCount == 0) return false;
  // Won: no fact of the 169 cards is left in progress, as the plan's rule has it.
  constexpr int32_t Cards = 169;
  for (int32_t card = 0; card < Cards; ++card) {
    if (player.mastery[card] > MasteryNew && player.mastery[card] < MasteryMastered) return false;
  }
  ++player.roundIndex;
  return true;
}

}  // namespace qb
