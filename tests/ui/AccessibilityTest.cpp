// What a screen reader finds: every control's name and role, and the report's painted cells.
#include <QAccessible>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <fstream>
#include <string>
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

class Accessibility : public ::testing::Test {
 protected:
  void SetUp() override {
    SetScreenSizeForTesting(QSize(1024, 768));
    GameRecords records;
    BuildCardTable(records.cards, records.tips);
    SetDefaults(records.settings);
    ResetPlayerRecord(records.player);
    records.player.rounds[0] = {1, {fact}, 304};  // the round of a cookie
    records.player.mastery[fact] = 2;             // four answers to choose from
    records.player.timesAsked[fact] = 3;
    records.player.timesCorrect[fact] = 2;
    game.SetRecords(records);
    game.CreateCommandButtons();
  }
  void TearDown() override { SetScreenSizeForTesting({}); }

  const int32_t fact = CardIndex(7, 8);
  CGameDlg game;
};

struct Named {
  QObject* object;
  QString name;
  QAccessible::Role role;
};

TEST_F(Accessibility, EveryControlHasANameAndARoleThatSayWhatItShows) {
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
      {report.aboutButton(), "About...", QAccessible::Button},
      {report.printButton(), "Print...", QAccessible::Button},
  };
  for (int k = 0; k < AnswerChoiceCount; ++k)
    controls.push_back({game.commandButton(k),
                        game.records().cards.cards[round.choiceCards[k]].answer,
                        QAccessible::Button});
  EXPECT_EQ(QString(game.records().cards.cards[round.choiceCards[round.correctSlot]].answer),
            QStringLiteral("56"));
  for (const Named& c : controls) {
    SCOPED_TRACE(c.name.toStdString());
    ASSERT_NE(c.object, nullptr);
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(c.object);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->text(QAccessible::Name), c.name);
    EXPECT_EQ(control->role(), c.role);
  }
  tip.hide();
}

// The grid is painted; each of its cells is a child of the report's interface, named with
// its fact and counts and placed where it is painted.
TEST_F(Accessibility, EachReportCellIsAChildNamedByItsFactAndCounts) {
  CProgressDlg report(game);
  report.show();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&report);
  ASSERT_NE(window, nullptr);
  std::vector<QAccessibleInterface*> cells;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(window->indexOfChild(child), i);
    if (child->role() == QAccessible::StaticText) cells.push_back(child);
  }
  ASSERT_EQ(cells.size(), 169u);
  EXPECT_EQ(cells[CardIndex(7, 8)]->text(QAccessible::Name),
            QStringLiteral("7 times 8: asked 3, right 2"));
  EXPECT_EQ(cells[CardIndex(12, 0)]->text(QAccessible::Name),
            QStringLiteral("12 times 0: asked 0, right 0"));
  EXPECT_EQ(cells[CardIndex(7, 8)]->parent(), window);
  const QRect painted = ToQRect(ProgressCellRect(1024, 768, 7, 8));
  EXPECT_EQ(cells[CardIndex(7, 8)]->rect(), QRect(report.mapToGlobal(painted.topLeft()), painted.size()));
  const QPoint middle = cells[CardIndex(7, 8)]->rect().center();
  EXPECT_EQ(window->childAt(middle.x(), middle.y()), cells[CardIndex(7, 8)]);
  report.hide();
}

// In spaced practice the report names the plan's view of each fact: a cell of a fact recalled
// before also says its chance of recall now, to a screen reader and in its tooltip.
TEST_F(Accessibility, ACellOfAFactRecalledSaysItsChanceOfRecall) {
  qbtest::TempDir dir;
  const std::time_t threeDaysAgo = std::time(nullptr) - 3 * 86400;
  {
    std::ofstream log(dir.file("answers.csv"));
    AnswerRecord seen;
    seen.time = LocalTimeStamp(threeDaysAgo);
    seen.a = 7;
    seen.b = 8;
    seen.right = true;
    seen.responseMs = 1600;
    seen.shownFirst = true;  // shown whole: it says nothing yet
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
  const int percent = static_cast<int>(std::lround(
      100 * model.Retrievability(model.First(MemoryGrade::Good).stability, 3 - 30.0 / 86400)));
  const QString sevenEights =
      QStringLiteral("7 times 8: asked 3, right 2, chance of recall %1%").arg(percent);
  EXPECT_EQ(report.FactCellName(fact), sevenEights);
  EXPECT_EQ(report.FactCellName(CardIndex(12, 0)), QStringLiteral("12 times 0: asked 0, right 0"));
  // The grid shows the plan's states: 7 x 8 learning, the facts never answered not yet seen.
  EXPECT_EQ(report.shownRecord().mastery[fact], 2);
  EXPECT_EQ(report.shownRecord().mastery[CardIndex(12, 0)], 0);

  const QPoint middle = ToQRect(ProgressCellRect(1024, 768, 7, 8)).center();
  QHelpEvent hover(QEvent::ToolTip, middle, report.mapToGlobal(middle));
  QCoreApplication::sendEvent(&report, &hover);
  EXPECT_EQ(QToolTip::text(), sevenEights);
  QToolTip::hideText();
  report.hide();
}

}  // namespace
