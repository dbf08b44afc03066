// Where the game's windows sit on the screen, which window buttons they ask for, and that a modal one never stays minimised.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/DialogWindow.h"
#include "tests/dialogs/ProgramWindows.h"
#include "tests/support/MinimisedSpy.h"

namespace {

using namespace qb;
using qbtest::MinimisedSpy;
using qbtest::ModalWindows;
using qbtest::Placement;
using qbtest::ProgramWindow;
using qbtest::TestGame;

// The frame the window manager openbox gives a dialog with a title bar: 1 pixel round
// it, a 20-pixel title bar on top.
const QMargins OpenboxFrame(1, 20, 1, 1);

TEST(DialogPlacement, TheWholeDialogWithItsFrameIsCentred) {
  struct Case { QSize screen; QSize client; QMargins frame; QPoint client_at; };
  for (const Case& c : {
           Case{{1024, 768}, {404, 291}, {}, {310, 238}},  // the tip dialog
           Case{{800, 600}, {404, 291}, {}, {198, 154}},
           Case{{1024, 768}, {387, 204}, {}, {318, 282}},  // the About box, no window manager
           Case{{1024, 768}, {387, 204}, OpenboxFrame, {318, 291}},
           Case{{800, 600}, {387, 204}, OpenboxFrame, {206, 207}},
           Case{{1024, 768}, {509, 446}, OpenboxFrame, {257, 170}},  // the program settings
           Case{{800, 600}, {509, 446}, OpenboxFrame, {145, 86}},
           Case{{640, 480}, {700, 500}, OpenboxFrame, {1, 20}},  // larger than the screen
       }) {
    EXPECT_EQ(CentredClientPosition(c.screen, c.client, c.frame), c.client_at)
        << c.screen.width() << "x" << c.screen.height() << " " << c.client.width() << "x"
        << c.client.height() << " frame top " << c.frame.top();
  }
}

// Offscreen, Qt gives a window with a title bar a 2-pixel frame all round, and none to a frameless one.
TEST(DialogPlacement, EveryDialogOpensCentredOnTheScreenAndEveryPageCoversIt) {
  for (const QSize screen : {QSize(800, 600), QSize(1024, 768)}) {
    for (const ProgramWindow& w : ModalWindows()) {
      TestGame game(screen);
      std::unique_ptr<QWidget> window = w.make(*game.window);
      window->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get())) << w.name;
      QCoreApplication::processEvents();
      const QRect frame = window->frameGeometry();
      if (w.placement == Placement::CoversScreen) {
        EXPECT_EQ(frame, QRect(QPoint(0, 0), screen)) << w.name;
        continue;
      }
      EXPECT_EQ(frame.size() - window->size(), w.titled ? QSize(4, 4) : QSize(0, 0)) << w.name;
      EXPECT_EQ(frame.topLeft(), QPoint((screen.width() - frame.width()) / 2,
                                        (screen.height() - frame.height()) / 2))
          << w.name << " at " << screen.width() << "x" << screen.height();
    }
  }
}

TEST(DialogPlacement, TheTipLandsWhereTheCentreOf1024x768Is) {
  TestGame game({1024, 768});
  CTipDlg tip(game.window.get());
  tip.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tip));
  EXPECT_EQ(tip.geometry(), QRect(310, 238, 404, 291));
}

TEST(DialogPlacement, TitledDialogsHaveACloseBoxOnlyAndTheOthersNoFrame) {
  const Qt::WindowFlags minMax = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
  TestGame game({1024, 768});
  for (const ProgramWindow& w : ModalWindows()) {
    std::unique_ptr<QWidget> window = w.make(*game.window);
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << w.name;
    EXPECT_FALSE(flags & minMax) << w.name;
    EXPECT_EQ(!(flags & Qt::FramelessWindowHint), w.titled) << w.name;
    if (w.titled) {
      EXPECT_TRUE(flags & Qt::WindowTitleHint) << w.name;
      EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << w.name;
    }
  }
  const Qt::WindowFlags gameFlags = game.window->windowFlags();
  EXPECT_EQ(gameFlags & Qt::WindowType_Mask, Qt::Window);
  EXPECT_TRUE(gameFlags & Qt::FramelessWindowHint);
  EXPECT_FALSE(gameFlags & minMax);
}

TEST(DialogPlacement, AModalWindowShowsAgainWhenMinimised) {
  for (const ProgramWindow& w : ModalWindows()) {
    TestGame game({1024, 768});
    std::unique_ptr<QWidget> window = w.make(*game.window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get())) << w.name;
    const QRect placed = window->geometry();
    MinimisedSpy spy(*window);
    window->windowHandle()->setWindowState(Qt::WindowMinimized);  // as a window manager would
    EXPECT_TRUE(QTest::qWaitFor([&] { return spy.seen && !window->isMinimized(); }, 1000))
        << w.name << (spy.seen ? " stayed minimised" : " was never minimised");
    EXPECT_TRUE(window->isVisible()) << w.name;
    EXPECT_EQ(window->geometry(), placed) << w.name;
  }
  // The game window itself may be minimised, as any main window.
  TestGame game({1024, 768});
  game.window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(game.window.get()));
  MinimisedSpy spy(*game.window);
  game.window->windowHandle()->setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(QTest::qWaitFor([&] { return spy.seen; }, 1000));
  QTest::qWait(50);
  EXPECT_TRUE(game.window->isMinimized());
}

}  // namespace
