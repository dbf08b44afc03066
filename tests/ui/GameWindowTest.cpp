// The real game window: pauses that take no input, and a whole round played by clicks to the saved player file.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "companion/Companion.h"
#include "core/AnswerLog.h"
#include "core/SettingsStore.h"
#include "core/SpacedPlan.h"
#include "null/NullPorts.h"
#include "platform/BitmapButton.h"
#include "platform/ProgramSettings.h"
#include "platform/Screen.h"
#include "profiles/PlayerSettings.h"
#include "tests/support/FileBytes.h"
#include "tests/support/Keyboard.h"
#include "tests/support/QuietCompanion.h"
#include "tests/support/TempDir.h"
#include "tests/ui/OneFactRound.h"
#include "ui/GameDlg.h"
#include "ui/MessageDialog.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/RewardWonDlg.h"
#include "ui/SpokenTexts.h"

namespace {

using namespace qb;

// The reward panel's pulse flips every fifth tick.
constexpr int PulseTicks = 5;

// A 1024 x 768 screen for each case, given back in TearDown whatever the case did.
class GameWindow : public ::testing::Test {
 protected:
  void SetUp() override { SetScreenSizeForTesting(QSize(1024, 768)); }
  void TearDown() override {
    SetScreenSizeForTesting({});
    if (!configHome_.isNull()) qputenv("XDG_CONFIG_HOME", configHome_);
  }
  // The program settings under `dir` for this case alone.
  void ConfigHomeIn(const qbtest::TempDir& dir) {
    configHome_ = qgetenv("XDG_CONFIG_HOME");
    if (configHome_.isNull()) configHome_ = "";
    setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
  }

 private:
  QByteArray configHome_;
};

TEST_F(GameWindow, PauseDropsClicksAndCountsNoTicks) {
  CGameDlg game;
  game.CreateCommandButtons();
  RoundState celebrating = game.roundFlow().state();
  celebrating.gameState = StateCelebrating;  // clicks reach the round but start nothing
  game.roundFlow().SetUp(celebrating);
  game.show();
  QPushButton* button = game.commandButton(0);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  game.gameTimer().start();

  QTimer::singleShot(100, [&] { QTest::mouseClick(button, Qt::LeftButton); });
  const int32_t ticksBefore = game.roundFlow().state().tickCount;
  game.PauseGame(450);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(game.roundFlow().state().tickCount, ticksBefore);
  EXPECT_TRUE(game.gameTimer().isActive());

  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return game.roundFlow().state().tickCount > ticksBefore; }, 5000));
}

GameState StateOf(CGameDlg& game) { return game.roundFlow().state().gameState; }

using qbtest::PressKey;
using qbtest::RoundOfOneFact;

// After a wrong typed answer and the whole fact, the child types again at once.
TEST_F(GameWindow, TypedCardTakesTypingAgainAfterTheWholeFact) {
  CGameDlg game;
  RoundOfOneFact(game, 3);  // typed, and 7 x 8 has no tip
  game.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game));
  game.roundFlow().ShowNextCard();
  ASSERT_EQ(StateOf(game), StateTyping);
  EXPECT_TRUE(game.answerBox()->hasFocus());
  QTest::keyClicks(game.answerBox(), QStringLiteral("55"));
  QTest::mouseClick(game.commandButton(ButtonOk), Qt::LeftButton);
  EXPECT_EQ(StateOf(game), StateShowingAnswer);
  EXPECT_FALSE(game.answerBox()->isVisible());
  for (int i = 0; i < TimedStateTicks; ++i) game.roundFlow().OnTick();
  ASSERT_EQ(StateOf(game), StateTyping);
  EXPECT_TRUE(game.answerBox()->isVisible());
  EXPECT_TRUE(game.answerBox()->text().isEmpty());
  EXPECT_TRUE(game.answerBox()->hasFocus());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("56"));
  QTest::mouseClick(game.commandButton(ButtonOk), Qt::LeftButton);
  EXPECT_EQ(StateOf(game), StateCelebrating);
  EXPECT_EQ(game.records().player.mastery[CardIndex(7, 8)], 1);
}

