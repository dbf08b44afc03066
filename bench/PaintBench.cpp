// How long the game window's paints take: a full paint at two screen sizes, a pulse repaint, a face.
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/Drawing.h"
#include "platform/Screen.h"
#include "ui/CommandButtons.h"
#include "ui/GameDlg.h"
#include "ui/MainPainter.h"

namespace {

using namespace qb;

// Median microseconds of `runs` calls, after a few warm-up calls fill the caches.
double MedianMicros(int runs, const std::function<void()>& work) {
  for (int i = 0; i < 5; ++i) work();
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
  return times[runs / 2];
}

void BenchScreen(int width, int height) {
  SetScreenSizeForTesting(QSize(width, height));
  CGameDlg game;
  GameRecords records;
  SetDefaults(records.settings);
  BuildCardTable(records.cards, records.tips);
  ResetPlayerRecord(records.player);
  RoundBlock& round = records.player.rounds[0];
  round.rewardId = 304;
  round.factCount = 25;
  for (int i = 0; i < 25; ++i) {
    round.facts[i] = i * 6;
    records.player.mastery[i * 6] = i % 5;
  }
  game.SetRecords(records);
  game.CreateCommandButtons();
  game.setGeometry(0, 0, width, height);
  RoundState choosing, showing;
  choosing.currentCard = showing.currentCard = 12;
  choosing.pulseOn = showing.pulseOn = true;
  showing.gameState = StateShowingAnswer;
  const auto state = [&](const RoundState& s) {
    const GameRecords& r = game.records();
    return BoardState{r.player, r.settings, r.cards, s, width, height, game.brushLightGrey(),
                      game.linedTextPens()};
  };
  QImage surface(width, height, QImage::Format_RGB32);
  const double board = MedianMicros(200, [&] {
    surface.fill(qRgb(192, 192, 192));
    QPainter painter(&surface);
    PaintMain(painter, state(choosing));
  });
  const double fact = MedianMicros(200, [&] {
    surface.fill(qRgb(192, 192, 192));
    QPainter painter(&surface);
    PaintMain(painter, state(showing));
  });
  const QRect pulse = ToQRect(Inflate(RewardPanelRect(width), 5));
  const double pulsePaint = MedianMicros(500, [&] {
    QPainter painter(&surface);
    painter.setClipRect(pulse);
    PaintMain(painter, state(choosing));
  });
  QImage window(width, height, QImage::Format_RGB32);
  const double whole = MedianMicros(50, [&] { game.render(&window); });
  std::printf("%dx%d: board paint %.0f us, whole fact %.0f us, pulse repaint %.0f us, "
              "window with its buttons %.0f us\n",
              width, height, board, fact, pulsePaint, whole);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BenchScreen(1024, 768);
  BenchScreen(1920, 1080);
  QImage face(352, 156, QImage::Format_RGB32);
  const LinedTextPens pens = MakeLinedTextPens();
  const double faceTime = MedianMicros(500, [&] {
    PaintButtonFace(face, QStringLiteral("7 x 8 ="), FaceColour(FaceRole::Question), pens);
  });
  std::printf("DrawButtonFace 352x156: %.0f us\n", faceTime);
  return 0;
}
