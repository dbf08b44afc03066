// The game window's part in who plays: the record read once a player is taken, the greeting, the refused start and a new name.
#include <QFile>

#include "companion/Companion.h"
#include "core/Statistics.h"
#include "core/AnswerLog.h"
#include "platform/ProgramSettings.h"
#include "profiles/PlayerSettings.h"
#include "profiles/PlayerName.h"
#include "profiles/ProfileText.h"
#include "ui/GameDlg.h"
#include "ui/MessageDialog.h"

namespace qb {

void CGameDlg::ReadTakenPlayer(const std::string& directory, const std::string& fileName) {
  startDirectory_ = directory;
  progress_.KeepIn(directory + "/" + fileName);
  GameRecords records = records_;
  ResetPlayerRecord(records.player);
  ReadPlayerFile(progress_.playerFilePath(), records.player, PlayerRecordSize);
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

bool CGameDlg::ChoosePlayer(int index) {
  const bool takenBefore = choice_.player().taken();
  if (!choice_.Choose(index)) return false;
  if (!takenBefore) GreetPlayer();
  return true;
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