// The round dialogs open from inside a tick (the celebration's end); the game timer must
// keep ticking in them, since the music is polled on every tick.
TEST_F(GameWindow, RoundDialogsOpenedByATickStillGetTicks) {
  CGameDlg* window = nullptr;
  int32_t ticksDuringWon = -1, ticksDuringChoice = -1;
  // The ticks counted while a dialog is open, once two have come or the wait gave up.
  const auto ticksWhileOpen = [&] {
    const int32_t before = window->roundFlow().state().tickCount;
    static_cast<void>(QTest::qWaitFor(
        [&] { return window->roundFlow().state().tickCount - before >= 2; }, 5000));
    return window->roundFlow().state().tickCount - before;
  };
  GameSetup setup;
  setup.runRewardWon = [&] { ticksDuringWon = ticksWhileOpen(); };
  setup.runRewardChoice = [&] {
    ticksDuringChoice = ticksWhileOpen();
    return 3;
  };
  CGameDlg game(std::move(setup));
  window = &game;
  RoundOfOneFact(game, 4);  // the round's last fact is mastered
  RoundState celebrating = game.roundFlow().state();
  celebrating.gameState = StateCelebrating;
  celebrating.targetTick = AddTicks(celebrating.tickCount, 1);
  game.roundFlow().SetUp(celebrating);
  game.gameTimer().start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticksDuringChoice >= 0; }, 5000));
  EXPECT_GE(ticksDuringWon, 2);
  EXPECT_GE(ticksDuringChoice, 2);
  EXPECT_EQ(game.records().player.rounds[1].rewardId, 303);
}

// A card waiting with the music off needs the timer only for the pulse: it fires twice a
// second and counts five ticks each time, the pulse flipping at each; an answer brings the
// single ticks back at once, and with the music on they never leave.
TEST_F(GameWindow, AWaitingCardWithTheMusicOffTicksInFives) {
  for (const bool music : {false, true}) {
    SCOPED_TRACE(music ? "music on" : "music off");
    CGameDlg game;
    RoundOfOneFact(game, 2);  // a choice card
    GameRecords records = game.records();
    records.settings.playMusic = music ? 1 : 0;
    game.SetRecords(records);
    game.show();
    game.roundFlow().ShowNextCard();
    ASSERT_EQ(StateOf(game), StateChoosing);
    const int single = game.gameTimer().interval();
    game.gameTimer().start();
    const auto& s = game.roundFlow().state();
    if (music) {
      const int32_t start = s.tickCount;
      ASSERT_TRUE(QTest::qWaitFor([&] { return s.tickCount != start && s.pulseDivider == 0; }, 5000));
      // A whole pulse after the flip, where batching would have begun, ticks stay single.
      const int32_t flip = s.tickCount;
      ASSERT_TRUE(QTest::qWaitFor([&] { return s.tickCount - flip >= PulseTicks; }, 5000));
      EXPECT_EQ(game.gameTimer().interval(), single);
      continue;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.gameTimer().interval() == single * 5; }, 5000));
    const int32_t before = s.tickCount;
    const bool pulse = s.pulseOn;
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.tickCount != before; }, 5000));
    EXPECT_EQ(s.tickCount - before, 5);
    EXPECT_NE(s.pulseOn, pulse);
    EXPECT_EQ(s.pulseDivider, 0);
    const int right = [&] {
      for (int i = 0; i < AnswerChoiceCount; ++i)
        if (game.commandButton(i)->accessibleName() == QStringLiteral("56")) return i;
      return -1;
    }();
    ASSERT_GE(right, 0);
    QTest::mouseClick(game.commandButton(right), Qt::LeftButton);
    EXPECT_EQ(StateOf(game), StateCelebrating);
    EXPECT_EQ(game.gameTimer().interval(), single);
  }
}

// The window plays the practice plan it is given, each record's afresh, with its timings.
TEST_F(GameWindow, PlaysThePlanItIsGivenWithThePlansTimings) {
  int plansMade = 0;
  GameSetup setup;
  setup.makePlan = [&](const CardTable&) -> std::unique_ptr<PracticePlan> {
    ++plansMade;
    auto plan = std::make_unique<ScriptedPlan>([] { return CardPick{CardIndex(7, 8), false}; });
    plan->timings.celebrationTicks = 3;
    return plan;
  };
  CGameDlg game(std::move(setup));
  RoundOfOneFact(game, 2);  // a new record: a new plan
  EXPECT_EQ(plansMade, 2);
  game.roundFlow().ShowNextCard();
  ASSERT_EQ(StateOf(game), StateChoosing);
  const int right = game.roundFlow().state().correctSlot;
  QTest::mouseClick(game.commandButton(right), Qt::LeftButton);
  ASSERT_EQ(StateOf(game), StateCelebrating);
  for (int i = 0; i < 2; ++i) game.roundFlow().OnTick();
  EXPECT_EQ(StateOf(game), StateCelebrating);
  game.roundFlow().OnTick();
  EXPECT_EQ(StateOf(game), StateTyping);  // the plan's card again, learnt well enough to type
  EXPECT_EQ(game.roundFlow().state().currentCard, CardIndex(7, 8));
}

