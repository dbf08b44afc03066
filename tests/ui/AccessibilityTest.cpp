// What a screen reader finds: every control's name and role, and the report's painted cells.
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Asks Qt's accessibility interfaces what they report for the game's windows and compares it with
// what those windows should show. The fixture fills one set of records around a single fact and
// gives it to the game window, from which the tests build the other dialogs. One test deals a card
// and checks names and roles against a table; the other walks the children of the progress report
// and checks names, order and position. The screen size is set before either test creates its
// dialogs, and the expected cell position depends on it.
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
    // These two counts come back in the report test as "asked 3, right 2".
    records.player.timesAsked[fact] = 3;
    records.player.timesCorrect[fact] = 2;
    game.SetRecords(records);
    game.CreateCommandButtons();
  }
  // Runs even when an ASSERT has ended the test early, so the size chosen in SetUp is not left for
  // the next case.
  void TearDown() override { SetScreenSizeForTesting({}); }

  // The tests spell this fact out as "7 times 8", "56" and CardIndex(7, 8), so they must change
  // along with it.
  const int32_t fact = CardIndex(7, 8);
  CGameDlg game;
};

struct Named {
  QObject* object;
  QString name;
  QAccessible::Role role;
};

TEST_F(Accessibility, EveryControlHasANameAndARoleThatSayWhatItShows) {
  // The card has to be dealt first: the question's name, the state and the choice cards read below
  // all come from it.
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
  // The choices are not fixed, so each expected name is looked up from the card that the round put
  // in that slot.
  for (int k = 0; k < AnswerChoiceCount; ++k)
    controls.push_back({game.commandButton(k),
                        game.records().cards.cards[round.choiceCards[k]].answer,
                        QAccessible::Button});
  // The names above come from the same card table the game uses; this ties the correct slot to a
  // known product, 7 x 8 = 56.
  EXPECT_EQ(QString(game.records().cards.cards[round.choiceCards[round.correctSlot]].answer),
            QStringLiteral("56"));
  for (const Named& c : controls) {
    SCOPED_TRACE(c.name.toStdString());
    ASSERT_NE(c.object, nullptr);
    // Both pointers are asserted because the lines after them use them; the trace names the
    // control in a failure.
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
    // Index and child must be each other's inverse, for the buttons among the children as well as
    // the cells.
    EXPECT_EQ(window->indexOfChild(child), i);
    if (child->role() == QAccessible::StaticText) cells.push_back(child);
  }
  // 169 is 13 x 13, for factors 0 to 12. Asserting it first keeps the lookups by CardIndex within
  // the list.
  ASSERT_EQ(cells.size(), 169u);
  EXPECT_EQ(cells[CardIndex(7, 8)]->text(QAccessible::Name),
            QStringLiteral("7 times 8: asked 3, right 2"));
  // A fact with no answers still has a cell, and its unequal factors would show up a swapped row
  // and column.
  EXPECT_EQ(cells[CardIndex(12, 0)]->text(QAccessible::Name),
            QStringLiteral("12 times 0: asked 0, right 0"));
  EXPECT_EQ(cells[CardIndex(7, 8)]->parent(), window);
  // The size here must match the one in SetUp. The cell is painted in window coordinates while
  // interfaces report screen coordinates, hence mapToGlobal.
  const QRect painted = ToQRect(ProgressCellRect(1024, 768, 7, 8));
  EXPECT_EQ(cells[CardIndex(7, 8)]->rect(), QRect(report.mapToGlobal(painted.topLeft()), painted.size()));
  const QPoint middle = cells[CardIndex(7, 8)]->rect().center();
  // Compares pointers, so the lookup by position must return the very interface that child() gave.
  EXPECT_EQ(window->childAt(middle.x(), middle.y()), cells[CardIndex(7, 8)]);
  report.hide();
}

}  // namespace
