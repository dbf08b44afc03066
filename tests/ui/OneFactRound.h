// The real game window set up to play a round of a single fact, for the tests that play it by clicks and keys.
#pragma once
#include <QDir>
#include <QPushButton>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/PlayerRecord.h"
#include "core/SettingsStore.h"
#include "tests/support/TempDir.h"
#include "platform/BitmapButton.h"
#include "ui/GameDlg.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/RewardWonDlg.h"
#include "ui/StartScreenDlg.h"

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

// `dir` made the working directory and the config home, the program's settings saved (not a
// first run) with the music as `playMusic` says, and `dir`'s Player.plr holding `record`: the
// child `name`, with one fact left in the round, 7 x 8, known well enough to be typed, so one
// right answer wins the round's reward. False when a step failed.
inline bool SetUpOneFactLeft(const TempDir& dir, qb::PlayerRecord& record, const char* name = "",
                             int playMusic = 1) {
  if (dir.path().empty()) return false;
  setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
  if (!QDir::setCurrent(QString::fromStdString(dir.path().string()))) return false;
  qb::SettingsRecord settings{};
  qb::SetDefaults(settings);
  settings.playMusic = playMusic;
  if (!qb::SaveSettings(qb::SettingsStore::ForCurrentUser(), settings)) return false;
  record = qb::PlayerRecord{};
  qb::ResetPlayerRecord(record);
  std::strncpy(record.playerName, name, sizeof record.playerName - 1);
  record.rounds[0].factCount = 1;
  record.rounds[0].facts[0] = qb::CardIndex(7, 8);
  record.rounds[0].rewardId = 304;
  record.mastery[qb::CardIndex(7, 8)] = 3;
  return qb::WritePlayerFile(dir.file("Player.plr"), record, qb::PlayerRecordSize, true) == 0;
}

// The pages around a round, passed as a child who only wants to play passes them: "Play Game"
// on the start screen, Done on the reward won page, the fourth reward. False when `top` is
// none of them.
inline bool PassRoundPage(QWidget* top) {
  if (auto* start = qobject_cast<qb::CStartScreenDlg*>(top)) {
    if (start->playGameButton()->isVisible()) start->playGameButton()->click();
  } else if (auto* won = qobject_cast<qb::CRewardWonDlg*>(top)) {
    won->doneButton()->click();
  } else if (auto* choice = qobject_cast<qb::CRewardChoiceDlg*>(top)) {
    choice->choiceButton(3)->click();
  } else {
    return false;
  }
  return true;
}

}  // namespace qbtest
