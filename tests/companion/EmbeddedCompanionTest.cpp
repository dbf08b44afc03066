// The real companion service drawing inside the game's windows on a private X display: in front of what they show, shaped, the clicks passing through, and alive when a page it was in closes.
#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "companion/Protocol.h"
#include "companion/ServiceProcess.h"
#include "platform/BitmapButton.h"
#include "platform/EmbeddedWindows.h"
#include "tests/support/Desktop.h"
#include "tests/support/QuietCompanion.h"
#include "core/PlayerRecord.h"
#include "platform/Screen.h"
#include "tests/support/TempDir.h"
#include "tests/ui/OneFactRound.h"
#include "ui/CompanionScreens.h"
#include "ui/FullScreenPage.h"
#include "ui/GameDlg.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/RewardWonDlg.h"
#include "ui/StartScreenDlg.h"

namespace {

using namespace qb;

// A full-screen page of one colour that notes where it was clicked: the game's window when
// it has nothing under it, a page over that one otherwise.
class Page final : public FullScreenPage {
 public:
  Page(QWidget* under, QColor colour)
      : FullScreenPage(under, PageStyle{.windowType = under ? Qt::Dialog : Qt::Window}),
        colour_(colour) {}
  QColor colour() const { return colour_; }
  std::vector<QPoint> clicks;

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour_); }
  void mousePressEvent(QMouseEvent* event) override { clicks.push_back(event->position().toPoint()); }

 private:
  QColor colour_;
};