// Keys 1 to 4, on the top row and on the keypad, answer with the buttons in reading order.
TEST_F(GameWindow, AnswerKeysPressTheAnswersInReadingOrder) {
  CGameDlg game;
  RoundOfOneFact(game, 2);
  const QRect topLeft = game.commandButton(0)->geometry();
  EXPECT_EQ(game.commandButton(1)->geometry().top(), topLeft.top());
  EXPECT_GT(game.commandButton(1)->geometry().left(), topLeft.right());
  EXPECT_GT(game.commandButton(2)->geometry().top(), topLeft.bottom());
  EXPECT_EQ(game.commandButton(2)->geometry().left(), topLeft.left());
  EXPECT_EQ(game.commandButton(3)->geometry().top(), game.commandButton(2)->geometry().top());
  EXPECT_EQ(game.commandButton(3)->geometry().left(), game.commandButton(1)->geometry().left());
  const GameRecords start = game.records();
  // As at start-up, the first card comes before the window shows. The focus waits on the
  // question card, unframed until the child presses Tab.
  game.roundFlow().ShowNextCard();
  game.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game));
  auto* card = static_cast<BitmapButton*>(game.commandButton(ButtonQuestion));
  EXPECT_TRUE(card->hasFocus());
  EXPECT_FALSE(card->showsFocusFrame());
  PressKey(&game, Qt::Key_Tab);
  EXPECT_TRUE(static_cast<BitmapButton*>(game.commandButton(0))->showsFocusFrame());
  const int32_t fact = CardIndex(7, 8);
  for (const Qt::KeyboardModifiers pad : {Qt::NoModifier, Qt::KeypadModifier}) {
    for (int slot = 0; slot < 4; ++slot) {
      for (const bool right : {true, false}) {
        SCOPED_TRACE(std::to_string(slot + 1) + (pad ? " on the keypad" : "") +
                     (right ? ", right" : ", wrong"));
        game.SetRecords(start);
        game.roundFlow().ShowNextCard();
        RoundState s = game.roundFlow().state();
        ASSERT_EQ(s.gameState, StateChoosing);
        s.correctSlot = right ? slot : (slot + 1) % 4;
        game.roundFlow().SetUp(s);
        PressKey(&game, Qt::Key_1 + slot, pad);
        EXPECT_EQ(StateOf(game), right ? StateCelebrating : StateShowingAnswer);
        EXPECT_EQ(game.records().player.timesAsked[fact], 1);
        EXPECT_EQ(game.records().player.timesCorrect[fact], right ? 1 : 0);
      }
    }
  }
}

// Keys count only where clicks do: not during a companion's pause, the whole fact, the
// celebration, nor for answer buttons a typed card does not show.
TEST_F(GameWindow, KeysWhileTheRoundIgnoresClicksAreDropped) {
  CGameDlg game;
  const int32_t fact = CardIndex(7, 8);
  auto asked = [&] { return game.records().player.timesAsked[fact]; };
  RoundOfOneFact(game, 1);  // a fact just missed is shown whole first
  game.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game));
  game.roundFlow().ShowNextCard();
  ASSERT_EQ(StateOf(game), StateShowingAnswer);
  for (int key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_Space, Qt::Key_Return})
    PressKey(&game, key);
  EXPECT_EQ(StateOf(game), StateShowingAnswer);
  EXPECT_EQ(asked(), 0);

  for (int i = 0; i < TimedStateTicks; ++i) game.roundFlow().OnTick();
  ASSERT_EQ(StateOf(game), StateChoosing);
  QTimer::singleShot(100, [&] { PressKey(&game, Qt::Key_1 + game.roundFlow().state().correctSlot); });
  game.PauseGame(300);
  EXPECT_EQ(StateOf(game), StateChoosing);
  EXPECT_EQ(asked(), 0);
  PressKey(&game, Qt::Key_1 + game.roundFlow().state().correctSlot);  // the pause is over
  ASSERT_EQ(StateOf(game), StateCelebrating);
  EXPECT_EQ(asked(), 1);
  for (int key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}) PressKey(&game, key);
  EXPECT_EQ(StateOf(game), StateCelebrating);
  EXPECT_EQ(asked(), 1);

  RoundOfOneFact(game, 3);  // typed; the keys go elsewhere than the box
  game.roundFlow().ShowNextCard();
  ASSERT_EQ(StateOf(game), StateTyping);
  PressKey(&game, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), game.commandButton(ButtonQuit));
  for (int key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}) PressKey(&game, key);
  EXPECT_EQ(StateOf(game), StateTyping);
  EXPECT_EQ(game.records().player.timesAsked[fact], 0);
}

