// The game window's start-up part that decides who plays: a profile, chosen or the only one, or the one file of --player-file.
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

#include "companion/Companion.h"
#include "core/RegularFile.h"
#include "core/Statistics.h"
#include "core/WorkingDirectory.h"
#include "profiles/ParentPin.h"
#include "profiles/PlayerName.h"
#include "profiles/ProfileText.h"
#include "ui/GameDlg.h"
#include "ui/MessageDialog.h"
#include "ui/PinDialogs.h"

namespace qb {

namespace {

// Something is at the family's folder's name that is no folder (a file, a FIFO, a link that
// leads nowhere): nothing is to be made or written there, nor in its place.
bool IsUnusableFolder(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (::lstat(name.constData(), &st) != 0) return false;  // missing: it is made
  return ::stat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode);
}

}  // namespace

bool CGameDlg::PlayInPrivateFolder() {
  // The home folder is not written to: the music's track files go to a folder of the run's
  // own, and no player file is read or saved anywhere.
  QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/quillbee-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) return false;
  privateFolder_ = pattern.toStdString();
  return QDir::setCurrent(QFile::decodeName(pattern));
}

void CGameDlg::PreparePlayers() {
  if (!onlyFile_.isEmpty()) {
    TakePlayer(nullptr);
    return;
  }
  const QString root = ProfileStore::DefaultRoot();
  if (IsUnusableFolder(root)) {
    notices_ << ProfileText::FamilyFolderUnusable(root);
    progressInMemory_ = true;
    PlayInPrivateFolder();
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
  if (outcome == PlayingProfile::Outcome::PlayingElsewhere) {
    // A home folder shared over the network: the parent may take the game over.
    const QString host = player_.holderHost();
    const bool takeOver =
        MessageDialog(ProfileText::PlayingOnAnotherComputer(profile->name, host),
                      {QCoreApplication::translate("CommandButtons", "OK"), ProfileText::TakeOver()},
                      this).Ask() == 1 &&
        AskParentPin(ParentPin::ForCurrentUser(), this) &&
        Confirm(ProfileText::ConfirmTakeOver(profile->name, host), ProfileText::TakeOver(),
                PinPrompt::tr("Cancel"), this);
    outcome = takeOver ? player_.TakeProfile(*profile, true)
                       : PlayingProfile::Outcome::AlreadyPlaying;
    if (outcome == PlayingProfile::Outcome::PlayingElsewhere)
      outcome = PlayingProfile::Outcome::AlreadyPlaying;
  }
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
  PlayerFileState state = PlayerFileState::Missing;
  if (!progressInMemory_) ReadPlayerFile(playerFilePath, records.player, PlayerRecordSize, &state);
  const QString shownPath = QFile::decodeName(playerFilePath.c_str());
  if (state == PlayerFileState::Damaged) {
    // Nothing of it is credited: the child starts afresh, and the file stays for a look.
    const std::string aside = SetAsideDamagedFile(playerFilePath);
    const QString name = profile ? profile->name : QFile::decodeName(playerFileName.c_str());
    if (!aside.empty()) {
      notices_ << ProfileText::SetAside(name, QFile::decodeName(aside.c_str()));
    } else {
      // It cannot be moved (a read-only folder): it is not written over either.
      progressInMemory_ = true;
      notices_ << ProfileText::ProgressFileUnusable(shownPath);
    }
  } else if (state == PlayerFileState::Unusable) {
    progressInMemory_ = true;
    notices_ << ProfileText::ProgressFileUnusable(shownPath);
  }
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

void CGameDlg::ShowNotices() {
  const QStringList notices = std::exchange(notices_, {});
  for (const QString& notice : notices) ShowMessage(notice, this);
}

void CGameDlg::TellSaveFailure(const std::string& path, bool append) {
  bool& told = append ? logFailureTold_ : saveFailureTold_;
  if (destroyed_ || told) return;
  told = true;
  OpenRefusal why = OpenRefusal::Missing;
  const bool unusable = !IsUsableRegularFile(path, &why) &&
                        (why == OpenRefusal::Linked || why == OpenRefusal::NotAFile);
  const QString shown = QFile::decodeName(path.c_str());
  ShowMessage(append ? (unusable ? ProfileText::AnswerLogUnusable(shown) : ProfileText::SaveFailed())
                     : (unusable ? ProfileText::ProgressFileUnusable(shown) : ProfileText::SaveFailed()),
              this);
}

void CGameDlg::ShowRefusal() {
  ShowMessage(ProfileText::AlreadyPlaying(refusedName_));
}

void CGameDlg::TakeNewName(const QString& name) {
  StorePlayerName(name, records_.player.playerName);
}

}  // namespace qb
