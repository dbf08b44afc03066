// The keeping of the progress during play: nothing before the player file is named or after the last save, a round start cut short saved as it stood, the answers beside the file.
#include "core/ProgressSaving.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace {

using namespace qb;

struct ProgressSavingTest : testing::Test {
  qbtest::TempDir dir;
  PlayerRecord player{};
  GameState gameState = StateChoosing;
  std::vector<PlayerRecord> told;
  ProgressSaving progress{player, [this] { return gameState; },
                          [this](const PlayerRecord& r) { told.push_back(r); }};
  std::string path = dir.file("Player.plr");

  std::vector<char> Saved() {
    progress.saver().WaitUntilWritten();
    return qbtest::ReadFileBytes(path);
  }
};

TEST_F(ProgressSavingTest, NothingIsKeptBeforeTheFileIsNamedNorAfterTheLastSave) {
  player.timesAsked[3] = 1;
  progress.AnswerCounted();
  progress.RecordAnswer(AnswerRecord{});
  EXPECT_EQ(progress.SaveLast(), 0);
  EXPECT_TRUE(Saved().empty());
  EXPECT_TRUE(told.empty());
  EXPECT_FALSE(std::filesystem::exists(dir.file("answers.csv")));

  progress.KeepIn(path);
  progress.RoundChanged();
  EXPECT_EQ(Saved(), qbtest::BytesOf(player));
  // An answer's line goes with the record that counts it, after it: never ahead of it.
  progress.RecordAnswer(AnswerRecord{});
  progress.saver().WaitUntilWritten();
  EXPECT_TRUE(ReadAnswerLog(AnswerLogPathFor(path)).records.empty());
  player.timesAsked[3] = 2;
  progress.AnswerCounted();
  EXPECT_EQ(Saved(), qbtest::BytesOf(player));
  EXPECT_EQ(ReadAnswerLog(AnswerLogPathFor(path)).records.size(), 1u);

  EXPECT_EQ(progress.SaveLast(), 0);
  const std::vector<char> last = qbtest::BytesOf(player);
  player.timesAsked[3] = 3;
  progress.AnswerCounted();
  progress.RecordAnswer(AnswerRecord{});
  EXPECT_EQ(Saved(), last);
  EXPECT_EQ(ReadAnswerLog(AnswerLogPathFor(path)).records.size(), 1u);
  EXPECT_EQ(told.size(), 2u);
  EXPECT_FALSE(progress.keeping());
}

// Kept while the reward choice is open, the finished round's credit is taken back.
TEST_F(ProgressSavingTest, ARoundStartCutShortIsSavedAsItStoodBefore) {
  player.roundIndex = 2;
  player.rounds[1].factCount = 25;
  progress.KeepIn(path);
  for (auto [state, roundIndex] : {std::pair{StateStartingRound, 1}, {StateChoosing, 2}}) {
    gameState = state;
    progress.AnswerCounted();
    PlayerRecord expected = player;
    expected.roundIndex = roundIndex;
    EXPECT_EQ(Saved(), qbtest::BytesOf(expected)) << state;
    EXPECT_EQ(told.back().roundIndex, roundIndex);
  }
  EXPECT_EQ(player.roundIndex, 2);  // the record played is left as it is
}

}  // namespace
