// The round dialogs over the game window, and the music between rounds.
#include "ui/RoundDialogs.h"

#include <memory>
#include <optional>
#include <utility>

#include "companion/Companion.h"
#include "ui/CompanionScreens.h"
#include "ui/GameDlg.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/RewardWonDlg.h"

namespace qb {

RoundDialogs::RoundDialogs(CGameDlg& game, std::function<int()> runRewardChoice,
                           std::function<void()> runRewardWon)
    : game_(game),
      runRewardChoice_(std::move(runRewardChoice)),
      runRewardWon_(std::move(runRewardWon)) {}

int RoundDialogs::RunRewardChoice() {
  int chosen = 0;
  if (runRewardChoice_) {
    chosen = runRewardChoice_();
  } else {
    CompanionScreenScope covered(game_.companion(),
                                 CompanionScreen::Full(game_.screenWidth(), game_.screenHeight()));
    CRewardChoiceDlg dialog(&game_);
    chosen = dialog.exec();
  }
  // The bee is back on the board: a child just chosen is greeted before the first question.
  game_.GreetWhenDue();
  return chosen;
}

void RoundDialogs::RunRewardWon() {
  std::unique_ptr<CRewardWonDlg> dialog;
  std::optional<CompanionScreenScope> onPage;
  Companion* companion = game_.companion();
  if (!runRewardWon_) {
    dialog = std::make_unique<CRewardWonDlg>(&game_);
    onPage.emplace(companion, RewardWonScreen(game_.screenWidth(), game_.screenHeight()), dialog.get());
  }
  // The reward won is the bee's moment too: it is on the page even while its turn between
  // reactions has it away, and goes away again after.
  const bool away = companion && !game_.roundFlow().state().companionShown;
  if (away) companion->Show();
  if (dialog) {
    dialog->exec();
  } else {
    runRewardWon_();
  }
  if (away) companion->Hide();
}

void RoundDialogs::StartMusic(int track) { game_.music().StartMusic(track); }
int RoundDialogs::trackCount() const { return game_.music().trackCount(); }

}  // namespace qb
