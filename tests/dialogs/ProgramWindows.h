// Every modal window the game opens, made over one game window, for the tests of how they sit on the desktop.
#pragma once
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "null/NullPorts.h"
#include "platform/Screen.h"
#include "ui/AboutDlg.h"
#include "profiles/ParentPin.h"
#include "ui/GameDlg.h"
#include "ui/MessageDialog.h"
#include "ui/PinDialogs.h"
#include "ui/ProgressDlg.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/RewardWonDlg.h"
#include "ui/SettingsDlg.h"
#include "ui/StartScreenDlg.h"
#include "ui/TipDlg.h"

namespace qbtest {

// The game window on a screen of `screen`, with silent players that note what they were
// asked, its cards built and the settings at their defaults (music as `playMusic` says).
struct TestGame {
  std::unique_ptr<qb::CGameDlg> window;
  qb::SilentSounds* sounds = nullptr;  // owned by the window
  qb::SilentMusic* music = nullptr;
  explicit TestGame(QSize screen, int playMusic = 1) {
    qb::SetScreenSizeForTesting(screen);
    qb::GameSetup setup;
    auto silentSounds = std::make_unique<qb::SilentSounds>();
    auto silentMusic = std::make_unique<qb::SilentMusic>();
    sounds = silentSounds.get();
    music = silentMusic.get();
    setup.sounds = std::move(silentSounds);
    setup.music = std::move(silentMusic);
    window = std::make_unique<qb::CGameDlg>(std::move(setup));
    qb::GameRecords records;
    qb::BuildCardTable(records.cards, records.tips);
    qb::SetDefaults(records.settings);
    records.settings.playMusic = playMusic;
    window->SetRecords(records);
  }
  ~TestGame() { qb::SetScreenSizeForTesting({}); }
  qb::CGameDlg& operator*() { return *window; }
};

// The program settings on a copy of the game's settings that the dialog owns, as the
// game's own run would hand it the game's.
struct SettingsCopy {
  qb::SettingsRecord settings;
};
class SettingsDlgOnCopy : private SettingsCopy, public qb::CSettingsDlg {
 public:
  explicit SettingsDlgOnCopy(qb::CGameDlg& game)
      : SettingsCopy{game.records().settings}, CSettingsDlg(SettingsCopy::settings, &game) {}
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
       [](CGameDlg& g) { return std::make_unique<qbtest::SettingsDlgOnCopy>(g); }},
      {"About", Placement::Centred, true, [](CGameDlg& g) { return std::make_unique<CAboutDlg>(&g); }},
      {"already playing", Placement::Centred, true,
       [](CGameDlg&) {
         return std::make_unique<MessageDialog>(QStringLiteral("Ben is already playing."),
                                                QStringList{QStringLiteral("OK")});
       }},
      {"PIN prompt", Placement::Centred, true,
       [](CGameDlg& g) {
         static const ParentPin pin(QStringLiteral("/nonexistent/parent-pin"));
         return std::make_unique<PinPrompt>(pin, &g);
       }},
      {"new PIN", Placement::Centred, true,
       [](CGameDlg& g) {
         static ParentPin pin(QStringLiteral("/nonexistent/parent-pin"));
         return std::make_unique<NewPinDialog>(pin, &g);
       }},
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
