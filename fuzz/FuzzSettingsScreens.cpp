// Fuzz target: a stored settings value of any content is read, then every screen that shows a reward description is drawn offscreen.
//
// The input's first byte picks the reward of the round in progress (any id, in range
// or not) and the game state; the rest is the stored value, read by the settings loader.
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/SettingsStore.h"
#include "platform/Screen.h"
#include "ui/GameDlg.h"
#include "ui/MainPainter.h"
#include "ui/ProgressReport.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/RewardWonDlg.h"
#include "ui/SettingsDlg.h"

namespace {

using namespace qb;

// A small screen keeps each run quick; the layouts scale with it.
constexpr int Width = 320, Height = 240;

QApplication* gApp = nullptr;
CGameDlg* gGame = nullptr;
std::string gKey;

void WriteValue(const uint8_t* data, size_t size) {
  std::ofstream out(gKey + "/installdata", std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  gApp = new QApplication(*argc, *argv);
  SetScreenSizeForTesting(QSize(Width, Height));
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qb-fuzz-settings-XXXXXX";
  if (!mkdtemp(pattern.data())) std::abort();
  gKey = pattern;
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(gKey, ec);
  });
  gGame = new CGameDlg;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t control = data[0];
  WriteValue(data + 1, size - 1);

  CGameDlg& game = *gGame;
  static GameRecords records;  // large: kept out of the fuzzer's stack
  std::memset(&records.settings, 0, sizeof records.settings);
  SetDefaults(records.settings);
  if (LoadSettings(SettingsStore(gKey), records.settings)) std::abort();  // the key exists
  if (records.cards.cardCount == 0) BuildCardTable(records.cards, records.tips);

  // A round in progress (or a finished game) playing for the chosen reward.
  PlayerRecord& player = records.player;
  ResetPlayerRecord(player);
  player.roundIndex = control % RoundBlockCount;
  for (int r = 0; r <= player.roundIndex; ++r) {
    player.rounds[r].rewardId = FirstRewardBitmap - 2 + (control >> 4) + r;
    player.rounds[r].factCount = 1;
    player.rounds[r].facts[0] = r;
    player.mastery[r] = 1 + r % 4;
  }
  game.SetRecords(records);

  QImage surface(Width, Height, QImage::Format_RGB32);
  {
    QPainter painter(&surface);
    const GameState states[] = {StateChoosing, StateShowingAnswer, StateCelebrating};
    RoundState round;
    round.gameState = states[control % 3];
    round.isReview = (control & 8) != 0;
    round.pulseOn = (control & 16) != 0;
    const BoardState board{records.player, records.settings, records.cards, round, Width, Height,
                           game.brushLightGrey(), game.linedTextPens()};
    PaintMain(painter, board);
    PaintBoard(painter, board);
    PaintRewardWon(painter, game, Width, Height);
    PaintProgressReport(painter, Width, Height, records.player, records.settings, records.cards);
  }
  {
    CRewardChoiceDlg choice(&game);
    choice.render(&surface);
  }
  {
    SettingsRecord copy = records.settings;
    CSettingsDlg settings(copy, &game);
    for (int i = 0; i < settings.rewardList()->count(); ++i) settings.rewardList()->setCurrentRow(i);
    settings.render(&surface);
  }
  return 0;
}
