// The real game with its real companion under a window manager: a burst of captures from the first frame each card can be answered until its answer finds the bee and its balloon over none of the card's controls.
#include <xcb/xcb.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/PlayerRecord.h"
#include "platform/BitmapButton.h"
#include "platform/EmbeddedWindows.h"
#include "platform/Screen.h"
#include "tests/support/Desktop.h"
#include "tests/support/TempDir.h"
#include "tests/ui/OneFactRound.h"
#include "ui/GameDlg.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/RewardWonDlg.h"
#include "ui/StartScreenDlg.h"

namespace {

using namespace qb;

// Where the X server has window `id` (inside the game's full-screen window, so on the
// screen), when it is seen.
std::optional<QRect> SeenRect(uint32_t id) {
  xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
  std::optional<QRect> seen;
  if (geometry && attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
    seen = QRect(geometry->x, geometry->y, geometry->width, geometry->height);
  free(geometry);
  free(attributes);
  return seen;
}

// A child who answers each card right a moment after it can be answered, and looks at the
// screen at every turn of the event loop from the first frame of the card to the answer:
// where the companion's windows are as the X server has them, and a capture of the screen.
class WatchfulChild : public QObject {
 public:
  WatchfulChild(CGameDlg& game, int cards, std::string shots) : game_(game), cards_(cards), shots_(std::move(shots)) {
    connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
    timer_.start(0);
  }
  std::vector<std::string> overlaps;
  int answered = 0;
  int looks = 0;

 private:
  void Step() {
    QWidget* top = QApplication::activeModalWidget();
    if (!top || qbtest::PassRoundPage(top)) return;
    if (top == &game_ && AwaitsAnswer(game_.roundFlow().state().gameState)) {
      if (answered == cards_) {
        timer_.stop();
        game_.done(1);
        return;
      }
      if (!sinceAnswerable_.isValid()) sinceAnswerable_.start();
      Look();
      if (sinceAnswerable_.elapsed() < 600) return;
      Answer();
    } else {
      sinceAnswerable_.invalidate();
    }
  }

  // The controls of the card on show, as the game has placed them.
  std::vector<QRect> Controls() const {
    std::vector<QRect> controls;
    for (int i = 0; i < CommandButtonCount; ++i)
      if (game_.commandButton(i)->isVisible()) controls.push_back(game_.commandButton(i)->geometry());
    if (game_.answerBox()->isVisible()) controls.push_back(game_.answerBox()->geometry());
    return controls;
  }

  void Look() {
    ++looks;
    const qint64 ms = sinceAnswerable_.elapsed();
    if (!shots_.empty() && (ms == 0 || looks % 25 == 0))
      QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(
          shots_ + "/card" + std::to_string(answered + 1) + "-" + std::to_string(ms) + "ms.png"));
    for (uint32_t id : EmbeddedWindowIds(game_)) {
      const std::optional<QRect> seen = SeenRect(id);
      if (!seen) continue;
      for (const QRect& control : Controls())
        if (seen->intersects(control))
          overlaps.push_back("card " + std::to_string(answered + 1) + ", " + std::to_string(ms) +
                             " ms: a window at " + std::to_string(seen->x()) + "," + std::to_string(seen->y()) +
                             " " + std::to_string(seen->width()) + "x" + std::to_string(seen->height()) +
                             " over the control at " + std::to_string(control.x()) + "," +
                             std::to_string(control.y()));
    }
  }

  void Answer() {
    const RoundState& s = game_.roundFlow().state();
    ++answered;
    sinceAnswerable_.invalidate();
    if (s.gameState == StateTyping) {
      game_.answerBox()->setText(QString::fromLatin1(game_.records().cards.cards[s.currentCard].answer));
      game_.commandButton(ButtonOk)->click();
    } else {
      game_.commandButton(s.correctSlot)->click();
    }
  }

  CGameDlg& game_;
  const int cards_;
  const std::string shots_;
  QTimer timer_;
  QElapsedTimer sinceAnswerable_;
};

TEST(BeeOverAnswers, FromTheFirstFrameACardCanBeAnsweredUntilItIsTheBeeIsOverNoneOfItsControls) {
  if (const char* why = qbtest::DesktopMissing()) GTEST_SKIP() << why;
  SetScreenSizeForTesting(QSize(1024, 768));
  qbtest::TempDir dir;
  PlayerRecord record{};
  ASSERT_TRUE(qbtest::SetUpOneFactLeft(dir, record, "", 0));
  // A round of five facts, known well enough to be answered straight away: choices and typed.
  record.rounds[0].factCount = 5;
  const int32_t facts[] = {CardIndex(6, 5), CardIndex(4, 5), CardIndex(0, 7), CardIndex(7, 8), CardIndex(9, 3)};
  for (int i = 0; i < 5; ++i) {
    record.rounds[0].facts[i] = facts[i];
    record.mastery[facts[i]] = i % 2 == 0 ? 2 : 3;
  }
  ASSERT_EQ(WritePlayerFile(dir.file("Player.plr"), record, PlayerRecordSize, true), 0);

  GameSetup setup;
  setup.onlyFile = QStringLiteral("Player.plr");
  setup.companionServicePath = std::string(std::getenv("QB_BIN_DIR")) + "/quillbee-companion";
  // Shorter than the praise itself: the bee is still cheering over the board when the next
  // card comes up.
  setup.companionPauseMs = 1000;
  CGameDlg game(std::move(setup));
  // QB_TEST_SHOTS names a folder to keep some of the captures in, to look at.
  const char* shots = std::getenv("QB_TEST_SHOTS");
  if (shots) QDir().mkpath(QString::fromLocal8Bit(shots));
  WatchfulChild child(game, 5, shots ? shots : "");
  game.RunGame();
  SetScreenSizeForTesting({});
  EXPECT_EQ(child.answered, 5);
  EXPECT_GT(child.looks, 5 * 10);
  EXPECT_TRUE(child.overlaps.empty()) << child.overlaps.size() << " looks found the bee over a control, the first: "
                                      << child.overlaps.front();
}

}  // namespace
