// The game's dialogs on an X display without a window manager, where nothing frames them: each draws an outline of its own, so one opened over another stands out from it.
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/dialogs/ProgramWindows.h"
#include "tests/support/Desktop.h"

namespace {

using namespace qb;
using qbtest::ModalWindows;
using qbtest::Placement;
using qbtest::ProgramWindow;
using qbtest::TestGame;

bool Dark(QRgb pixel) { return qGray(pixel) < 100; }

// The PIN's dialog over the program settings as the parent sees them: grey on grey, each
// within a dark line all round it; so every other dialog with a title bar, which no window
// manager gives one here.
TEST(OnABareDisplay, EveryTitledDialogHasAnOutlineOfItsOwn) {
  if (const char* why = qbtest::DesktopMissing()) GTEST_SKIP() << why;
  TestGame game(QSize(1024, 768));
  game.window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(game.window.get()));
  for (const ProgramWindow& w : ModalWindows()) {
    if (w.placement != Placement::Centred || !w.titled) continue;
    std::unique_ptr<QWidget> dialog = w.make(*game.window);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get())) << w.name;
    const QRect r = dialog->geometry();
    // Each side's middle, on the screen as the X server shows it.
    const QPoint sides[] = {{r.left(), r.center().y()}, {r.right(), r.center().y()},
                            {r.center().x(), r.top()}, {r.center().x(), r.bottom()}};
    const bool outlined = QTest::qWaitFor([&] {
      const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
      for (const QPoint& at : sides)
        if (!Dark(shot.pixel(at))) return false;
      return true;
    }, 5000);
    EXPECT_TRUE(outlined) << w.name << " at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
  }
}

}  // namespace