bool WaitFor(const std::function<bool()>& done, int ms = 20000) {
  QElapsedTimer waited;
  waited.start();
  while (!done()) {
    if (waited.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  return true;
}

xcb_connection_t* Connection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// A window as the X server has it: its place in its parent, its size, and whether it is seen.
struct Placed {
  uint32_t parent = 0;
  QRect rect;
  bool viewable = false;
};

std::optional<Placed> PlacedOf(uint32_t window) {
  xcb_connection_t* c = Connection();
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
  std::optional<Placed> placed;
  if (geometry && attributes && tree)
    placed = Placed{tree->parent, QRect(geometry->x, geometry->y, geometry->width, geometry->height),
                    attributes->map_state == XCB_MAP_STATE_VIEWABLE};
  free(geometry);
  free(attributes);
  free(tree);
  return placed;
}

// The service's window inside `window` that is seen with the rectangle `rect`, or 0.
uint32_t EmbeddedAt(QWidget& window, QRect rect) {
  for (uint32_t id : EmbeddedWindowIds(window)) {
    const std::optional<Placed> placed = PlacedOf(id);
    if (placed && placed->viewable && placed->rect == rect) return id;
  }
  return 0;
}

// How many of the service's windows inside `window` are seen.
int SeenInside(QWidget& window) {
  int seen = 0;
  for (uint32_t id : EmbeddedWindowIds(window)) {
    const std::optional<Placed> placed = PlacedOf(id);
    if (placed && placed->viewable) ++seen;
  }
  return seen;
}

// The real quillbee-companion, loaded, its bee shown at once.
struct Service {
  ServiceProcess process;
  explicit Service(int stopGraceMs = 1000)
      : process(std::string(std::getenv("QB_BIN_DIR")) + "/quillbee-companion", stopGraceMs) {}
  bool Start() {
    std::string answer;
    return process.Start() && process.Send(protocol::LoadRequest()) &&
           process.WaitForAnswer(protocol::ReadyAnswer, 20000, answer) &&
           process.Send(protocol::ShowRequest(true));
  }
  void Send(const std::string& line) { EXPECT_TRUE(process.Send(line)) << line; }
};

QImage Screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

int PixelsNotOf(const QImage& shot, QRect rect, QColor colour) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      if (QColor(shot.pixel(x, y)) != colour) ++count;
  return count;
}

constexpr int Side = protocol::FrameSide;

TEST(EmbeddedCompanion, TheBeeIsDrawnInsideTheWindowItIsToldOfInFrontOfItAndShaped) {
  if (const char* why = qbtest::DesktopMissing()) GTEST_SKIP() << why;
  Page game(nullptr, QColor(20, 90, 200));
  game.show();
  ASSERT_TRUE(WaitFor([&] { return game.windowHandle() && game.windowHandle()->isExposed(); }));
  Service service;
  ASSERT_TRUE(service.Start());
  service.Send(protocol::StageRequest(EmbeddingWindowId(game)));
  service.Send(protocol::MoveRequest(300, 200, 0));
  const QRect frame(300, 200, Side, Side);
  ASSERT_TRUE(WaitFor([&] { return EmbeddedAt(game, frame) != 0; }))
      << "no window of the service's is seen inside the game's at (300, 200)";

  // What the screen shows: the bee over the page inside its frame, the page all round it,
  // and the page in the frame's corners, which no pose reaches.
  QImage shot;
  ASSERT_TRUE(WaitFor([&] {
    shot = Screen();
    return PixelsNotOf(shot, frame, game.colour()) > Side * Side / 6;
  })) << "the bee is not seen in front of the game's window";
  EXPECT_EQ(PixelsNotOf(shot, frame.adjusted(-6, -6, 6, 6), game.colour()),
            PixelsNotOf(shot, frame, game.colour()));
  for (const QPoint corner : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
    EXPECT_EQ(QColor(shot.pixel(corner)), game.colour()) << corner.x() << ", " << corner.y();

  // A click on the bee is the game's.
  const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  if (xdotool.isEmpty()) GTEST_SKIP() << "xdotool is not installed: the click is not tried";
  const QPoint centre = frame.center();
  ASSERT_EQ(QProcess::execute(xdotool, {"mousemove", QString::number(centre.x()),
                                        QString::number(centre.y()), "click", "1"}),
            0);
  EXPECT_TRUE(WaitFor([&] { return !game.clicks.empty(); })) << "the click did not reach the game";
  if (!game.clicks.empty()) {
    EXPECT_EQ(game.clicks.front(), centre);
  }
}

TEST(EmbeddedCompanion, APageClosingHandsTheBeeToTheWindowUnderItAndTheServiceGoesOn) {
  if (const char* why = qbtest::DesktopMissing()) GTEST_SKIP() << why;
  Page game(nullptr, QColor(20, 90, 200));
  game.show();
  auto page = std::make_unique<Page>(&game, QColor(30, 160, 60));
  page->show();
  ASSERT_TRUE(WaitFor([&] { return page->windowHandle() && page->windowHandle()->isExposed(); }));
  // Long enough that a service which does not end by itself when the game goes is found out.
  Service service(30000);
  ASSERT_TRUE(service.Start());
  service.Send(protocol::StageRequest(EmbeddingWindowId(*page)));
  service.Send(protocol::MoveRequest(400, 300, 0));
  const QRect frame(400, 300, Side, Side);
  uint32_t bee = 0;
  ASSERT_TRUE(WaitFor([&] { return (bee = EmbeddedAt(*page, frame)) != 0; }));

  // Closed as the game closes its pages: Qt destroys the native window too. The bee is in
  // the game's window as soon as the page has closed, before the service has heard of it.
  page->done(QDialog::Accepted);
  EXPECT_FALSE(page->internalWinId());
  std::vector<uint32_t> inGame = EmbeddedWindowIds(game);
  EXPECT_NE(std::find(inGame.begin(), inGame.end(), bee), inGame.end());
  page.reset();
  service.Send(protocol::StageRequest(EmbeddingWindowId(game)));
  service.Send(protocol::MoveRequest(600, 100, 0));
  EXPECT_TRUE(WaitFor([&] { return EmbeddedAt(game, QRect(600, 100, Side, Side)) == bee; }))
      << "the bee's window did not go on in the game's";
  service.Send(protocol::VisibleQuery());
  std::string answer;
  EXPECT_TRUE(service.process.WaitForAnswer(protocol::VisibleAnswer, 20000, answer));
  EXPECT_EQ(answer, "visible 1");

  // The game goes: the service, drawn inside its window, ends by itself.
  const auto stopping = std::chrono::steady_clock::now();
  service.process.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(20));
}

// The companion as a page's scope sees it: only the windows it is told to draw in.
class StageListener final : public qbtest::QuietCompanion {
 public:
  void StandIn(uint32_t window) override { windows.push_back(window); }
  std::vector<uint32_t> windows;
};

TEST(EmbeddedCompanion, APageTheBeeStandsOnIsWhereItIsDrawnUntilThePageEnds) {
  if (const char* why = qbtest::DesktopMissing()) GTEST_SKIP() << why;
  Page game(nullptr, QColor(20, 90, 200));
  Page page(&game, QColor(30, 160, 60));
  StageListener companion;
  {
    CompanionScreenScope onPage(&companion, CompanionScreen::Full(1024, 768), &page);
    EXPECT_EQ(companion.windows, std::vector<uint32_t>{static_cast<uint32_t>(page.winId())});
  }
  EXPECT_EQ(companion.windows,
            (std::vector<uint32_t>{static_cast<uint32_t>(page.winId()), static_cast<uint32_t>(game.winId())}));
  // A screen with no page of its own (a dialog that covers the board) moves nothing.
  { CompanionScreenScope covered(&companion, CompanionScreen::Full(1024, 768)); }
  EXPECT_EQ(companion.windows.size(), 2u);
}

// Plays the real game with its real companion through a round of one fact, as a child
// would by clicks, and notes on which of its pages it saw the bee inside the page's window:
// the start screen, the reward won page, and the board. Each page waits (a while) for the
// bee before it is left.
class ChildWatchingTheBee : public QObject {
 public:
  explicit ChildWatchingTheBee(CGameDlg& game) : game_(game) {
    connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
    timer_.start(50);
    waited_.start();
  }
  std::vector<std::string> seen;

 private:
  // Whether the bee is seen inside `page`, or has been looked for there long enough.
  bool BeeLookedFor(QWidget& page, const char* name) {
    if (SeenInside(page) > 0) {
      seen.push_back(std::string("bee on ") + name);
      return true;
    }
    if (waited_.elapsed() < 20000) return false;
    seen.push_back(std::string("no bee on ") + name);
    return true;
  }
  void Next() { waited_.restart(); }

  void Step() {
    QWidget* top = QApplication::activeModalWidget();
    if (!top) return;
    if (auto* start = qobject_cast<CStartScreenDlg*>(top)) {
      if (start->playGameButton()->isVisible() && BeeLookedFor(*start, "start screen")) {
        Next();
        start->playGameButton()->click();
      }
    } else if (auto* won = qobject_cast<CRewardWonDlg*>(top)) {
      if (BeeLookedFor(*won, "reward won page")) {
        Next();
        won->doneButton()->click();
      }
    } else if (auto* choice = qobject_cast<CRewardChoiceDlg*>(top)) {
      Next();
      choice->choiceButton(3)->click();
    } else if (top == &game_ && AwaitsAnswer(game_.roundFlow().state().gameState)) {
      if (!answered_) {
        answered_ = true;
        game_.answerBox()->setText(QStringLiteral("56"));
        game_.commandButton(ButtonOk)->click();
        Next();
      } else if (BeeLookedFor(game_, "board")) {
        timer_.stop();
        game_.commandButton(ButtonQuit)->click();
      }
    }
  }

  CGameDlg& game_;
  QTimer timer_;
  QElapsedTimer waited_;
  bool answered_ = false;
};

// The game's screen is given back in TearDown.
class EmbeddedCompanionInTheGame : public ::testing::Test {
 protected:
  void TearDown() override { SetScreenSizeForTesting({}); }
};

TEST_F(EmbeddedCompanionInTheGame, TheBeeIsInsideEachPageItStandsOn) {
  if (const char* why = qbtest::DesktopMissing()) GTEST_SKIP() << why;
  qbtest::TempDir dir;
  PlayerRecord record{};
  ASSERT_TRUE(qbtest::SetUpOneFactLeft(dir, record, "", 0));
  SetScreenSizeForTesting(QSize(1024, 768));
  GameSetup setup;
  setup.onlyFile = QStringLiteral("Player.plr");
  setup.companionServicePath = std::string(std::getenv("QB_BIN_DIR")) + "/quillbee-companion";
  CGameDlg game(std::move(setup));
  ChildWatchingTheBee child(game);
  EXPECT_EQ(game.RunGame(), 1);
  EXPECT_EQ(child.seen, (std::vector<std::string>{"bee on start screen", "bee on reward won page",
                                                  "bee on board"}));
}

}  // namespace
