// The game's windows under a real window manager: dialogs centred with the frame it gives them, modal windows never left minimised.
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/Screen.h"
#include "tests/dialogs/ProgramWindows.h"
#include "tests/support/Desktop.h"
#include "tests/support/MinimisedSpy.h"
#include "tests/support/TempDir.h"

namespace {

using namespace qb;
using qbtest::MinimisedSpy;
using qbtest::ModalWindows;
using qbtest::Placement;
using qbtest::ProgramWindow;
using qbtest::TestGame;

const QSize Screen(1024, 768);  // the private display's

// The game window on the screen (it covers the screen from the start), as the round
// dialogs open over it.
struct GameOnScreen : TestGame {
  GameOnScreen() : TestGame(Screen) {
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
};

// The client area where the window system last reported it, framed as the window manager
// frames it now: the widget's own copy of its frame can lag behind a window manager that
// frames it late.
QRect Frame(const QWidget& w) { return w.geometry() + w.windowHandle()->frameMargins(); }

bool CentredWithFrame(const QWidget& w) {
  const QRect frame = Frame(w);
  return frame.topLeft() ==
         QPoint((Screen.width() - frame.width()) / 2, (Screen.height() - frame.height()) / 2);
}

// The waits are generous: they end as soon as the window manager has done its part, and a
// machine busy with a parallel build can take seconds to get there.
TEST(OnADesktop, DialogsAreCentredWithTheFrameTheWindowManagerGivesThem) {
  if (const char* why = qbtest::DesktopMissing()) GTEST_SKIP() << why;
  GameOnScreen game;
  bool titledSeen = false;
  for (const ProgramWindow& w : ModalWindows()) {
    if (w.placement != Placement::Centred) continue;
    std::unique_ptr<QWidget> dialog = w.make(*game.window);
    dialog->show();
    const QPoint placedAtFirst = dialog->geometry().topLeft();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get())) << w.name;
    const bool framed = QTest::qWaitFor(
        [&] { return !w.titled || dialog->windowHandle()->frameMargins().top() > 0; }, 10000);
    ASSERT_TRUE(framed) << w.name << ": the window manager gave it no title bar";
    EXPECT_TRUE(QTest::qWaitFor([&] { return CentredWithFrame(*dialog); }, 10000))
        << w.name << " at " << Frame(*dialog).x() << "," << Frame(*dialog).y() << " "
        << Frame(*dialog).width() << "x" << Frame(*dialog).height() << ", client at "
        << dialog->geometry().x() << "," << dialog->geometry().y() << " "
        << dialog->geometry().width() << "x" << dialog->geometry().height();
    // A dialog with a title bar after the first opens in its place at once, without a jump.
    if (w.titled && titledSeen) {
      EXPECT_EQ(placedAtFirst, dialog->geometry().topLeft()) << w.name;
    }
    titledSeen = titledSeen || w.titled;
  }
}

TEST(OnADesktop, AModalWindowTheWindowManagerMinimisesComesBackAtOnce) {
  if (const char* why = qbtest::DesktopMissing()) GTEST_SKIP() << why;
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    GTEST_SKIP() << "xdotool is not installed";
  GameOnScreen game;
  for (const ProgramWindow& w : ModalWindows()) {
    std::unique_ptr<QWidget> window = w.make(*game.window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get())) << w.name;
    MinimisedSpy spy(*window);
    // The request a window's minimise button or menu sends to the window manager.
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("windowminimize"), QString::number(window->winId())}),
              0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return spy.seen && !window->isMinimized() && window->windowHandle()->isExposed(); },
        10000))
        << w.name << (spy.seen ? " stayed minimised" : " was never minimised");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !game.window->isMinimized(); }, 10000)) << w.name;
  }
}

// The print dialog as a parent finds it on X11: printed to a PDF, the report goes into the
// Documents folder, named with the child and the day, not into the child's hidden profile
// folder the game runs in.
TEST(OnADesktop, APrintedReportIsSuggestedInTheDocumentsFolderWithTheChildAndTheDay) {
  if (const char* why = qbtest::DesktopMissing()) GTEST_SKIP() << why;
  qbtest::TempDir home, profile;
  qputenv("HOME", QFile::encodeName(QString::fromStdString(home.path().string())));
  qunsetenv("XDG_CONFIG_HOME");  // the Documents folder is the home's own
  const QString documents = QString::fromStdString(home.file("Documents"));
  ASSERT_TRUE(QDir().mkpath(documents));
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(profile.path().string())));
  GameOnScreen game;
  GameRecords records = game.window->records();
  std::strcpy(records.player.playerName, "Anna");
  game.window->SetRecords(records);
  CProgressDlg report(*game.window, game.window.get());
  QStringList suggested;
  auto* poll = new QTimer(&report);
  QObject::connect(poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    poll->stop();
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
      if (edit->text().endsWith(QStringLiteral(".pdf"))) suggested << edit->text();
    dialog->reject();
  });
  poll->start(10);
  report.printButton()->click();
  ASSERT_EQ(suggested.size(), 1) << suggested.join(' ').toStdString();
  const QString prefix = documents + QStringLiteral("/Progress report Anna ");
  ASSERT_TRUE(suggested[0].startsWith(prefix)) << suggested[0].toStdString();
  const QString day = suggested[0].mid(prefix.size()).chopped(4);
  EXPECT_TRUE(QDate::fromString(day, Qt::ISODate).isValid()) << day.toStdString();
  EXPECT_EQ(QDir::currentPath(), QString::fromStdString(profile.path().string()));
}

}  // namespace
