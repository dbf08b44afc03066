// The four dialogs as windows: the start screen, the progress report, the program settings and the About box.
#include "ui/GameDlg.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <functional>
#include <gtest/gtest.h>

#include "core/AnswerLog.h"
#include "platform/DialogTemplate.h"
#include "platform/ProgramSettings.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "tests/dialogs/ProgramWindows.h"
#include "tests/support/TempDir.h"
#include "ui/AboutDlg.h"
#include "ui/ProgressChart.h"
#include "ui/ProgressDlg.h"
#include "ui/SettingsDlg.h"
#include "ui/StartIntro.h"
#include "ui/StartScreenDlg.h"

namespace qb {
namespace {

// The game window at 800 x 600, the intro not yet run.
struct Game : qbtest::TestGame {
  // playMusic becomes the starting music setting. The 800 x 600 size is what the full-window
  // rectangles and the centring sums in the tests below rely on.
  explicit Game(int playMusic = 1) : TestGame(QSize(800, 600), playMusic) {}
};

// Runs `act` on the modal dialog that the next exec() opens, from inside its loop.
void OnNextModal(std::function<void(QWidget*)> act) {
  // A zero timer fires only once an event loop runs, so call this before the click that opens the
  // dialog. That click then blocks inside exec(), which keeps the test's locals alive for an `act`
  // that captures them by reference. The pointer is null if no modal window is open by then, so
  // callers check it.
  QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
}


// ---- start screen ----

struct StartScreen {
  Game game;
  // Built from the game above it, so the order of these two members matters: the game must exist
  // first and be destroyed last.
  CStartScreenDlg dialog{*game};
  explicit StartScreen(bool firstRun = false) {
    dialog.setFirstRun(firstRun);
    dialog.setTickIntervalForTesting(3600 * 1000);  // only the ticks the test sends
    dialog.show();
    // Delivers the first paint, which already runs one step of the intro. Every tick count below
    // starts from that step.
    QCoreApplication::processEvents();
  }
  // Sends the timer event by hand under the dialog's own timer id, then lets the repaint it asked
  // for happen before the test looks. Once the dialog has closed, the id is 0.
  void Tick() {
    QTimerEvent tick(dialog.timerId());
    QCoreApplication::sendEvent(&dialog, &tick);
    QCoreApplication::processEvents();
  }
};

TEST(StartScreen, FirstPaintDealsThenOneStepPerTickAndButtonsAfterStepSix) {
  StartScreen s;
  EXPECT_EQ(s.dialog.geometry(), QRect(0, 0, 800, 600));
  EXPECT_EQ(s.game.window->intro().cardsLeft, 15);  // the first paint dealt a card at once
  for (int tick = 1; tick <= 15; ++tick) {
    s.Tick();  // its own repaint shows the card without running another step
    EXPECT_EQ(s.game.window->intro().cardsLeft, 15 - tick);
  }
  // One sound per card: one from the first paint and 15 from the ticks.
  EXPECT_EQ(s.game.sounds->played.size(), 16u);
  // With the first paint and the 15 ticks before, these 22 bring the intro to 38 - 1 = 37 steps.
  // The buttons are then due but still hidden, and the next tick shows them.
  for (int tick = 0; tick < 22; ++tick) s.Tick();  // pause, banner, pause, box, linger
  EXPECT_EQ(s.game.window->intro().step, IntroButtonsDue);
  EXPECT_FALSE(s.dialog.playGameButton()->isVisible());
  EXPECT_FALSE(s.dialog.settingsButton()->isVisible());
  s.Tick();
  EXPECT_EQ(s.game.window->intro().step, IntroDone);
  ASSERT_TRUE(s.dialog.playGameButton()->isVisible());
  ASSERT_TRUE(s.dialog.settingsButton()->isVisible());
  EXPECT_EQ(s.dialog.playGameButton()->geometry(), QRect(500, 510, 250, 75));
  EXPECT_EQ(s.dialog.settingsButton()->geometry(), QRect(50, 510, 200, 75));
  EXPECT_EQ(s.dialog.playGameButton()->text(), QStringLiteral("Play Game"));
  EXPECT_EQ(s.dialog.settingsButton()->text(), QStringLiteral("Settings"));
  EXPECT_EQ(s.game.sounds->played.size(), 18u);  // 16 cards, the banner and the box
  EXPECT_TRUE(s.dialog.isVisible());
  // Accepting also has to stop the timer, or ticks would keep reaching a closed screen; an id of 0
  // shows that it has.
  s.dialog.playGameButton()->click();
  EXPECT_FALSE(s.dialog.isVisible());
  EXPECT_EQ(s.dialog.result(), QDialog::Accepted);
  EXPECT_EQ(s.dialog.timerId(), 0);
}

// Unlike the repaint that follows a tick, one that comes from elsewhere advances the intro itself:
// five ticks leave 15 - 5 = 10 cards, and the repaint makes it 9.
TEST(StartScreen, ARepaintClearsItsAreaAndRunsOneMoreStep) {
  StartScreen s;
  for (int tick = 0; tick < 5; ++tick) s.Tick();
  ASSERT_EQ(s.game.window->intro().cardsLeft, 10);
  s.dialog.update();
  // update() only queues the paint; it happens here.
  QCoreApplication::processEvents();
  EXPECT_EQ(s.game.window->intro().cardsLeft, 9);
  // Only the card just dealt is left on the screen.
  const QImage& c = s.dialog.canvas();
  // Takes the bottom-right pixel as the background, or the top-left one if that is black. Each
  // pixel that differs then widens the bounding box.
  const QRgb background = c.pixel(799, 599) == qRgb(0, 0, 0) ? c.pixel(0, 0) : c.pixel(799, 599);
  // Starts null, so the first pixel united with it becomes the whole box.
  QRect drawn;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (c.pixel(x, y) != background) drawn |= QRect(x, y, 1, 1);
  // The size of a single card. Cards left over from earlier steps would make the box larger.
  EXPECT_EQ(drawn.size(), QSize(266, 150));
}

TEST(StartScreen, FirstRunClosesByItselfWithoutButtons) {
  StartScreen s(true);
  int ticks = 0;
  // The limit of 100 ends the loop if the screen never closes, and the count below then fails
  // instead of the test hanging.
  while (s.dialog.isVisible() && ticks < 100) {
    s.Tick();
    ++ticks;
    EXPECT_FALSE(s.dialog.playGameButton()->isVisible());
  }
  EXPECT_EQ(ticks, 37);  // the first paint was call 1, the close is call 38
  EXPECT_EQ(s.dialog.result(), QDialog::Accepted);
  EXPECT_EQ(s.dialog.timerId(), 0);
}

TEST(StartScreen, EnterDuringTheIntroPlaysAndEscapeCloses) {
  struct Case { Qt::Key key; int result; };
  for (const Case c : {Case{Qt::Key_Return, QDialog::Accepted}, Case{Qt::Key_Enter, QDialog::Accepted},
                       Case{Qt::Key_Escape, QDialog::Rejected}}) {
    // A new screen for each key, because each key closes it. One tick leaves it in the middle of
    // the intro, with no button to press yet.
    StartScreen s;
    s.Tick();
    QTest::keyClick(&s.dialog, c.key);
    EXPECT_FALSE(s.dialog.isVisible()) << c.key;
    EXPECT_EQ(s.dialog.result(), c.result) << c.key;
    EXPECT_EQ(s.dialog.timerId(), 0) << c.key;
  }
}

TEST(StartScreen, SettingsOpensTheReportAndClosesWhenItIsDone) {
  StartScreen s;
  bool sawReport = false;
  // Set up before the click below, which does not return until the report has closed. The flag is
  // therefore final when it is checked.
  OnNextModal([&](QWidget* modal) {
    auto* report = qobject_cast<CProgressDlg*>(modal);
    sawReport = report && report->geometry() == QRect(0, 0, 800, 600);
    EXPECT_TRUE(s.dialog.isVisible());  // the report lies over the start screen
    // Whatever opened has to be closed, even if it is not the report, or the click would never
    // return.
    if (report) report->doneButton()->click();
    else if (modal) modal->close();
  });
  s.dialog.settingsButton()->click();
  EXPECT_TRUE(sawReport);
  EXPECT_FALSE(s.dialog.isVisible());
  EXPECT_EQ(s.dialog.result(), QDialog::Accepted);
}

// ---- progress report ----

TEST(ProgressDialog, FourButtonsAtTheTopRight) {
  Game game;
  CProgressDlg report(*game);
  report.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(report.geometry(), QRect(0, 0, 800, 600));
  // The top row runs leftwards from Done in steps of 112 pixels, 102 for a button and 10 for the
  // gap: 662, 550, 438.
  EXPECT_EQ(report.doneButton()->geometry(), QRect(662, 10, 102, 30));
  EXPECT_EQ(report.settingsButton()->geometry(), QRect(550, 10, 102, 30));
  EXPECT_EQ(report.aboutButton()->geometry(), QRect(438, 10, 102, 30));
  // The other two stand at the bottom left, ending 5 pixels above the window's lower edge: 565 +
  // 30 = 595.
  EXPECT_EQ(report.printButton()->geometry(), QRect(12, 565, 82, 30));
  EXPECT_EQ(report.viewButton()->geometry(), QRect(105, 565, 82, 30));
  EXPECT_EQ(report.doneButton()->text(), QStringLiteral("Done"));
  EXPECT_EQ(report.settingsButton()->text(), QStringLiteral("Program Settings"));
  EXPECT_EQ(report.aboutButton()->text(), QStringLiteral("About..."));
  EXPECT_EQ(report.printButton()->text(), QStringLiteral("Print..."));
  // The view button is labelled with the view its next press brings, not the one on screen. The
  // report opens on Mastery, so it says Speed.
  EXPECT_EQ(report.viewButton()->text(), QStringLiteral("Speed"));
  QTest::keyClick(&report, Qt::Key_Escape);
  EXPECT_FALSE(report.isVisible());
}

// The log beside the player file and the threshold in Quillbee.conf, read as the report
// opens; the view button switches by a click and from the keyboard.
TEST(ProgressDialog, SpeedViewFromTheLogBesideThePlayerFile) {
  Game game;
  qbtest::TempDir dir;
  (*game).progress().KeepIn(dir.file("Player.plr"));
  // The cell's 2.9 s lies between the two thresholds this test uses, so the same answers read as
  // slow at 2 seconds and fluent at 3.
  for (int32_t ms : {2500, 3500, 2900}) {
    AnswerRecord answer;
    answer.a = 4;
    answer.b = 6;
    answer.right = true;
    answer.responseMs = ms;
    ASSERT_TRUE(AppendAnswer(dir.file("answers.csv"), answer));
  }
  // Set before the report is built, since the report picks the threshold up as it opens.
  ProgramSettings::ForCurrentUser().setFluencySeconds(2);
  CProgressDlg report(*game);
  report.show();
  // QApplication::focusWidget() is null unless one of the program's windows is active, and the Tab
  // presses below depend on it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&report));
  EXPECT_EQ(report.view(), ReportView::Mastery);
  EXPECT_EQ(report.speed().thresholdSeconds, 2);
  EXPECT_EQ(ReportCellText(ReportView::Speed, (*game).records().player, report.speed(), 4, 6),
            "2.9 s\nslow");

  QPushButton* view = report.viewButton();
  EXPECT_EQ(view->accessibleName(), QStringLiteral("Show the Speed view"));
  // The presses go round in a fixed order: Mastery, Speed, Over time, and back to Mastery.
  view->click();
  EXPECT_EQ(report.view(), ReportView::Speed);
  EXPECT_EQ(view->text(), QStringLiteral("Over time"));
  EXPECT_EQ(view->accessibleName(), QStringLiteral("Show the Over time view"));

  // Tab reaches it; Space presses it, on to the "Over time" view and round to Mastery.
  report.doneButton()->setFocus();
  // At most eight Tabs, so a button that cannot be reached fails the assertion below instead of
  // looping for ever.
  for (int i = 0; i < 8 && QApplication::focusWidget() != view; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), view);
  QTest::keyClick(view, Qt::Key_Space);
  EXPECT_EQ(report.view(), ReportView::OverTime);
  EXPECT_EQ(view->text(), QStringLiteral("Mastery"));
  EXPECT_EQ(view->accessibleName(), QStringLiteral("Show the Mastery view"));
  QTest::keyClick(view, Qt::Key_Space);
  EXPECT_EQ(report.view(), ReportView::Mastery);
  EXPECT_EQ(view->text(), QStringLiteral("Speed"));

