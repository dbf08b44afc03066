// The game window's paints by screen: how long they take and how much the cache of picture renders holds.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/Drawing.h"
#include "platform/Pictures.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "ui/CommandButtons.h"
#include "ui/GameDlg.h"
#include "ui/MainPainter.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/RewardWonDlg.h"
#include "ui/TipDlg.h"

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

double Mebibytes(qsizetype bytes) { return bytes / (1024.0 * 1024.0); }

// The screen's pixels per pixel come from the platform: QT_SCALE_FACTOR=2 gives 2.
void BenchScreen(int width, int height) {
  const qreal scale = qApp->devicePixelRatio();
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
  QImage surface = MakeScaledImage(QSize(width, height), scale);
  const auto firstStart = std::chrono::steady_clock::now();
  {
    surface.fill(qRgb(192, 192, 192));
    QPainter painter(&surface);
    PaintMain(painter, state(choosing));
  }
  const double first = std::chrono::duration<double, std::micro>(
                           std::chrono::steady_clock::now() - firstStart).count();
  const qsizetype boardBytes = BitmapCacheBytes();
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
  QImage window = MakeScaledImage(QSize(width, height), scale);
  const double whole = MedianMicros(50, [&] { game.render(&window); });
  std::printf("%dx%d at scale %g: first board paint %.0f us, board paint %.0f us, "
              "whole fact %.0f us, pulse repaint %.0f us, window with its buttons %.0f us\n",
              width, height, scale, first, board, fact, pulsePaint, whole);

  // The rest of a round's pages, each drawn as the game draws it.
  {
    CRewardChoiceDlg choice(&game);
    std::printf("  cache after the reward choice page: %.2f MiB\n", Mebibytes(BitmapCacheBytes()));
  }
  {
    QPainter painter(&window);
    PaintRewardWon(painter, game, width, height);
  }
  {
    QImage tip = MakeScaledImage(QSize(400, 226), scale);
    QPainter painter(&tip);
    PaintTip(painter, "Tip");
  }
  std::printf("  cache after the reward won page and a tip: %.2f MiB\n",
              Mebibytes(BitmapCacheBytes()));
  // Back on the board: ten seconds of a card's pulse repaints (two a second) let the
  // pages' pictures age out.
  for (int paint = 0; paint < 20; ++paint) {
    QPainter painter(&surface);
    painter.setClipRect(pulse);
    PaintMain(painter, state(choosing));
  }
  std::printf("  cache: %.2f MiB for the board alone, %.2f MiB after ten seconds back on the board "
              "(bound %.0f MiB)\n",
              Mebibytes(boardBytes), Mebibytes(BitmapCacheBytes()), Mebibytes(BitmapCacheBudget));
}

}  // namespace

// Screens as arguments, WIDTHxHEIGHT (default 1024x768 and 1920x1080). The cache is the
// program's own: give one screen per run to see what that screen alone keeps.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QStringList screens = app.arguments().mid(1);
  if (screens.isEmpty()) screens = {QStringLiteral("1024x768"), QStringLiteral("1920x1080")};
  for (const QString& screen : screens) {
    const auto m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(screen);
    if (!m.hasMatch()) {
      std::fprintf(stderr, "paint_bench: %s is not WIDTHxHEIGHT\n", qPrintable(screen));
      return 2;
    }
    BenchScreen(m.captured(1).toInt(), m.captured(2).toInt());
  }
  QImage face(352, 156, QImage::Format_RGB32);
  const LinedTextPens pens = MakeLinedTextPens();
  const double faceTime = MedianMicros(500, [&] {
    PaintButtonFace(face, QStringLiteral("7 x 8 ="), FaceColour(FaceRole::Question), pens);
  });
  std::printf("DrawButtonFace 352x156: %.0f us\n", faceTime);
  return 0;
}
