// What a screen reader finds: every control's name and role, and the report's painted cells.
#include <QAccessible>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/MemoryModel.h"
#include "tests/support/TempDir.h"

#include "core/SettingsRecord.h"
#include "platform/BitmapButton.h"
#include "platform/Drawing.h"
#include "platform/Screen.h"
#include "ui/GameDlg.h"
#include "ui/ProgressDlg.h"
#include "ui/ProgressReport.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/RewardWonDlg.h"
#include "ui/StartScreenDlg.h"
#include "ui/TipDlg.h"

namespace {

using namespace qb;

// Checks what Qt's accessibility layer reports for the game's dialogs by asking for each object's
// QAccessibleInterface directly, with no screen reader running. Each test starts from a fresh game
// window whose player, Robin, has a history for one fact, 7 x 8, and builds the dialogs it needs
// on top of that game. The expected names, roles and places follow from those records and from the
// fixed 1024 x 768 screen, so a change to the values in SetUp changes the texts the tests expect.
class Accessibility : public ::testing::Test {
 protected:
  void SetUp() override {
    SetScreenSizeForTesting(QSize(1024, 768));
    GameRecords records;
    BuildCardTable(records.cards, records.tips);
    SetDefaults(records.settings);
    ResetPlayerRecord(records.player);
    std::strcpy(records.player.playerName, "Robin");
    // With a single fact in the round, the next card can only be 7 x 8, which lets the tests spell
    // out its question and answer.
    records.player.rounds[0] = {1, {fact}, 304};  // the round of a cookie
    records.player.mastery[fact] = 2;             // four answers to choose from
    // Asked and right differ on purpose of the check: they come back as "asked 3, right 2", so
    // swapped counts would show.
    records.player.timesAsked[fact] = 3;
    records.player.timesCorrect[fact] = 2;
    game.SetRecords(records);
    game.CreateCommandButtons();
  }
  // The screen size outlives the fixture, so the empty size takes the override back before the
  // next test.
  void TearDown() override { SetScreenSizeForTesting({}); }

  const int32_t fact = CardIndex(7, 8);
  CGameDlg game;
};

// One expectation: the object to ask, and the name and role it must report. The pointer is
// borrowed from a dialog, which must outlive the table.
struct Named {
  QObject* object;
  QString name;
  QAccessible::Role role;
};

TEST_F(Accessibility, EveryControlHasANameAndARoleThatSayWhatItShows) {
  // A card must be up before the table is built: the question's name and the choices both come
  // from the card on show.
  game.roundFlow().ShowNextCard();
  const RoundState& round = game.roundFlow().state();
  ASSERT_EQ(round.gameState, StateChoosing);
  CRewardChoiceDlg choice(&game);
  CRewardWonDlg won(&game);
  CProgressDlg report(game);
  CStartScreenDlg start(game);
  CTipDlg tip;
  tip.tipText = "Anytime you multiply a number by 0 the answer is 0.";
  tip.show();

  // The answer box and OK are listed although the card is a choice: their names must be right
  // whatever the card's state. The four answer buttons are added below, since their texts depend
  // on the cards drawn.
  std::vector<Named> controls = {
      {game.commandButton(ButtonQuestion), "7 times 8", QAccessible::Button},
      {game.commandButton(ButtonQuit), "Save and exit", QAccessible::Button},
      {game.commandButton(ButtonOk), "OK", QAccessible::Button},
      {game.answerBox(), "Your answer", QAccessible::EditableText},
      {choice.choiceButton(4), "a cookie", QAccessible::Button},
      {choice.choiceButton(11), "movie of your choice", QAccessible::Button},
      {&choice, "Click the mouse on the reward you want to earn...", QAccessible::Dialog},
      {&won, "you win a cookie !", QAccessible::Dialog},
      {won.doneButton(), "Done", QAccessible::Button},
      {&tip, tip.tipText, QAccessible::Dialog},
      {tip.okButton(), "OK", QAccessible::Button},
      {start.playGameButton(), "Play Game", QAccessible::Button},
      {start.settingsButton(), "Settings", QAccessible::Button},
      {report.doneButton(), "Done", QAccessible::Button},
      {report.settingsButton(), "Program Settings", QAccessible::Button},
      {report.aboutButton(), "About\u2026", QAccessible::Button},
      {report.printButton(), "Print\u2026", QAccessible::Button},
  };
  for (int k = 0; k < AnswerChoiceCount; ++k)
    controls.push_back({game.commandButton(k),
                        game.records().cards.cards[round.choiceCards[k]].answer,
                        QAccessible::Button});
  // Ties the table to a literal. The rows above take their expected text from the same card table
  // as the game, so a wrong answer there would pass unnoticed.
  EXPECT_EQ(QString(game.records().cards.cards[round.choiceCards[round.correctSlot]].answer),
            QStringLiteral("56"));
  for (const Named& c : controls) {
    SCOPED_TRACE(c.name.toStdString());
    ASSERT_NE(c.object, nullptr);
    // The query gives null for an object without an interface, so this is asserted before the name
    // and role are read.
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(c.object);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->text(QAccessible::Name), c.name);
    EXPECT_EQ(control->role(), c.role);
  }
  tip.hide();
}