  // A threshold changed in the program settings is taken at once.
  OnNextModal([](QWidget* modal) {
    // Stands in for a parent changing the value: the setting is written while the dialog is open,
    // and the report has to read it again once the dialog closes.
    ProgramSettings::ForCurrentUser().setFluencySeconds(3);
    if (modal) modal->close();
  });
  report.settingsButton()->click();
  EXPECT_EQ(ReportCellText(ReportView::Speed, (*game).records().player, report.speed(), 4, 6),
            "2.9 s\nfluent");
}

// The "Over time" view is drawn from the log up to today, and a screen reader finds its
// chart as the summary in words, where the grid's cells are gone.
TEST(ProgressDialog, OverTimeViewFromTheLogAndReadAsItsSummary) {
  Game game;
  qbtest::TempDir dir;
  (*game).progress().KeepIn(dir.file("Player.plr"));
  // All the answers are dated from this one moment, so they cannot drift apart while the log is
  // written.
  const TimeStamp now = LocalTimeStamp(std::time(nullptr));
  for (const int daysAgo : {2, 2, 2, 0}) {
    AnswerRecord answer;
    answer.time = now;
    // Three answers move back 2 x 86400 = 172800 seconds and the last stays at today. Only
    // unixSeconds is changed; the rest of the stamp stays as it is now.
    answer.time.unixSeconds -= daysAgo * 86400;
    answer.a = 4;
    answer.b = 6;
    answer.right = true;
    answer.responseMs = 1500;
    ASSERT_TRUE(AppendAnswer(dir.file("answers.csv"), answer));
  }
  CProgressDlg report(*game);
  report.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&report));
  // Two days ago, yesterday and today: the day without answers has its place in the history too.
  ASSERT_EQ(report.history().days.size(), 3u);
  EXPECT_EQ(report.history().days.back().day, DayNumber(QDate::currentDate()));
  // The C locale gives English month names whatever the machine's language.
  const QString since =
      QLocale::c().toString(QDate::currentDate().addDays(-2), QStringLiteral("d MMMM"));
  // arg() fills in all three %1 markers with the same date. The two sessions are the answers of
  // two days ago and the one of today.
  EXPECT_EQ(report.ChartSummary(),
            QStringLiteral("1 facts fluent on %1, 1 today. 1 facts mastered on %1, 1 today. "
                           "2 sessions played since %1").arg(since));

  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&report);
  ASSERT_NE(window, nullptr);
  QAccessibleInterface *chart = nullptr, *cell = nullptr;
  // Both interfaces are fetched before the view changes and used again after it, so the same
  // objects must report the new state.
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    if (child && child->role() == QAccessible::Chart) chart = child;
    // The grid is a list of its cells.
    if (child && child->role() == QAccessible::List && !cell) cell = child->child(0);
  }
  ASSERT_NE(chart, nullptr);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(chart->state().invisible);  // the mastery view shows no chart
  EXPECT_FALSE(cell->state().invisible);
  report.ShowView(ReportView::OverTime);
  EXPECT_EQ(chart->text(QAccessible::Name), report.ChartSummary());
  EXPECT_FALSE(chart->state().invisible);
  EXPECT_TRUE(cell->state().invisible);
  // The chart comes after all the window's other children, and its index counts from 0.
  EXPECT_EQ(window->indexOfChild(chart), window->childCount() - 1);
}

