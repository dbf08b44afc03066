// The keys a desktop user expects: Ctrl+Q and Alt+F4 leave by each page's own way out, Escape leaves no card, F1 opens the About box with the keys in it.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/FocusRing.h"
#include "platform/Screen.h"
#include "tests/support/Keyboard.h"
#include "tests/ui/OneFactRound.h"
#include "ui/AboutDlg.h"
#include "ui/GameDlg.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/StartScreenDlg.h"

namespace {

using namespace qb;
using qbtest::PressKey;

struct Chord {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
const std::vector<Chord> QuitChords = {{"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier},
                                       {"Alt+F4", Qt::Key_F4, Qt::AltModifier}};

class DesktopKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    SetScreenSizeForTesting(QSize(1024, 768));
    GameSetup setup;
    setup.runTip = [](const char*) {};  // a tip closes at once
    game = std::make_unique<CGameDlg>(std::move(setup));
    qbtest::RoundOfOneFact(*game, 2);
  }
  void TearDown() override {
    game.reset();
    SetScreenSizeForTesting({});
  }
  // The game window on screen with a choice card waiting for its answer.
  void ShowCard() {
    game->roundFlow().ShowNextCard();
    game->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(game.get()));
    ASSERT_EQ(game->roundFlow().state().gameState, StateChoosing);
  }

  std::unique_ptr<CGameDlg> game;
};

// On a card they press Save and Exit: the run ends as Quit ends it.
TEST_F(DesktopKeys, CtrlQAndAltF4OnACardSaveAndExit) {
  for (const Chord& chord : QuitChords) {
    SCOPED_TRACE(chord.name);
    SetUp();
    ShowCard();
    PressKey(game.get(), chord.key, chord.modifiers);
    EXPECT_FALSE(game->isVisible());
    EXPECT_EQ(game->result(), 1);
  }
}

// While a right answer is celebrated there is no Save and Exit on the board: the keys are
// kept for the next card, which then ends the run at once. Escape never leaves.
TEST_F(DesktopKeys, DuringACelebrationTheyWaitForTheNextCardAndEscapeDoesNothing) {
  ShowCard();
  PressKey(game.get(), Qt::Key_Escape);
  EXPECT_TRUE(game->isVisible());
  game->commandButton(game->roundFlow().state().correctSlot)->click();
  ASSERT_EQ(game->roundFlow().state().gameState, StateCelebrating);
  PressKey(game.get(), Qt::Key_Q, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_TRUE(game->isVisible());
  for (int i = 0; i < TimedStateTicks; ++i) game->roundFlow().OnTick();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !game->isVisible(); }, 2000));
  EXPECT_EQ(game->result(), 1);
}

// The start screen's Quit: the screen closes and says the program is to end unplayed.
TEST_F(DesktopKeys, OnTheStartScreenTheyQuit) {
  for (const Chord& chord : QuitChords) {
    SCOPED_TRACE(chord.name);
    CStartScreenDlg start(*game);
    start.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&start));
    PressKey(&start, chord.key, chord.modifiers);
    EXPECT_FALSE(start.isVisible());
    EXPECT_TRUE(start.quitRequested());
  }
  CStartScreenDlg start(*game);
  start.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&start));
  PressKey(&start, Qt::Key_Return);  // Enter plays: no quit
  EXPECT_FALSE(start.isVisible());
  EXPECT_FALSE(start.quitRequested());
}

// The reward choice must be made: the keys and the close request leave it open.
TEST_F(DesktopKeys, TheRewardChoiceIgnoresThem) {
  CRewardChoiceDlg choice(game.get());
  choice.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&choice));
  for (const Chord& chord : QuitChords) PressKey(&choice, chord.key, chord.modifiers);
  choice.close();
  EXPECT_TRUE(choice.isVisible());
  // Its painted prompt speaks of the mouse; a reader hears the keys.
  EXPECT_TRUE(choice.accessibleDescription().contains(QStringLiteral("Enter")));
  choice.hide();
}

// F1 on the board opens the About box, which lists the keys; it closes and the card waits.
TEST_F(DesktopKeys, F1OpensTheAboutBoxWithTheKeys) {
  ShowCard();
  QString shown;
  QTimer::singleShot(0, [&] {
    auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
    if (!about) return;
    for (const QLabel* label : about->findChildren<QLabel*>()) shown += label->text() + '\n';
    about->accept();
  });
  PressKey(game.get(), Qt::Key_F1);
  EXPECT_TRUE(shown.contains(CAboutDlg::KeysText())) << shown.toStdString();
  EXPECT_TRUE(CAboutDlg::KeysText().contains(QStringLiteral("Ctrl+Q")));
  EXPECT_TRUE(game->isVisible());
  EXPECT_EQ(game->roundFlow().state().gameState, StateChoosing);
}

// The start screen is named, its first button takes the focus when the buttons come, and a
// ring wider than a hairline frames the focused button from outside.
TEST_F(DesktopKeys, TheStartScreensFirstButtonHasTheFocusAndARing) {
  CStartScreenDlg start(*game);
  start.setTickIntervalForTesting(3600 * 1000);  // the intro moves only by the ticks sent here
  start.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&start));
  EXPECT_FALSE(start.accessibleName().isEmpty());
  for (int i = 0; i < 100 && !start.playGameButton()->isVisible(); ++i) {
    QTimerEvent tick(start.timerId());
    QCoreApplication::sendEvent(&start, &tick);
    QCoreApplication::processEvents();
  }
  ASSERT_TRUE(start.playGameButton()->isVisible());
  EXPECT_TRUE(start.playGameButton()->hasFocus());
  auto* ring = start.findChild<FocusRing*>();
  ASSERT_NE(ring, nullptr);
  auto framesFocus = [&](QWidget* button) {
    const QRect b(button->mapTo(&start, QPoint(0, 0)), button->size());
    return ring->isVisible() && ring->ringed() == button &&
           ring->geometry() == b.adjusted(-FocusRing::Thickness, -FocusRing::Thickness,
                                          FocusRing::Thickness, FocusRing::Thickness);
  };
  EXPECT_TRUE(framesFocus(start.playGameButton()));
  EXPECT_GT(FocusRing::Thickness, 1);
  PressKey(&start, Qt::Key_Tab);
  EXPECT_TRUE(start.settingsButton()->hasFocus());
  EXPECT_TRUE(framesFocus(start.settingsButton()));
  // The ring is drawn where it stands: its band is not the button's colour.
  const QImage shot = start.grab().toImage();
  const QPoint band = ring->geometry().topLeft() + QPoint(2, FocusRing::Thickness + 4);
  EXPECT_NE(shot.pixelColor(band * shot.devicePixelRatio()),
            shot.pixelColor((start.settingsButton()->geometry().center()) * shot.devicePixelRatio()));
  start.hide();
}

}  // namespace
