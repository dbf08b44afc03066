// The game window's part in who plays: the record read once a player is taken (a damaged one set aside) and its plan, the greeting, the refused start, what the parent is told and a new name.
#include <QCoreApplication>
#include <QFile>
#include <utility>

#include "companion/Companion.h"
#include "core/RegularFile.h"
#include "core/Statistics.h"
#include "core/AnswerLog.h"
#include "platform/ProgramSettings.h"
#include "profiles/ParentPin.h"
#include "profiles/PlayerSettings.h"
#include "profiles/PlayerName.h"
#include "profiles/ProfileText.h"
#include "ui/GameDlg.h"
#include "ui/MessageDialog.h"
#include "ui/PinDialogs.h"

namespace qb {

void CGameDlg::ReadTakenPlayer(const std::string& directory, const std::string& fileName) {
  startDirectory_ = directory;
  progress_.KeepIn(directory + "/" + fileName);
  GameRecords records = records_;
  ResetPlayerRecord(records.player);
  const std::string& path = progress_.playerFilePath();
  const QString shownPath = QFile::decodeName(path.c_str());
  PlayerFileState state = PlayerFileState::Missing;
  if (choice_.familyFolderUnusable()) {
    notices_ << ProfileText::FamilyFolderUnusable(ProfileStore::DefaultRoot());
    progress_.KeepInMemoryOnly();
  } else {
    ReadPlayerFile(path, records.player, PlayerRecordSize, &state);
  }
  if (state == PlayerFileState::Damaged) {
    // Nothing of it is credited: the child starts afresh, and the file stays for a look.
    const std::string aside = SetAsideDamagedFile(path);
    const PlayingProfile& player = choice_.player();
    const QString name = player.profile().id.isEmpty() ? QFile::decodeName(fileName.c_str())
                                                       : player.profile().name;
    if (!aside.empty()) {
      notices_ << ProfileText::SetAside(name, QFile::decodeName(aside.c_str()));
    } else {
      // It cannot be moved (a read-only folder): it is not written over either.
      progress_.KeepInMemoryOnly();
      notices_ << ProfileText::ProgressFileUnusable(shownPath);
    }
  } else if (state == PlayerFileState::Unusable) {
    progress_.KeepInMemoryOnly();
    notices_ << ProfileText::ProgressFileUnusable(shownPath);
  }
  SetRecords(records);
  ChoosePlan();
}

void CGameDlg::ChoosePlan() {
  const std::string& playerFilePath = progress_.playerFilePath();
  const PlayerSettings settings =
      PlayerSettings::ForPlayerFile(QFile::decodeName(playerFilePath.c_str()));
  if (settings.plan() != PlanChoice::Spaced) return;  // SetRecords made the rounds' plan
  // Worked out again from the whole answer log at each start; the puzzle is kept beside.
  puzzleStore_ = std::make_unique<PlayerPuzzleStore>(settings);
  const std::vector<AnswerRecord> log = ReadAnswerLog(AnswerLogPathFor(playerFilePath)).records;
  plan_ = std::make_unique<SpacedPlan>(
      clock_, *puzzleStore_, ProgramSettings::ForCurrentUser().fluencySeconds() * 1000, log);
  WireRound();
}

bool CGameDlg::ConfirmTakeOver(const QString& name, const QString& host) {
  // A home folder shared over the network: only a parent, who knows that the other game
  // has ended, takes the lock from it.
  MessageDialog offer(ProfileText::PlayingOnAnotherComputer(name, host),
                      {QCoreApplication::translate("CommandButtons", "OK"), ProfileText::TakeOver()},
                      this);
  return offer.Ask() == 1 && AskParentPin(ParentPin::ForCurrentUser(), this) &&
         Confirm(ProfileText::ConfirmTakeOver(name, host), ProfileText::TakeOver(),
                 PinPrompt::tr("Cancel"), this);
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

bool CGameDlg::ChoosePlayer(int index) {
  const bool takenBefore = choice_.player().taken();
  if (!choice_.Choose(index)) return false;
  if (!takenBefore) greetingDue_ = true;
  return true;
}

void CGameDlg::GreetWhenDue() {
  if (!greetingDue_) return;
  greetingDue_ = false;
  GreetPlayer();
}

void CGameDlg::AskWhoIsPlayingAfterFirstRun() {
  if (!choice_.MoreProfilesThanTaken()) return;
  // Nothing has been played yet; a new name the settings gave this child is kept.
  progress_.Save();
  progress_.saver().WaitUntilWritten();
  choice_.AskAgain();
  RunStartScreen(false, true);
}

void CGameDlg::GreetPlayer() {
  const Statistics stats = ComputeStatistics(records_.player, records_.cards.cardCount);
  if (companion_) companion_->Greet(stats.totalAsked, stats.totalCorrect);
}

void CGameDlg::ShowRefusal() {
  ShowMessage(ProfileText::AlreadyPlaying(choice_.refusedName()));
}

void CGameDlg::TakeNewName(const QString& name) {
  StorePlayerName(name, records_.player.playerName);
}

}  // namespace qb