TEST(SpokenQuestion, TheFactorsInEnglishWords) {
  struct Case { int a, b; const char* words; } cases[] = {
      {7, 8, "seven times eight"}, {12, 0, "twelve times zero"},
      {0, 11, "zero times eleven"}, {10, 3, "ten times three"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpokenQuestion(CardIndex(c.a, c.b)), QString::fromLatin1(c.words));
}

// The companion as the game window holds it, writing down only the texts it reads aloud.
class ListeningCompanion final : public qbtest::QuietCompanion {
 public:
  explicit ListeningCompanion(std::vector<std::string>& said) : said_(said) {}
  void ReadAloud(const char* text, std::function<void()> whenSaid) override {
    said_.emplace_back(text);
    whenSaid();
  }

 private:
  std::vector<std::string>& said_;
};

// The program settings decide at each new card whether its question is read aloud.
TEST_F(GameWindow, EachCardIsReadAloudInWordsWhileTheSettingIsOn) {
  qbtest::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  ConfigHomeIn(dir);
  std::vector<std::string> said;
  GameSetup setup;
  setup.companion = std::make_unique<ListeningCompanion>(said);
  CGameDlg game(std::move(setup));
  RoundOfOneFact(game, 2);
  game.roundFlow().ShowNextCard();  // nothing written yet: off
  ProgramSettings::ForCurrentUser().setReadQuestionsAloud(true);
  game.roundFlow().ShowNextCard();
  ProgramSettings::ForCurrentUser().setReadQuestionsAloud(false);
  game.roundFlow().ShowNextCard();
  EXPECT_EQ(said, std::vector<std::string>{"seven times eight"});
}

// The companion as the game window holds it, writing down when it comes, goes and cheers.
class ComingAndGoingCompanion final : public qbtest::QuietCompanion {
 public:
  explicit ComingAndGoingCompanion(std::vector<std::string>& seen) : seen_(seen) {}
  void Show() override { seen_.push_back("show"); }
  void Hide() override { seen_.push_back("hide"); }
  void Congratulate() override { seen_.push_back("congratulate"); }

 private:
  std::vector<std::string>& seen_;
};

// The round's last right answer: the bee is on the reward won page whether or not its turn
// between reactions had it away, and away again after when it was.
TEST_F(GameWindow, TheBeeIsOnTheRewardWonPageEvenWhenItsTurnHadItAway) {
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "on in its turn" : "away in its turn");
    std::vector<std::string> seen;
    GameSetup setup;
    setup.companion = std::make_unique<ComingAndGoingCompanion>(seen);
    setup.runRewardWon = [&] { seen.push_back("reward won page"); };
    setup.runRewardChoice = [] { return 0; };
    CGameDlg game(std::move(setup));
    RoundOfOneFact(game, 3);  // 7 x 8 typed: one right answer masters it and wins the round
    game.roundFlow().ShowNextCard();
    RoundState state = game.roundFlow().state();
    state.companionShown = shown;
    state.companionCountdown = 5;  // no turn ends at this answer
    game.roundFlow().SetUp(state);
    game.answerBox()->setText(QStringLiteral("56"));
    game.commandButton(ButtonOk)->click();
    for (int i = 0; i < TimedStateTicks; ++i) game.roundFlow().OnTick();
    const std::vector<std::string> expected =
        shown ? std::vector<std::string>{"congratulate", "reward won page"}
              : std::vector<std::string>{"show", "reward won page", "hide"};
    EXPECT_EQ(seen, expected);
  }
}

