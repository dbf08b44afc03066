// The real game window times its cards and writes the answer log beside the player file.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Screen.h"
#include "tests/support/TempDir.h"
#include "tests/ui/OneFactRound.h"
#include "ui/GameDlg.h"

namespace {

using namespace qb;

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

GameSetup WithoutTipDialog() {
  GameSetup setup;
  setup.runTip = [](const char*) {};
  return setup;
}

// The game window on a 1024 x 768 screen with its buttons, its player file in a
// folder of the test's own, every card 6 x 7 (which has a tip) and no tip dialog.
struct WindowOnFolder {
  qbtest::TempDir dir;
  CGameDlg game{WithoutTipDialog()};
  std::string log;
  explicit WindowOnFolder(int32_t mastery) {
    qbtest::RoundOfOneFact(game, mastery, CardIndex(6, 7));
    game.progress().KeepIn(dir.file("Player.plr"));
    log = dir.file("answers.csv");
    game.show();
  }
  const RoundState& state() { return game.roundFlow().state(); }
  void Click(int button) { QTest::mouseClick(game.commandButton(button), Qt::LeftButton); }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) game.roundFlow().OnTick();
  }
};

class AnswerTimes : public ::testing::Test {
 protected:
  AnswerTimes() { SetScreenSizeForTesting(QSize(1024, 768)); }
  ~AnswerTimes() override { SetScreenSizeForTesting({}); }
};

TEST_F(AnswerTimes, OneLinePerCountedAnswerNoneForTheSecondAnswerOrAPeek) {
  WindowOnFolder w(2);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.game));
  w.game.roundFlow().ShowNextCard();
  ASSERT_EQ(w.state().gameState, StateChoosing);
  QTest::qWait(300);
  w.Click((w.state().correctSlot + 1) % AnswerChoiceCount);  // wrong: counted
  w.Ticks(TimedStateTicks);
  ASSERT_EQ(w.state().gameState, StateChoosing);
  w.Click(w.state().correctSlot);  // the card again: not counted
  w.Ticks(TimedStateTicks);        // the celebration ends in the next card, 6 x 7 again,
  ASSERT_EQ(w.state().gameState, StateShowingAnswer);  // shown whole: it was just missed
  w.Ticks(TimedStateTicks);
  ASSERT_EQ(w.state().gameState, StateChoosing);
  w.Click(ButtonQuestion);  // a peek
  w.Ticks(TimedStateTicks);
  w.Click(w.state().correctSlot);  // after the peek: not counted

  w.game.progress().saver().WaitUntilWritten();  // the saver thread appends the lines
  const std::vector<std::string> lines = Lines(w.log);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], AnswerLogHeader);
  const std::optional<AnswerRecord> answer = ParseAnswerLine(lines[1]);
  ASSERT_TRUE(answer) << lines[1];
  EXPECT_EQ(answer->a, 6);
  EXPECT_EQ(answer->b, 7);
  EXPECT_EQ(answer->mode, AnswerMode::Choice);
  EXPECT_FALSE(answer->right);
  EXPECT_GE(answer->responseMs, 300);
  EXPECT_LT(answer->responseMs, 60000);
  EXPECT_EQ(w.game.records().player.timesAsked[CardIndex(6, 7)], 1);
}

TEST_F(AnswerTimes, TypedAnswerIsLoggedAsTyped) {
  WindowOnFolder w(3);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.game));
  w.game.roundFlow().ShowNextCard();
  ASSERT_EQ(w.state().gameState, StateTyping);
  QTest::keyClicks(w.game.answerBox(), QStringLiteral("42"));
  w.Click(ButtonOk);
  w.game.progress().saver().WaitUntilWritten();
  const std::vector<std::string> lines = Lines(w.log);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find(",6,7,typed,right,"), std::string::npos) << lines[1];
}

TEST_F(AnswerTimes, TimerStandsWhileAnotherWindowHasTheFocusOrTheCompanionPauses) {
  WindowOnFolder w(2);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.game));
  w.game.roundFlow().ShowNextCard();
  const AnswerTimer& timer = w.game.roundFlow().answerTimer();
  EXPECT_TRUE(timer.running());

  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_FALSE(timer.running());
  w.game.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.game));
  EXPECT_TRUE(timer.running());

  bool ranDuringPause = true;
  QTimer::singleShot(100, [&] { ranDuringPause = timer.running(); });
  w.game.PauseGame(300);
  EXPECT_FALSE(ranDuringPause);
  EXPECT_TRUE(timer.running());
}

TEST_F(AnswerTimes, AnUnwritableLogLeavesTheGameAsItWas) {
  WindowOnFolder w(2);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.game));
  std::filesystem::create_directory(w.log);  // a folder where the log belongs
  w.game.roundFlow().ShowNextCard();
  w.Click(w.state().correctSlot);
  EXPECT_EQ(w.state().gameState, StateCelebrating);
  EXPECT_EQ(w.game.records().player.timesCorrect[CardIndex(6, 7)], 1);
  w.game.progress().saver().WaitUntilWritten();
  EXPECT_TRUE(std::filesystem::is_directory(w.log));
}

}  // namespace
