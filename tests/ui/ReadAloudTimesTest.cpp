// The real game with its real companion and the questions read aloud: an answer given while the bee still reads is timed from the moment the card could be answered.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/AnswerLog.h"
#include "core/PlayerRecord.h"
#include "platform/BitmapButton.h"
#include "platform/ProgramSettings.h"
#include "platform/Screen.h"
#include "tests/support/Desktop.h"
#include "tests/support/TempDir.h"
#include "tests/ui/OneFactRound.h"
#include "ui/GameDlg.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/RewardWonDlg.h"
#include "ui/StartScreenDlg.h"

namespace {

using namespace qb;

// A child who starts the game, answers the first card right while its question is still
// being read, and ends the game at the next card. `answeredAfterMs` is how long after the
// child first saw the card answerable the answer was given: a lower bound of its time.
class QuickChild : public QObject {
 public:
  explicit QuickChild(CGameDlg& game) : game_(game) {
    connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
    timer_.start(10);
  }
  std::optional<int64_t> answeredAfterMs;
  bool answeredWhileRead = false;

 private:
  void Step() {
    QWidget* top = QApplication::activeModalWidget();
    if (!top || qbtest::PassRoundPage(top)) return;
    if (top == &game_ && AwaitsAnswer(game_.roundFlow().state().gameState)) {
      if (answeredAfterMs) {
        timer_.stop();
        game_.done(1);
        return;
      }
      if (!sinceAnswerable_.isValid()) sinceAnswerable_.start();
      // Well past any reflex, and while the bee still reads the question.
      if (sinceAnswerable_.elapsed() < 400) return;
      answeredWhileRead = game_.roundFlow().questionBeingRead();
      answeredAfterMs = sinceAnswerable_.elapsed();
      const RoundState& s = game_.roundFlow().state();
      if (s.gameState == StateTyping) {
        game_.answerBox()->setText(QStringLiteral("56"));
        game_.commandButton(ButtonOk)->click();
      } else {
        game_.commandButton(s.correctSlot)->click();
      }
    }
  }

  CGameDlg& game_;
  QTimer timer_;
  QElapsedTimer sinceAnswerable_;
};

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Each case is a real game of its own: one run of the game per process.
struct Case {
  const char* name;
  int32_t mastery;  // 2: four choices; 3: typed
  AnswerMode mode;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ReadAloudTimes : public ::testing::TestWithParam<Case> {};

TEST_P(ReadAloudTimes, AnAnswerWhileTheQuestionIsReadIsTimedFromWhenTheCardCouldBeAnswered) {
  if (const char* why = qbtest::DesktopMissing()) GTEST_SKIP() << why;
  const Case& c = GetParam();
  SetScreenSizeForTesting(QSize(1024, 768));
  qbtest::TempDir dir;
  PlayerRecord record{};
  ASSERT_TRUE(qbtest::SetUpOneFactLeft(dir, record, "", 0));
  record.mastery[CardIndex(7, 8)] = c.mastery;
  ASSERT_EQ(WritePlayerFile(dir.file("Player.plr"), record, PlayerRecordSize, true), 0);
  ProgramSettings::ForCurrentUser().setReadQuestionsAloud(true);

  GameSetup setup;
  setup.onlyFile = QStringLiteral("Player.plr");
  setup.companionServicePath = std::string(std::getenv("QB_BIN_DIR")) + "/quillbee-companion";
  CGameDlg game(std::move(setup));
  QuickChild child(game);
  game.RunGame();
  game.progress().saver().WaitUntilWritten();
  SetScreenSizeForTesting({});
  ASSERT_TRUE(child.answeredAfterMs) << "the card was never answered";
  EXPECT_TRUE(child.answeredWhileRead) << "the reading was over before the answer";

  const std::vector<std::string> lines = Lines(dir.file("answers.csv"));
  ASSERT_EQ(lines.size(), 2u);
  const std::optional<AnswerRecord> answer = ParseAnswerLine(lines[1]);
  ASSERT_TRUE(answer) << lines[1];
  EXPECT_EQ(answer->mode, c.mode);
  EXPECT_TRUE(answer->right);
  // Two readings of the steady clock in whole milliseconds each lose under one.
  EXPECT_GE(answer->responseMs, *child.answeredAfterMs - 1) << lines[1];
  EXPECT_LT(answer->responseMs, *child.answeredAfterMs + 5000) << lines[1];
}

INSTANTIATE_TEST_SUITE_P(Cards, ReadAloudTimes,
                         ::testing::Values(Case{"Choices", 2, AnswerMode::Choice},
                                           Case{"Typed", 3, AnswerMode::Typed}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