// Answers whatever the game shows, as a child would, with the mouse or with the keyboard
// alone: the start screen's "Play Game" (Enter), "56" for 7 x 8 (typed, then OK or Enter),
// Done on the reward page (Enter), the fourth reward (the arrows, then Enter), then Quit
// (Shift+Tab from the question card, then Space).
enum class By { Clicks, Keys };
void PrintTo(By by, std::ostream* out) { *out << (by == By::Keys ? "keys" : "clicks"); }

class Player : public QObject {
 public:
  Player(CGameDlg& game, By by) : game_(game), by_(by) {
    connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
    timer_.start(30);
  }
  std::vector<std::string> seen;

 private:
  void Step() {
    QWidget* top = QApplication::activeModalWidget();
    if (!top || !top->isActiveWindow()) return;  // keys go to the active window only
    const bool keys = by_ == By::Keys;
    if (auto* won = qobject_cast<CRewardWonDlg*>(top)) {
      seen.push_back("won");
      if (keys) {
        PressKey(won, Qt::Key_Return);
      } else {
        QTest::mouseClick(won->doneButton(), Qt::LeftButton);
      }
    } else if (auto* choice = qobject_cast<CRewardChoiceDlg*>(top)) {
      seen.push_back("choice");
      if (keys) {
        // From the first reward: down, right, up, right, right reaches the fourth.
        for (int key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right})
          PressKey(choice, key);
        if (!choice->choiceButton(3)->showsFocusFrame()) seen.push_back("no focus frame");
        PressKey(choice, Qt::Key_Return);
      } else {
        QTest::mouseClick(choice->choiceButton(3), Qt::LeftButton);
      }
    } else if (top == &game_) {
      PlayOn();
    } else if (auto* dialog = qobject_cast<QDialog*>(top)) {
      for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        if (b->text().contains(QStringLiteral("Play"))) {
          seen.push_back("start");
          if (keys) {
            PressKey(dialog, Qt::Key_Return);
          } else {
            b->click();
          }
          return;
        }
      }
      dialog->done(1);
    }
  }
  void PlayOn() {
    const RoundState& round = game_.roundFlow().state();
    if (!AwaitsAnswer(round.gameState)) return;
    const bool keys = by_ == By::Keys;
    if (!answered_) {
      if (round.gameState != StateTyping || round.currentCard != CardIndex(7, 8)) {
        seen.push_back("unexpected card");
        return;
      }
      answered_ = true;
      // The game covers the screen without a caption, and only Quit ends it: RunGame
      // returns Quit's 1, not the 0 that Escape or a close request would give.
      EXPECT_EQ(game_.windowTitle(), QStringLiteral("Quillbee"));
      EXPECT_EQ(game_.geometry(), QRect(0, 0, 1024, 768));
      EXPECT_TRUE(game_.windowFlags().testFlag(Qt::FramelessWindowHint));
      EXPECT_TRUE(game_.answerBox()->hasFocus());
      PressKey(&game_, Qt::Key_Escape);
      game_.close();
      EXPECT_TRUE(game_.isVisible());
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("56"));
      seen.push_back(round.gameState == StateTyping ? "typed" : "escape answered");
      if (keys) {
        PressKey(&game_, Qt::Key_Return);
      } else {
        QTest::mouseClick(game_.commandButton(ButtonOk), Qt::LeftButton);
      }
    } else if (!seen.empty() && seen.back() == "choice") {
      seen.push_back("quit");
      if (keys) {
        EXPECT_EQ(round.gameState, StateChoosing);  // a new fact: its four answers
        auto* card = static_cast<BitmapButton*>(game_.commandButton(ButtonQuestion));
        EXPECT_TRUE(card->hasFocus());
        EXPECT_FALSE(card->showsFocusFrame());  // the child has not tabbed yet
        PressKey(&game_, Qt::Key_Backtab, Qt::ShiftModifier);
        auto* quit = static_cast<BitmapButton*>(game_.commandButton(ButtonQuit));
        EXPECT_TRUE(quit->showsFocusFrame());
        PressKey(&game_, Qt::Key_Space);
      } else {
        QTest::mouseClick(game_.commandButton(ButtonQuit), Qt::LeftButton);
      }
    }
  }
  CGameDlg& game_;
  By by_;
  QTimer timer_;
  bool answered_ = false;
};

