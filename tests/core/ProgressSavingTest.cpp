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

// Kept while the round dialogs are open, a won round is saved credited: on its reward won
// page (the index not yet moved on) as at the reward choice (moved on, the block empty).
TEST_F(ProgressSavingTest, AWonRoundIsSavedCreditedWhileTheRoundDialogsAreOpen) {
  player.roundIndex = 1;
  player.rounds[1].factCount = 25;
  for (int i = 0; i < 25; ++i) {
    player.rounds[1].facts[i] = 25 + i;
    player.mastery[25 + i] = MasteryMastered;
  }
  progress.KeepIn(path);
  struct Step {
    GameState state;
    int roundIndexPlayed, roundIndexSaved;
  };
  for (const Step step : {Step{StateStartingRound, 1, 2}, Step{StateStartingRound, 2, 2},
                          Step{StateChoosing, 1, 1}}) {
    gameState = step.state;
    player.roundIndex = step.roundIndexPlayed;
    progress.RoundChanged();
    PlayerRecord expected = player;
    expected.roundIndex = step.roundIndexSaved;
    EXPECT_EQ(Saved(), qbtest::BytesOf(expected)) << step.state << " " << step.roundIndexPlayed;
    EXPECT_EQ(told.back().roundIndex, step.roundIndexSaved);
    EXPECT_EQ(player.roundIndex, step.roundIndexPlayed);  // the record played is left as it is
  }
}

}  // namespace
