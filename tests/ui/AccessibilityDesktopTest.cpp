// What a screen reader hears, with Qt's bridge to the accessibility bus on: every card and every fact shown reach it as the focus coming to an object already named and described.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/Screen.h"
#include "tests/support/Desktop.h"
#include "tests/ui/OneFactRound.h"
#include "ui/GameDlg.h"
#include "ui/TipDlg.h"

namespace {

using namespace qb;

// What the reader was told: the focus coming to an object with its name and description as
// they were then, or a change to the name or description of the object that had the focus
// (news Orca 43 cannot speak for Qt: it is handed the object where it expects the text).
struct Heard {
  bool focus = false;
  QString name, description;
  bool changedWhileFocused = false;
};
std::vector<Heard>* heard = nullptr;

void Listen(QAccessibleEvent* event) {
  if (!heard) return;
  QAccessibleInterface* object = event->accessibleInterface();
  if (event->type() == QAccessible::Focus && object) {
    heard->push_back({true, object->text(QAccessible::Name), object->text(QAccessible::Description)});
  } else if (event->type() == QAccessible::NameChanged ||
             event->type() == QAccessible::DescriptionChanged) {
    auto* widget = qobject_cast<QWidget*>(event->object());
    if (widget && widget->hasFocus()) heard->push_back({false, {}, {}, true});
  }
}

class ScreenReader : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* why = qbtest::AccessibilityBusMissing()) GTEST_SKIP() << why;
    // Qt finds the bus a moment after it starts; only then does it hand out events.
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
      GTEST_SKIP() << "Qt's accessibility bridge did not come on";
    SetScreenSizeForTesting(QSize(1024, 768));
    GameSetup setup;
    setup.runTip = [](const char*) {};  // a tip closes at once
    game_ = std::make_unique<CGameDlg>(std::move(setup));
    qbtest::RoundOfOneFact(*game_, 2);
    game_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(game_.get()));
    heard = &events_;
    before_ = QAccessible::installUpdateHandler(Listen);
  }
  void TearDown() override {
    if (heard) QAccessible::installUpdateHandler(before_);
    heard = nullptr;
    game_.reset();
    SetScreenSizeForTesting({});
  }

  // Runs the event loop until the reader has been told something, and returns what.
  std::vector<Heard> Next() {
    static_cast<void>(QTest::qWaitFor([this] { return !events_.empty(); }, 2000));
    QCoreApplication::processEvents();
    std::vector<Heard> now;
    now.swap(events_);
    return now;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) game_->roundFlow().OnTick();
  }

  std::unique_ptr<CGameDlg> game_;
  std::vector<Heard> events_;
  QAccessible::UpdateHandler before_ = nullptr;
};

void ExpectFocusOn(const std::vector<Heard>& told, const QString& name, const QString& description) {
  ASSERT_FALSE(told.empty()) << "nothing for " << name.toStdString();
  for (const Heard& h : told) EXPECT_FALSE(h.changedWhileFocused) << name.toStdString();
  const Heard& last = told.back();
  EXPECT_TRUE(last.focus);
  EXPECT_EQ(last.name, name);
  EXPECT_EQ(last.description, description);
}

// A choice card, right; the same fact typed, wrong, shown whole and typed again; each step
// is news the reader speaks.
TEST_F(ScreenReader, EachCardAndEachFactShownIsTheFocusComingToItsWords) {
  CGameDlg& game = *game_;
  const RoundState& round = game.roundFlow().state();
  game.roundFlow().ShowNextCard();
  ASSERT_EQ(round.gameState, StateChoosing);
  QStringList answers;
  for (int k = 0; k < AnswerChoiceCount; ++k) answers << game.commandButton(k)->accessibleName();
  ExpectFocusOn(Next(), QStringLiteral("7 times 8"),
                QStringLiteral("Press 1 for %1, 2 for %2, 3 for %3, 4 for %4")
                    .arg(answers[0], answers[1], answers[2], answers[3]));

  game.commandButton(round.correctSlot)->click();
  ASSERT_EQ(round.gameState, StateCelebrating);
  ExpectFocusOn(Next(), QStringLiteral("Right!"), QString());
  Ticks(TimedStateTicks / 2);  // the card blinks: no news
  QCoreApplication::processEvents();
  EXPECT_TRUE(events_.empty());

  Ticks(TimedStateTicks);  // the same fact again, now typed
  ASSERT_EQ(round.gameState, StateTyping);
  ExpectFocusOn(Next(), QStringLiteral("Your answer"), QStringLiteral("7 times 8"));

  QTest::keyClicks(game.answerBox(), QStringLiteral("5"));
  events_.clear();
  game.commandButton(ButtonOk)->click();
  ASSERT_EQ(round.gameState, StateShowingAnswer);
  ExpectFocusOn(Next(), QStringLiteral("7 times 8 is 56"), QString());

  Ticks(TimedStateTicks);
  ASSERT_EQ(round.gameState, StateTyping);
  ExpectFocusOn(Next(), QStringLiteral("Your answer"), QStringLiteral("7 times 8"));
  EXPECT_TRUE(game.answerBox()->text().isEmpty());
}

// The tip tells a reader where it stands: centred on the screen, where the window manager put
// it, not at (0, 0) of the invisible frame openbox gives a frameless window.
TEST_F(ScreenReader, TheTipTellsWhereItStands) {
  CTipDlg tip(game_.get());
  tip.tipText = "Anytime you multiply a number by 0 the answer is 0.";
  tip.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tip));
  QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&tip);
  ASSERT_NE(dialog, nullptr);
  const QRect screen(QPoint(0, 0), QSize(1024, 768));
  const QRect centred(screen.center() - QPoint(tip.width() / 2, tip.height() / 2), tip.size());
  // The placement lands a moment after the first show.
  const auto placed = [&] {
    return (dialog->rect().topLeft() - centred.topLeft()).manhattanLength() <= 2;
  };
  EXPECT_TRUE(QTest::qWaitFor(placed, 3000))
      << dialog->rect().x() << "," << dialog->rect().y() << " for " << centred.x() << "," << centred.y();
  EXPECT_EQ(dialog->rect().size(), tip.size());
  tip.hide();
}

}  // namespace