// A save that fails (a full disk, a folder that cannot be made again) is told to the parent
// on screen once, not at every answer, and the game goes on with its progress in memory.
TEST_F(GameWindow, ASaveThatFailsIsToldOnceAndTheGameGoesOn) {
  qbtest::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  std::ofstream(dir.file("notafolder")) << "a file where the folder was\n";
  {
    CGameDlg game;
    game.progress().KeepIn(dir.file("notafolder/Player.plr"));
    QStringList told;
    QTimer answerer;
    answerer.setInterval(5);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
      if (auto* message = qobject_cast<MessageDialog*>(QApplication::activeModalWidget())) {
        told << message->textLabel()->text();
        message->button(0)->click();
      }
    });
    answerer.start();
    for (int save = 0; save < 3; ++save) {
      game.progress().Save();
      game.progress().saver().WaitUntilWritten();
      // The report comes from the saver's thread as an event for this one.
      ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 10000));
    }
    // Every report was posted before its WaitUntilWritten returned: a second message, had
    // one been asked for, is shown by these.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(told, QStringList{QStringLiteral("The progress could not be saved: the disk may be "
                                               "full. The game goes on, and saves again after "
                                               "the next answer.")});
  }
}

// A child whose settings say spaced practice plays it in the real window: the reward is chosen
// at the first card, every card is answered (typed or chosen) and the next comes on, and the
// player file keeps its mastery and rounds for the rounds; the answers go to the log.
class SpacedChild : public QObject {
 public:
  explicit SpacedChild(CGameDlg& game) : game_(game) {
    connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
    timer_.start(30);
  }
  std::vector<std::string> seen;
  std::vector<int> cards;

 private:
  void Step() {
    QWidget* top = QApplication::activeModalWidget();
    if (!top || !top->isActiveWindow()) return;
    if (auto* choice = qobject_cast<CRewardChoiceDlg*>(top)) {
      seen.push_back("choice");
      QTest::mouseClick(choice->choiceButton(5), Qt::LeftButton);
    } else if (qobject_cast<CRewardWonDlg*>(top)) {
      seen.push_back("won");
      static_cast<QDialog*>(top)->accept();
    } else if (top == &game_) {
      const RoundState& round = game_.roundFlow().state();
      if (!AwaitsAnswer(round.gameState)) return;
      if (cards.size() == 6) {
        seen.push_back("quit");
        QTest::mouseClick(game_.commandButton(ButtonQuit), Qt::LeftButton);
        return;
      }
      cards.push_back(round.currentCard);
      if (round.gameState == StateTyping) {
        QTest::keyClicks(game_.answerBox(), QString::fromLatin1(game_.records().cards.cards[round.currentCard].answer));
        QTest::mouseClick(game_.commandButton(ButtonOk), Qt::LeftButton);
      } else {
        QTest::mouseClick(game_.commandButton(round.correctSlot), Qt::LeftButton);
      }
    } else if (auto* dialog = qobject_cast<QDialog*>(top)) {
      for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        if (b->text().contains(QStringLiteral("Play"))) {
          seen.push_back("start");
          b->click();
          return;
        }
      }
      dialog->done(1);
    }
  }
  CGameDlg& game_;
  QTimer timer_;
};

class SpacedPracticeWindow : public ::testing::Test {
 protected:
  void SetUp() override { SetScreenSizeForTesting(QSize(1024, 768)); }
  void TearDown() override { SetScreenSizeForTesting({}); }
};

TEST_F(SpacedPracticeWindow, IsPlayedWhenTheChildsSettingsSaySoAndLeavesTheRoundsAlone) {
  qbtest::TempDir dir;
  PlayerRecord before{};
  ASSERT_TRUE(qbtest::SetUpOneFactLeft(dir, before, "Ann"));
  PlayerSettings::ForPlayerFile(QString::fromStdString(dir.file("Player.plr"))).setPlan(PlanChoice::Spaced);
  GameSetup setup;
  setup.onlyFile = QStringLiteral("Player.plr");
  setup.companionServicePath.clear();
  CGameDlg game(std::move(setup));
  SpacedChild child(game);
  EXPECT_EQ(game.RunGame(), 1);

  EXPECT_NE(dynamic_cast<const SpacedPlan*>(&game.plan()), nullptr);
  EXPECT_EQ(child.seen, (std::vector<std::string>{"start", "choice", "quit"}));
  // The easy facts come first, each checked once: six different cards.
  ASSERT_EQ(child.cards.size(), 6u);
  EXPECT_EQ(child.cards.front(), CardIndex(0, 0));
  for (size_t i = 1; i < child.cards.size(); ++i) EXPECT_NE(child.cards[i], child.cards[i - 1]);
  EXPECT_EQ(PlayerSettings::ForPlayerFile(QString::fromStdString(dir.file("Player.plr"))).spacedReward(), 5);

  const std::vector<char> file = qbtest::ReadFileBytes(dir.file("Player.plr"));
  ASSERT_EQ(file.size(), PlayerRecordSize);
  PlayerRecord after{};
  std::memcpy(&after, file.data(), PlayerRecordSize);
  EXPECT_EQ(std::memcmp(after.mastery, before.mastery, sizeof after.mastery), 0);
  EXPECT_EQ(std::memcmp(after.rounds, before.rounds, sizeof after.rounds), 0);
  EXPECT_EQ(after.roundIndex, before.roundIndex);
  for (const int card : child.cards) EXPECT_EQ(after.timesCorrect[card], 1) << card;

  std::ifstream log(dir.file("answers.csv"));
  std::string line;
  int lines = 0;
  while (std::getline(log, line)) ++lines;
  EXPECT_EQ(lines, 1 + 6);  // the header and each card's counted answer
}

