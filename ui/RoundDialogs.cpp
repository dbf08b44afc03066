// The round dialogs over the game window, and the music between rounds.
#include "ui/RoundDialogs.h"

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
  if (runRewardChoice_) return runRewardChoice_();
  CompanionScreenScope covered(game_.companion(),
                               CompanionScreen::Full(game_.screenWidth(), game_.screenHeight()));
  CRewardChoiceDlg dialog(&game_);
  return dialog.exec();
}

void RoundDialogs::RunRewardWon() {
  if (runRewardWon_) {
    runRewardWon_();
    return;
  }
  CRewardWonDlg dialog(&game_);
  CompanionScreenScope onPage(game_.companion(),
                              RewardWonScreen(game_.screenWidth(), game_.screenHeight()), &dialog);
  dialog.exec();
}

void RoundDialogs::StartMusic(int track) { game_.music().StartMusic(track); }
int RoundDialogs::trackCount() const { return game_.music().trackCount(); }

}  // namespace qb
