// The news a screen reader hears, with Qt's bridge to the accessibility bus on: each new question on the card.
#include <QAccessible>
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

namespace {

using namespace qb;

std::vector<std::pair<QObject*, QAccessible::Event>>* heard = nullptr;
void Hear(QAccessibleEvent* event) {
  if (heard) heard->emplace_back(event->object(), event->type());
}

// What a case listens to and the screen it uses are given back in TearDown.
class ScreenReader : public ::testing::Test {
 protected:
  void TearDown() override {
    if (listening_) QAccessible::installUpdateHandler(before_);
    heard = nullptr;
    SetScreenSizeForTesting({});
  }
  // Writes down every accessibility event from now on into `events`, which outlives the
  // windows of the case (they send events as they go).
  void Listen() {
    heard = &events;
    before_ = QAccessible::installUpdateHandler(&Hear);
    listening_ = true;
  }
  std::vector<std::pair<QObject*, QAccessible::Event>> events;

 private:
  QAccessible::UpdateHandler before_ = nullptr;
  bool listening_ = false;
};

// Each new card is news on the question card, even the same fact twice in a row; the
// answer box, where a typed card has the focus, carries the question too.
TEST_F(ScreenReader, EachNewQuestionIsAnnouncedOnTheCard) {
  if (const char* why = qbtest::AccessibilityBusMissing()) GTEST_SKIP() << why;
  // Qt finds the bus a moment after it starts; only then does it hand out events.
  if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
    GTEST_SKIP() << "Qt's accessibility bridge did not come on";
  SetScreenSizeForTesting(QSize(1024, 768));
  CGameDlg game;
  qbtest::RoundOfOneFact(game, 2);
  game.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&game));

  Listen();
  QObject* card = game.commandButton(ButtonQuestion);
  auto newsOnTheCard = [&] {
    int n = 0;
    for (const auto& [object, type] : events)
      n += object == card && type == QAccessible::NameChanged;
    return n;
  };
  game.roundFlow().ShowNextCard();
  EXPECT_EQ(newsOnTheCard(), 1);
  EXPECT_EQ(card->property("accessibleName").toString(), QStringLiteral("7 times 8"));
  game.roundFlow().ShowNextCard();  // the round's one fact again
  EXPECT_EQ(newsOnTheCard(), 2);
  for (int i = 0; i < TimedStateTicks; ++i) game.roundFlow().OnTick();  // no new card: no news
  EXPECT_EQ(newsOnTheCard(), 2);
  EXPECT_EQ(game.answerBox()->accessibleDescription(), QStringLiteral("7 times 8"));
}

}  // namespace