TEST(ProgressDialog, ProgramSettingsOpensOneSettingsDialogAtATime) {
  Game game;
  CProgressDlg report(*game);
  report.show();
  int settingsDialogs = 0;
  // Runs inside the settings dialog's own loop, while the click on the report's button is still
  // waiting.
  OnNextModal([&](QWidget* modal) {
    auto* settings = qobject_cast<CSettingsDlg*>(modal);
    if (settings) ++settingsDialogs;
    EXPECT_TRUE(report.settingsOpen());
    // Called directly, because the modal dialog keeps mouse and keyboard from the report. The call
    // has to return without opening anything, so the active modal window stays the same one.
    report.OnProgramSettings();  // a second press while it is open
    EXPECT_EQ(QApplication::activeModalWidget(), modal);
    if (modal) modal->close();
  });
  report.settingsButton()->click();
  EXPECT_EQ(settingsDialogs, 1);
  // The mark is cleared when the dialog closes, otherwise the button would work only once.
  EXPECT_FALSE(report.settingsOpen());
}

TEST(ProgressDialog, AboutShowsTheVersionAndTheThanks) {
  Game game;
  CProgressDlg report(*game);
  report.show();
  QStringList texts;
  QString title;
  OnNextModal([&](QWidget* modal) {
    ASSERT_TRUE(qobject_cast<CAboutDlg*>(modal));
    title = modal->windowTitle();
    // The texts are copied out while the dialog is open, because it need not exist any more once
    // the click below returns.
    for (QLabel* l : modal->findChildren<QLabel*>()) texts << l->text();
    for (QPushButton* b : modal->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("OK")) b->click();
  });
  report.aboutButton()->click();
  EXPECT_EQ(title, QStringLiteral("About Quillbee"));
  EXPECT_TRUE(texts.contains(QStringLiteral("Quillbee Version 2.0")));
  EXPECT_TRUE(texts.contains(QStringLiteral(
      "A special thanks to all the kids, parents and teachers that have given feedback to help "
      "make this a better product! Thank you for your time. Quillbee is better than ever and we "
      "hope you continue to enjoy and benefit from the game.")));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ProgressDialog, PrintOpensThePrintDialog) {
  Game game;
  CProgressDlg report(*game);
  report.show();
  bool sawPrintDialog = false;
  QRect frame;
  OnNextModal([&](QWidget* modal) {
    sawPrintDialog = qobject_cast<QPrintDialog*>(modal) != nullptr;
    // The frame is measured only once the window is exposed, when its final place and borders are
    // known.
    if (modal && QTest::qWaitForWindowExposed(modal)) frame = modal->frameGeometry();
    // Ends the dialog as a cancel, so the test does not go on to print.
    if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
  });
  report.printButton()->click();
  EXPECT_TRUE(sawPrintDialog);
  // Centred on the game window, whose corner is at 0,0. A frame 500 wide, for example, would start
  // at (800 - 500) / 2 = 150.
  EXPECT_EQ(frame.topLeft(), QPoint((800 - frame.width()) / 2, (600 - frame.height()) / 2));
}