// The grid is painted; it is a list of its cells after the report's buttons, each cell
// named by its fact, its state as the view shows it and its counts, and placed where it is
// painted. The report itself opens with its title and its summary.
TEST_F(Accessibility, TheReportIsItsTitleAndSummaryThenAListOfCellsWithTheirStates) {
  CProgressDlg report(game);
  report.show();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&report);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Progress report: Robin"));
  // The description is one string with a line per entry. The size is asserted first because the
  // checks index up to entry 6.
  const QStringList summary = window->text(QAccessible::Description).split(QLatin1Char('\n'));
  ASSERT_GE(summary.size(), 7);
  EXPECT_EQ(summary[0], QStringLiteral("Cards Completed"));
  EXPECT_EQ(summary[3], QStringLiteral("Correct Responses:"));
  EXPECT_EQ(summary[5], QStringLiteral("Prize Selected Round 1:"));
  EXPECT_EQ(summary[6], QStringLiteral("a cookie"));

  // The buttons, the grid, then the chart of the "Over time" view.
  ASSERT_GE(window->childCount(), 2);
  // Counted from the end, so another button does not break it: with seven children the grid is
  // child 5 and children 0 to 4 must be buttons.
  const int gridIndex = window->childCount() - 2;
  QAccessibleInterface* grid = window->child(gridIndex);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->role(), QAccessible::List);
  EXPECT_EQ(window->indexOfChild(grid), gridIndex);
  for (int i = 0; i < gridIndex; ++i)
    EXPECT_EQ(window->child(i)->role(), QAccessible::Button) << i;  // no cell beside the buttons
  // 13 x 13 cells, for the factors 0 to 12. A fact's CardIndex is also its place among the grid's
  // children.
  ASSERT_EQ(grid->childCount(), 169);
  QAccessibleInterface* cell = grid->child(CardIndex(7, 8));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->role(), QAccessible::ListItem);
  EXPECT_EQ(cell->parent(), grid);
  EXPECT_EQ(grid->indexOfChild(cell), CardIndex(7, 8));
  // As the screen shows them: 7 x 8 learning, 12 x 0 not introduced yet, 3 x 3 mastered.
  GameRecords records = game.records();
  records.player.mastery[CardIndex(3, 3)] = MasteryMastered;
  // The report is already open and is not built again, so the names read below must follow the
  // game's current records.
  game.SetRecords(records);
  const std::vector<std::pair<int, QString>> names = {
      {CardIndex(7, 8), "7 times 8: learning, asked 3, right 2"},
      {CardIndex(12, 0), "12 times 0: not introduced yet, asked 0, right 0"},
      {CardIndex(3, 3), "3 times 3: mastered, asked 0, right 0"},
  };
  for (const auto& [card, name] : names) EXPECT_EQ(grid->child(card)->text(QAccessible::Name), name);
  report.ShowView(ReportView::Speed);
  EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Speed report: Robin"));
  EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("7 times 8: not yet"));

  // The cell's rectangle is in the report's own coordinates, while accessibility uses screen
  // coordinates; only the corner needs mapping, as the size stays the same.
  const QRect painted = ToQRect(ProgressCellRect(1024, 768, 7, 8));
  EXPECT_EQ(cell->rect(), QRect(report.mapToGlobal(painted.topLeft()), painted.size()));
  const QPoint middle = cell->rect().center();
  // A point is resolved one level at a time: the window answers with the grid, and the grid with
  // the cell.
  EXPECT_EQ(window->childAt(middle.x(), middle.y()), grid);
  EXPECT_EQ(grid->childAt(middle.x(), middle.y()), cell);
  report.hide();
}

