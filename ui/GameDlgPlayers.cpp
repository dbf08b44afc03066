// The game window's start-up part that decides who plays: a profile, chosen or the only one, or the one file of --player-file.
#include <QFile>
#include <QFileInfo>

#include "companion/Companion.h"
#include "core/Statistics.h"
#include "core/WorkingDirectory.h"
#include "profiles/PlayerName.h"
#include "profiles/ProfileText.h"
#include "ui/GameDlg.h"
#include "ui/MessageDialog.h"

namespace qb {

void CGameDlg::PreparePlayers() {
  if (!setup_.onlyFile.isEmpty()) {
    TakePlayer(nullptr);
    return;
  }
  // The old place of the player file is the folder the game was started in.
  choices_ = ProfileStore::ForCurrentUser().prepareForStart(
      QFile::decodeName(WorkingDirectoryText().c_str()));
  // Nothing can be written under the data home: the child still plays, the old way.
  if (choices_.isEmpty()) TakePlayer(nullptr);
  else if (choices_.size() == 1) TakePlayer(&choices_.first());
  // Several: the start screen asks "Who is playing?".
}

bool CGameDlg::TakePlayer(const Profile* profile) {
  PlayingProfile::Outcome outcome = PlayingProfile::Outcome::NoFolder;
  if (profile) outcome = player_.TakeProfile(*profile);
  else if (!setup_.onlyFile.isEmpty()) outcome = player_.TakeFile(setup_.onlyFile);
  if (outcome == PlayingProfile::Outcome::AlreadyPlaying) {
    refusedStart_ = true;
    refusedName_ = profile->name;
    return false;
  }
  // No profile could be made, or its folder cannot be entered (gone since it was listed):
  // the file of that name in the folder the game was started in, as before profiles.
  if (outcome == PlayingProfile::Outcome::NoFolder) {
    player_.TakeFile(setup_.onlyFile.isEmpty() ? QStringLiteral("Player.plr")
                                         : QFileInfo(setup_.onlyFile).fileName());
  }
  startDirectory_ = WorkingDirectoryText();
  progress_.KeepIn(startDirectory_ + "/" + QFile::encodeName(player_.fileName()).toStdString());
  GameRecords records = records_;
  ResetPlayerRecord(records.player);
  ReadPlayerFile(progress_.playerFilePath(), records.player, PlayerRecordSize);
  SetRecords(records);
  return true;
}

bool CGameDlg::ChoosePlayer(int index) {
  if (player_.taken() || index < 0 || index >= choices_.size()) return player_.taken();
  if (!TakePlayer(&choices_[index])) return false;
  GreetPlayer();
  return true;
}

void CGameDlg::GreetPlayer() {
  const Statistics stats = ComputeStatistics(records_.player, records_.cards.cardCount);
  if (companion_) companion_->Greet(stats.totalAsked, stats.totalCorrect);
}

void CGameDlg::ShowRefusal() {
  ShowMessage(ProfileText::AlreadyPlaying(refusedName_));
}

void CGameDlg::TakeNewName(const QString& name) {
  StorePlayerName(name, records_.player.playerName);
}

}  // namespace qb
