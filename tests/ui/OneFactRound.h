// The real game window set up to play a round of a single fact, for the tests that play it by clicks and keys.
#pragma once
#include <cstdint>

#include "ui/GameDlg.h"

namespace qbtest {

// The game window's buttons, and a round whose one fact is `fact` at `mastery`.
inline void RoundOfOneFact(qb::CGameDlg& game, int32_t mastery,
                           int32_t fact = qb::CardIndex(7, 8)) {
  qb::GameRecords records;
  qb::BuildCardTable(records.cards, records.tips);
  qb::ResetPlayerRecord(records.player);
  records.player.rounds[0] = {1, {fact}, 304};
  records.player.mastery[fact] = mastery;
  game.SetRecords(records);
  game.CreateCommandButtons();
}

}  // namespace qbtest