// Tab runs along the report's buttons as they stand on the screen, left to right.
TEST_F(Accessibility, TheReportsTabOrderRunsLeftToRight) {
  CProgressDlg report(game);
  report.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&report));
  const std::vector<QPushButton*> buttons = {report.doneButton(), report.settingsButton(),
                                             report.aboutButton(), report.printButton(),
                                             report.viewButton()};
  QWidget* start = buttons.front();
  for (QPushButton* b : buttons)
    if (b->geometry().left() < start->geometry().left()) start = b;
  std::vector<int> lefts;
  QWidget* w = start;
  // The focus chain is a ring through other widgets too, so the inner loop skips to the next
  // button. Starting at the leftmost, five stops must give rising left edges.
  for (size_t i = 0; i < buttons.size(); ++i, w = w->nextInFocusChain()) {
    while (!qobject_cast<QPushButton*>(w)) w = w->nextInFocusChain();
    lefts.push_back(w->geometry().left());
  }
  EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end()));
  // Sorting alone accepts equal neighbours: 10, 10, 20, 30, 40 is sorted but has only four
  // distinct edges, as when a button is met twice.
  EXPECT_EQ(std::set<int>(lefts.begin(), lefts.end()).size(), buttons.size());
  report.hide();
}

// In spaced practice the report names the plan's view of each fact: a cell of a fact recalled
// before also says its chance of recall now, to a screen reader and in its tooltip.
TEST_F(Accessibility, ACellOfAFactRecalledSaysItsChanceOfRecall) {
  qbtest::TempDir dir;
  const std::time_t threeDaysAgo = std::time(nullptr) - 3 * 86400;
  {
    // The inner block closes the log, and so flushes it, before the game is pointed at the folder.
    std::ofstream log(dir.file("answers.csv"));
    AnswerRecord seen;
    seen.time = LocalTimeStamp(threeDaysAgo);
    seen.a = 7;
    seen.b = 8;
    seen.right = true;
    seen.responseMs = 1600;
    seen.shownFirst = true;  // shown whole: it says nothing yet
    // The same answer 30 seconds later, this time without being shown first, so it is the one that
    // counts as a recall.
    AnswerRecord recalled = seen;
    recalled.time.unixSeconds += 30;
    recalled.shownFirst = false;
    log << AnswerLogHeader << '\n' << FormatAnswerLine(seen) << '\n' << FormatAnswerLine(recalled) << '\n';
    std::ofstream(dir.file("Player.plr.conf")) << "[Practice]\nPlan=spaced\n";
  }
  game.progress().KeepIn(dir.file("Player.plr"));
  CProgressDlg report(game);
  report.show();
  EXPECT_EQ(report.plan(), PlanChoice::Spaced);
  const MemoryModel model;
  // The expected chance starts from a first Good answer and an age of 3 days less 30 seconds,
  // about 2.9997 days. Written as 30.0, the division keeps its fraction; 30 / 86400 in integers
  // would be 0.
  const int percent = static_cast<int>(std::lround(
      100 * model.Retrievability(model.First(MemoryGrade::Good).stability, 3 - 30.0 / 86400)));
  // The log holds two right answers, yet the text says asked 3, right 2: the counts come from the
  // player record, only the chance from the log. The last percent sign is literal.
  const QString sevenEights =
      QStringLiteral("7 times 8: learning, asked 3, right 2, chance of recall %1%").arg(percent);
  EXPECT_EQ(report.FactCellName(fact), sevenEights);
  EXPECT_EQ(report.FactCellName(CardIndex(12, 0)),
            QStringLiteral("12 times 0: not introduced yet, asked 0, right 0"));
  // The grid shows the plan's states: 7 x 8 learning, the facts never answered not yet seen.
  EXPECT_EQ(report.shownRecord().mastery[fact], 2);
  EXPECT_EQ(report.shownRecord().mastery[CardIndex(12, 0)], 0);

  const QPoint middle = ToQRect(ProgressCellRect(1024, 768, 7, 8)).center();
  QHelpEvent hover(QEvent::ToolTip, middle, report.mapToGlobal(middle));
  // Sent directly, the event is handled before the call returns, so the tooltip's text can be read
  // at once without a real hover.
  QCoreApplication::sendEvent(&report, &hover);
  EXPECT_EQ(QToolTip::text(), sevenEights);
  QToolTip::hideText();
  report.hide();
}

}  // namespace
