// The round dialogs over the game window: the reward won page and the reward choice, the companion kept off them, and the music between rounds.
#pragma once
#include <functional>

#include "core/Ports.h"

namespace qb {

class CGameDlg;

// `runRewardChoice` and `runRewardWon`, when given, answer the dialogs instead (tests).
class RoundDialogs final : public RoundHost {
 public:
  RoundDialogs(CGameDlg& game, std::function<int()> runRewardChoice,
               std::function<void()> runRewardWon);

  int RunRewardChoice() override;
  void RunRewardWon() override;
  void StartMusic(int track) override;
  int trackCount() const override;

 private:
  CGameDlg& game_;
  std::function<int()> runRewardChoice_;
  std::function<void()> runRewardWon_;
};

}  // namespace qb