class WholeRound : public ::testing::TestWithParam<By> {
 protected:
  void SetUp() override { SetScreenSizeForTesting(QSize(1024, 768)); }
  void TearDown() override { SetScreenSizeForTesting({}); }
};

TEST_P(WholeRound, PlayedByClicksOrByKeysAloneEndsInTheRewardAndIsSaved) {
  qbtest::TempDir dir;
  PlayerRecord before{};
  ASSERT_TRUE(qbtest::SetUpOneFactLeft(dir, before, "Ann"));
  const std::string path = dir.file("Player.plr");

  GameSetup setup;
  setup.onlyFile = QStringLiteral("Player.plr");  // the working directory's, with no profiles
  setup.companionServicePath.clear();
  CGameDlg game(std::move(setup));
  Player child(game, GetParam());
  EXPECT_EQ(game.RunGame(), 1);

  EXPECT_EQ(child.seen,
            (std::vector<std::string>{"start", "typed", "won", "choice", "quit"}));
  const std::vector<char> file = qbtest::ReadFileBytes(path);
  ASSERT_EQ(file.size(), PlayerRecordSize);
  EXPECT_EQ(std::memcmp(file.data(), &game.records().player, PlayerRecordSize), 0);

  PlayerRecord after{};
  std::memcpy(&after, file.data(), PlayerRecordSize);
  const int32_t fact = CardIndex(7, 8);
  EXPECT_EQ(after.mastery[fact], 4);
  EXPECT_EQ(after.timesAsked[fact], 1);
  EXPECT_EQ(after.timesCorrect[fact], 1);
  EXPECT_STREQ(after.playerName, "Ann");
  EXPECT_EQ(after.roundIndex, 1);
  EXPECT_EQ(after.rounds[0].rewardId, 304);
  EXPECT_EQ(after.rounds[1].rewardId, 303);
  EXPECT_GT(after.rounds[1].factCount, 0);
  // Apart from what the round changed, the file is the one the game started with.
  PlayerRecord expected = before;
  expected.mastery[fact] = 4;
  expected.timesAsked[fact] = expected.timesCorrect[fact] = 1;
  expected.roundIndex = 1;
  expected.rounds[1] = after.rounds[1];
  for (int i = 0; i < after.rounds[1].factCount; ++i) {
    const int32_t k = after.rounds[1].facts[i];
    expected.mastery[k] = after.mastery[k];
    expected.timesAsked[k] = after.timesAsked[k];
    expected.timesCorrect[k] = after.timesCorrect[k];
  }
  EXPECT_EQ(std::memcmp(&expected, file.data(), PlayerRecordSize), 0);

  // The one counted answer is in the log beside the player file.
  std::ifstream log(dir.file("answers.csv"));
  std::string header, line, more;
  std::getline(log, header);
  std::getline(log, line);
  EXPECT_EQ(header, AnswerLogHeader);
  EXPECT_NE(line.find(",7,8,typed,right,"), std::string::npos) << line;
  EXPECT_FALSE(std::getline(log, more)) << more;
}

INSTANTIATE_TEST_SUITE_P(GameWindow, WholeRound, ::testing::Values(By::Clicks, By::Keys),
                         [](const ::testing::TestParamInfo<By>& info) {
                           return info.param == By::Keys ? "Keys" : "Clicks";
                         });

}  // namespace
