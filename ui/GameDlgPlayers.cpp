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
  if (!onlyFile_.isEmpty()) {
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
  else if (!onlyFile_.isEmpty()) outcome = player_.TakeFile(onlyFile_);
  if (outcome == PlayingProfile::Outcome::AlreadyPlaying) {
    refusedStart_ = true;
    refusedName_ = profile->name;
    return false;
  }
  // No profile could be made, or its folder cannot be entered (gone since it was listed):
  // the file of that name in the folder the game was started in, as before profiles.
  if (outcome == PlayingProfile::Outcome::NoFolder) {
    player_.TakeFile(onlyFile_.isEmpty() ? QStringLiteral("Player.plr")
                                         : QFileInfo(onlyFile_).fileName());
  }
  startDirectory = WorkingDirectoryText();
  playerFileName = QFile::encodeName(player_.fileName()).toStdString();
  playerFilePath = startDirectory + "/" + playerFileName;
  GameRecords records = records_;
  ResetPlayerRecord(records.player);
  ReadPlayerFile(playerFilePath, records.player, PlayerRecordSize);
  SetRecords(records);
  return true;
}

bool CGameDlg::ChoosePlayer(int index) {
  if (player_.taken() || index < 0 || index >= choices_.size()) return player_.taken();
  if (!TakePlayer(&choices_[index])) return false;
  greetingDue_ = true;
  return true;
}

void CGameDlg::GreetWhenDue() {
  if (!greetingDue_) return;
  greetingDue_ = false;
  GreetPlayer();
}

void CGameDlg::AskWhoIsPlayingAfterFirstRun() {
  if (!onlyFile_.isEmpty() || !player_.taken()) return;
  const QList<Profile> profiles = ProfileStore::ForCurrentUser().list();
  if (profiles.size() < 2) return;
  // Nothing has been played yet; a new name the settings gave this child is kept.
  saver_.Save(playerFilePath, RecordToSave());
  saver_.WaitUntilWritten();
  player_.GiveBack();
  choices_ = profiles;
  RunStartScreen(false, true);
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
