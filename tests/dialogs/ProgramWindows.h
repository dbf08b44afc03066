// Every modal window the game opens, made over one game window, for the tests of how they sit on the desktop.
#pragma once
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Screen.h"
#include "tests/dialogs/FakePorts.h"
#include "ui/AboutDlg.h"
#include "ui/GameDlg.h"
#include "ui/ProgressDlg.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/RewardWonDlg.h"
#include "ui/SettingsDlg.h"
#include "ui/StartScreenDlg.h"
#include "ui/TipDlg.h"

namespace qbtest {

// The game window with players that make no sound, its cards and default settings.
struct TestGame {
  std::vector<std::pair<int, int>> played;
  MusicCalls music;
  std::unique_ptr<qb::CGameDlg> window;
  explicit TestGame(QSize screen) {
    qb::SetScreenSizeForTesting(screen);
    window = std::make_unique<qb::CGameDlg>();
    window->SetPlayersForTesting(std::make_unique<FakeSounds>(&played),
                                 std::make_unique<FakeMusic>(&music));
    qb::BuildCardTable(window->cards, window->tips);
    qb::SetDefaults(window->settings);
  }
  ~TestGame() { qb::SetScreenSizeForTesting({}); }
};

enum class Placement { Centred, CoversScreen };

struct ProgramWindow {
  const char* name;
  Placement placement;
  bool titled;  // a title bar with a close box, framed by the window manager
  std::function<std::unique_ptr<QWidget>(qb::CGameDlg&)> make;
};

inline const std::vector<ProgramWindow>& ModalWindows() {
  using namespace qb;
  static const std::vector<ProgramWindow> windows = {
      {"program settings", Placement::Centred, true,
       [](CGameDlg& g) { return std::make_unique<CSettingsDlg>(g.settings, &g); }},
      {"About", Placement::Centred, true, [](CGameDlg& g) { return std::make_unique<CAboutDlg>(&g); }},
      {"tip", Placement::Centred, false,
       [](CGameDlg& g) {
         auto tip = std::make_unique<CTipDlg>(&g);
         tip->tipText = "Anytime you multiply a number by 0 the answer is 0.";
         return tip;
       }},
      {"start screen", Placement::CoversScreen, false,
       [](CGameDlg& g) { return std::make_unique<CStartScreenDlg>(g); }},
      {"progress report", Placement::CoversScreen, false,
       [](CGameDlg& g) { return std::make_unique<CProgressDlg>(g, &g); }},
      {"reward choice", Placement::CoversScreen, false,
       [](CGameDlg& g) { return std::make_unique<CRewardChoiceDlg>(&g); }},
      {"reward won", Placement::CoversScreen, false,
       [](CGameDlg& g) { return std::make_unique<CRewardWonDlg>(&g); }},
  };
  return windows;
}

}  // namespace qbtest