// ---- program settings ----

// Writes down the areas a widget is asked to repaint.
class PaintSpy : public QObject {
 public:
  // Qt drops the filter when the spy is destroyed, so a spy may live for a single block.
  explicit PaintSpy(QWidget* watched) { watched->installEventFilter(this); }
  QRegion painted;

 protected:
  // Returning false passes the event on. Returning true would swallow the paint, and the widget
  // would not be drawn.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

struct Settings {
  // The dialog works directly on this record, which the tests read back. It is declared first so
  // that it outlives the dialog.
  SettingsRecord record{};
  std::unique_ptr<CSettingsDlg> dialog;
  Settings() {
    // The defaults have to be in place before the dialog is built, since it fills its controls
    // from the record.
    SetDefaults(record);
    dialog = std::make_unique<CSettingsDlg>(record);
    dialog->show();
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }
  QListWidget& list() { return *dialog->rewardList(); }
  // In viewport coordinates, which is why clicks and grabs go to the viewport and not to the list
  // itself.
  QRect row(int i) { return list().visualItemRect(list().item(i)); }
  void ClickRow(int i) { QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, row(i).center()); }
  void ClickEdit() {
    QTest::mouseClick(dialog->descriptionEdit(), Qt::LeftButton, {},
                      dialog->descriptionEdit()->rect().center());
  }
  // Images of different formats do not compare equal, so both sides of each comparison are
  // converted to RGB32.
  QImage Rows() { return list().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// Reads what is stored in the record, which can be checked apart from what the edit box shows.
std::string Description(const SettingsRecord& r, int i) { return RewardDescriptionText(r, i); }

TEST(SettingsDialog, OpensOnRewardZeroWithTheLayoutsPlaces) {
  Settings s;
  const DialogTemplate* t = FindDialogTemplate(131);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(s.dialog->windowTitle(), QStringLiteral("Program Settings"));
  EXPECT_EQ(s.list().currentRow(), 0);
  EXPECT_EQ(s.list().count(), RewardCount);
  EXPECT_EQ(s.dialog->descriptionEdit()->text(), QStringLiteral("an award ribbon"));
  EXPECT_TRUE(s.dialog->offerBox()->isChecked());
  // The expected places are worked out from the layout template, so they follow it if it changes.
  EXPECT_EQ(s.list().geometry(), ControlRectInPixels(*t, *t->control(4007)));
  EXPECT_EQ(s.dialog->pictureRect(), ControlRectInPixels(*t, *t->control(4013)));
  EXPECT_EQ(s.dialog->descriptionEdit()->geometry(), ControlRectInPixels(*t, *t->control(4014)));
  // Room for a 16-pixel check mark with 2 pixels above and below: 2 + 16 + 2 = 20.
  EXPECT_EQ(s.row(1).height(), 20);
}

TEST(SettingsDialog, RowsDrawFromTheRecordInvertedWhenSelectedWithTheirOwnCheckMarks) {
  Settings s;
  // Changed behind the dialog's back and followed only by a repaint, so the row can be right only
  // if it reads the record as it paints.
  s.record.offerReward[1] = 0;
  s.list().viewport()->repaint();
  const QImage rows = s.Rows();
  const QImage offered = s.dialog->checkMark(true), notOffered = s.dialog->checkMark(false);
  ASSERT_FALSE(offered.isNull());
  ASSERT_FALSE(notOffered.isNull());
  // If the two marks looked alike, the comparisons below would prove nothing.
  ASSERT_NE(offered, notOffered);
  auto markAt = [&](int i) { return rows.copy(QRect(s.row(i).topLeft() + QPoint(2, 2), QSize(16, 16))); };
  // Row 0 is selected, yet its mark is the plain picture: the inversion leaves the check mark out.
  EXPECT_EQ(markAt(0), offered.convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(markAt(1), notOffered.convertToFormat(QImage::Format_RGB32));
  const int x = s.row(0).right() - 3;
  EXPECT_EQ(rows.pixel(x, s.row(0).center().y()), qRgb(0, 0, 0));        // selected: inverted
  EXPECT_EQ(rows.pixel(x, s.row(1).center().y()), qRgb(255, 255, 255));  // others on white
}

TEST(SettingsDialog, UntickedRewardIsWithdrawnAtOnceEvenIfEscapeCloses) {
  Settings s;
  s.ClickRow(5);
  ASSERT_EQ(s.list().currentRow(), 5);
  ASSERT_TRUE(s.dialog->offerBox()->isChecked());
  const QImage before = s.Rows();
  s.dialog->offerBox()->click();
  EXPECT_EQ(s.record.offerReward[5], 0);
  QCoreApplication::processEvents();
  const QRect mark(s.row(5).topLeft() + QPoint(2, 2), QSize(16, 16));
  EXPECT_EQ(s.Rows().copy(mark), s.dialog->checkMark(false).convertToFormat(QImage::Format_RGB32));
  EXPECT_NE(before.copy(mark), s.Rows().copy(mark));
  // Escape does not undo the change; the record was written at the click.
  QTest::keyClick(s.dialog.get(), Qt::Key_Escape);
  EXPECT_FALSE(s.dialog->isVisible());
  EXPECT_EQ(s.record.offerReward[5], 0);
  // The neighbouring reward shows that only the selected one was changed.
  EXPECT_EQ(s.record.offerReward[4], 1);
}

TEST(SettingsDialog, ATickRepaintsItsRowAtOnce) {
  Settings s;
  s.ClickRow(5);
  // Gets the repaint caused by selecting the row out of the way, so that the spy sees only what
  // the tick causes.
  QCoreApplication::processEvents();
  PaintSpy spy(s.list().viewport());
  s.dialog->offerBox()->click();
  QCoreApplication::processEvents();
  // For a rectangle, QRegion::contains() is true as soon as the two overlap, so this shows that
  // the row was touched, not that all of it was repainted.
  EXPECT_TRUE(spy.painted.contains(s.row(5)));
}

TEST(SettingsDialog, EveryRewardCanBeUnticked) {
  Settings s;
  for (int i = 0; i < RewardCount; ++i) {
    s.ClickRow(i);
    // Stops at the first row the click does not select, before the wrong reward is unticked.
    ASSERT_EQ(s.list().currentRow(), i);
    s.dialog->offerBox()->click();
  }
  // Checked after the whole round, so a later click that brought an earlier reward back would
  // show.
  for (int i = 0; i < RewardCount; ++i) EXPECT_EQ(s.record.offerReward[i], 0) << i;
  EXPECT_TRUE(s.dialog->isVisible());
  s.dialog->doneButton()->click();
  EXPECT_FALSE(s.dialog->isVisible());
  for (int i = 0; i < RewardCount; ++i) EXPECT_EQ(s.record.offerReward[i], 0) << i;
}

TEST(SettingsDialog, BlankDescriptionGetsItsDefaultBackWhenLeft) {
  // Only text that is empty or all spaces counts as blank. Leading and trailing spaces around real
  // words are stored as typed.
  struct Case { const char* typed; const char* stored; };
  for (const Case c : {Case{"", "15 minutes of computer time"},
                       Case{"   ", "15 minutes of computer time"},
                       Case{" a walk in the park", " a walk in the park"},
                       Case{"park  ", "park  "}}) {
    Settings s;
    s.ClickRow(2);
    s.ClickEdit();
    ASSERT_TRUE(s.dialog->descriptionEdit()->hasFocus());
    s.dialog->descriptionEdit()->selectAll();
    QTest::keyClick(s.dialog->descriptionEdit(), Qt::Key_Backspace);
    QTest::keyClicks(s.dialog->descriptionEdit(), QString::fromLatin1(c.typed));
    EXPECT_EQ(Description(s.record, 2), c.typed);  // kept as typed while it has the focus
    // Clicking another row takes the focus from the edit box, and that is the moment a blank text
    // is replaced.
    s.ClickRow(4);
    EXPECT_EQ(Description(s.record, 2), c.stored) << '"' << c.typed << '"';
    EXPECT_EQ(s.dialog->descriptionEdit()->text(), QStringLiteral("a cookie"));
    s.ClickRow(2);
    EXPECT_EQ(s.dialog->descriptionEdit()->text(), QString::fromLatin1(c.stored));
  }
}

// Enter (Done, the default button) or Escape while the emptied box still has the focus.
TEST(SettingsDialog, ClosingFromABlankDescriptionRestoresItsDefault) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    Settings s;
    s.ClickRow(2);
    s.ClickEdit();
    s.dialog->descriptionEdit()->selectAll();
    QTest::keyClick(s.dialog->descriptionEdit(), Qt::Key_Backspace);
    // The record is already empty here, so the default found after closing can only have come from
    // the closing itself.
    ASSERT_EQ(Description(s.record, 2), "");
    ASSERT_TRUE(s.dialog->descriptionEdit()->hasFocus());
    QTest::keyClick(s.dialog->descriptionEdit(), key);
    EXPECT_FALSE(s.dialog->isVisible()) << key;
    EXPECT_EQ(Description(s.record, 2), "15 minutes of computer time") << key;
  }
}

TEST(SettingsDialog, TypingUpdatesTheRecordWithEveryKeystrokeUpTo126Characters) {
  Settings s;
  s.ClickRow(7);
  s.ClickEdit();
  s.dialog->descriptionEdit()->selectAll();
  QCoreApplication::processEvents();
  std::string typed;
  for (char ch : std::string("a fizzy drink")) {
    // A new spy for each key, so every keystroke has to cause a repaint of its own.
    PaintSpy spy(s.list().viewport());
    QTest::keyClick(s.dialog->descriptionEdit(), ch);
    typed += ch;
    ASSERT_EQ(Description(s.record, 7), typed);
    QCoreApplication::processEvents();
    ASSERT_TRUE(spy.painted.contains(s.row(7))) << typed;  // the row shows it as it is typed
  }
  // 13 characters are there already and 140 more are typed. The limit lets in 126 - 13 = 113 of
  // them and drops the rest.
  QTest::keyClicks(s.dialog->descriptionEdit(), QString(140, QLatin1Char('x')));
  EXPECT_EQ(Description(s.record, 7).size(), 126u);
}

TEST(SettingsDialog, SoundSwitchesAreTakenOverHoweverItCloses) {
  enum Way { ByDone, ByEscape, ByCloseBox };
  for (const Way way : {ByDone, ByEscape, ByCloseBox}) {
    Settings s;
    s.dialog->soundsBox()->click();
    s.dialog->musicBox()->click();
    // Unlike the rewards, which change the record at each click, the two switches wait in their
    // boxes until the dialog closes.
    EXPECT_EQ(s.record.playSounds, 1);  // not before the dialog closes
    EXPECT_EQ(s.record.playMusic, 1);
    if (way == ByDone) s.dialog->doneButton()->click();
    if (way == ByEscape) QTest::keyClick(s.dialog.get(), Qt::Key_Escape);
    if (way == ByCloseBox) s.dialog->close();
    EXPECT_FALSE(s.dialog->isVisible()) << way;
    EXPECT_EQ(s.record.playSounds, 0) << way;
    EXPECT_EQ(s.record.playMusic, 0) << way;
  }
}

TEST(SettingsDialog, ShowsThePictureOfTheSelectedReward) {
  for (const int reward : {0, 3}) {  // as it opens, and after a click
    Settings s;
    // Reward 0 is selected when the dialog opens, so its picture has to be there without a click.
    if (reward != 0) s.ClickRow(reward);
    QCoreApplication::processEvents();
    const QRect area = s.dialog->pictureRect();
    const QImage shown = s.dialog->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    // Rendered at the size it is shown, not stretched from the listed size.
    const QImage expected = LoadBitmap(300 + reward, area.size());
    ASSERT_FALSE(expected.isNull());
    // Counts matching pixels inside a margin of 2 on each side, so the edge of the picture area
    // does not matter. An area of 100 x 80 would need 96 x 76 = 7296 matches.
    int same = 0;
    for (int y = 2; y < area.height() - 2; ++y)
      for (int x = 2; x < area.width() - 2; ++x) same += shown.pixel(x, y) == expected.pixel(x, y);
    EXPECT_EQ(same, (area.width() - 4) * (area.height() - 4)) << reward;
  }
}

TEST(SettingsDialog, MusicStartsOrStopsOnlyWhenItsSwitchChanged) {
  // Switching music off gives one stop, switching it on one start, and leaving it alone neither,
  // whichever way the dialog closes.
  struct Case { int before; bool toggle; bool byDone; int stops; std::vector<int> starts; };
  for (const Case& c : {Case{1, true, true, 1, {}}, Case{0, true, false, 0, {0}},
                        Case{1, false, true, 0, {}}, Case{0, false, false, 0, {}}}) {
    Game game(c.before);
    // Has to be set up first: RunSettingsDialog() returns only after the dialog has closed, and
    // the counts are read after that.
    OnNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<CSettingsDlg*>(modal);
      ASSERT_TRUE(dialog);
      if (c.toggle) dialog->musicBox()->click();
      if (c.byDone) dialog->doneButton()->click();
      else dialog->close();
    });
    game.window->RunSettingsDialog();
    EXPECT_EQ(game.music->stopped, c.stops) << c.before << c.toggle;
    EXPECT_EQ(game.music->started, c.starts) << c.before << c.toggle;
  }
}

}  // namespace
}  // namespace qb
