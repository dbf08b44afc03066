// The running game ended by a signal, the session's end or exit() after some answers: the answers are saved, the music files gone.
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/AnswerLog.h"
#include "core/CardTable.h"
#include "core/PlayerRecord.h"
#include "core/SettingsStore.h"
#include "tests/harden/DrivenProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FolderNames.h"
#include "tests/support/TempDir.h"

namespace {

using namespace qb;
namespace fs = std::filesystem;

constexpr int Cards = 6;

qbtest::DrivenProcess Start(const fs::path& dir, const char* mode) {
  return qbtest::StartDriven(dir, mode, Cards);
}

using qbtest::WaitForEnd;
using qbtest::WaitForOutput;

struct Case {
  const char* name;
  const char* mode;
  std::vector<int> signals;  // sent one right after the other
  bool bySignal;             // ends by a signal's own default action
  int exitCode;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class EndedFromOutside : public testing::TestWithParam<Case> {};

TEST_P(EndedFromOutside, SavesTheAnswersAndRemovesTheMusicFiles) {
  const Case& c = GetParam();
  qbtest::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  SettingsRecord settings{};
  SetDefaults(settings);
  std::strcpy(settings.rewardDescription[2], "a story at bedtime");
  ASSERT_TRUE(qbtest::SaveSettingsOfAnEarlierRun(dir.path(), settings));

  qbtest::DrivenProcess game = Start(dir.path(), c.mode);
  ASSERT_GT(game.pid, 0);
  const std::string said = WaitForOutput(game.out, "ready", std::chrono::seconds(60));
  ASSERT_NE(said.find("ready"), std::string::npos) << said;
  for (int sig : c.signals) kill(game.pid, sig);
  const int status = WaitForEnd(game.pid, std::chrono::seconds(30));
  close(game.out);
  ASSERT_NE(status, -1) << "the game did not end";
  if (c.bySignal) {
    // Signals pending together arrive lowest number first: any one of them may end it.
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_NE(std::find(c.signals.begin(), c.signals.end(), WTERMSIG(status)), c.signals.end())
        << WTERMSIG(status);
  } else {
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
  }

  // The record the game held when it was ended, byte for byte, with every answer in it.
  const std::vector<char> expected = qbtest::ReadFileBytes(dir.file("expected.plr"));
  ASSERT_EQ(expected.size(), PlayerRecordSize);
  const std::vector<char> saved = qbtest::ReadFileBytes(dir.file("Player.plr"));
  EXPECT_EQ(saved, expected);
  PlayerRecord record{};
  std::memcpy(&record, expected.data(), PlayerRecordSize);
  int correct = 0;
  for (int k = 0; k < FactSlots; ++k) correct += record.timesCorrect[k];
  EXPECT_GE(correct, 1);
  EXPECT_STREQ(record.playerName, "player");
  // Every counted answer is in the log beside it, one whole line each.
  const AnswerLog log = ReadAnswerLog(dir.file("answers.csv"));
  int asked = 0;
  for (int k = 0; k < FactSlots; ++k) asked += record.timesAsked[k];
  EXPECT_EQ(static_cast<int>(log.records.size()), asked);
  EXPECT_EQ(log.skippedLines, 0);

  // The settings were saved too (as they were), and no music file stays behind.
  const std::vector<char> value =
      qbtest::ReadFileBytes(SettingsStore::ForCurrentUser().valuePath());
  ASSERT_EQ(value.size(), SettingsRecordSize);
  EXPECT_EQ(std::memcmp(value.data(), &settings, SettingsRecordSize), 0);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (name != "Player.plr" && name != "expected.plr" && name != "config" && name != "answers.csv")
      left.push_back(name);
  }
  EXPECT_EQ(left, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndedFromOutside,
    testing::Values(Case{"SIGTERM", "wait", {SIGTERM}, true, 0},
                    Case{"SIGHUP", "wait", {SIGHUP}, true, 0},
                    Case{"SIGINT", "wait", {SIGINT}, true, 0},
                    Case{"SignalsInABurst", "wait", {SIGTERM, SIGTERM, SIGHUP, SIGINT, SIGTERM}, true, 0},
                    Case{"SessionEnd", "session", {}, false, 0},
                    Case{"ExitFromALibrary", "exit", {}, false, 3}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// SIGTERM always wins: with the UI thread stuck where it cannot see the signal's pipe, the
// watchdog ends the program by the signal itself, and the files saved before stay whole.
TEST(EndedFromOutside, AGameStuckOnItsUIThreadStillEndsBySigterm) {
  qbtest::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  ASSERT_TRUE(qbtest::SaveSettingsOfAnEarlierRun(dir.path()));
  qbtest::DrivenProcess game = Start(dir.path(), "stuck");
  ASSERT_GT(game.pid, 0);
  const std::string said = WaitForOutput(game.out, "ready", std::chrono::seconds(60));
  ASSERT_NE(said.find("ready"), std::string::npos) << said;
  auto asked = [&] {
    PlayerRecord saved{};
    if (ReadPlayerFile(dir.file("Player.plr"), saved, PlayerRecordSize) != 0) return -1;
    int count = 0;
    for (int k = 0; k < FactSlots; ++k) count += saved.timesAsked[k];
    return count;
  };
  // The saver thread has the play's answers on disk (a loaded machine may take a while).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (asked() < Cards - 1 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const int before = asked();
  ASSERT_GE(before, Cards - 1);
  kill(game.pid, SIGTERM);
  const int status = WaitForEnd(game.pid, std::chrono::seconds(30));
  close(game.out);
  ASSERT_NE(status, -1) << "the stuck game outlived SIGTERM";
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  // What was saved before is there, in a whole record.
  EXPECT_GE(asked(), before);
}

// Ended while the reward choice after the first round is open: the round's credit is on disk
// already, so the next start shows the reward choice again but not the reward won page, and
// the new round gets the next block: credited once.
TEST(EndedFromOutsideDuringTheRoundDialogs, TheFinishedRoundIsCreditedOnceAfterTheRestart) {
  qbtest::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  ASSERT_TRUE(qbtest::SaveSettingsOfAnEarlierRun(dir.path()));

  qbtest::DrivenProcess first = Start(dir.path(), "choice");
  ASSERT_GT(first.pid, 0);
  const std::string said = WaitForOutput(first.out, "ready", std::chrono::seconds(90));
  ASSERT_NE(said.find("ready"), std::string::npos) << said;
  kill(first.pid, SIGTERM);
  ASSERT_NE(WaitForEnd(first.pid, std::chrono::seconds(30)), -1);
  close(first.out);

  // Saved as it was held: the first round credited, the next block empty until the choice.
  PlayerRecord held{}, saved{};
  ASSERT_EQ(qbtest::ReadFileBytes(dir.file("expected.plr")).size(), PlayerRecordSize);
  ASSERT_EQ(ReadPlayerFile(dir.file("expected.plr"), held, PlayerRecordSize), 0);
  ASSERT_EQ(ReadPlayerFile(dir.file("Player.plr"), saved, PlayerRecordSize), 0);
  EXPECT_EQ(held.roundIndex, 1);
  EXPECT_EQ(saved.rounds[0].factCount, 25);
  EXPECT_EQ(saved.rounds[1].factCount, 0);
  EXPECT_EQ(std::memcmp(&held, &saved, sizeof saved), 0);

  qbtest::DrivenProcess second = Start(dir.path(), "wait");
  ASSERT_GT(second.pid, 0);
  const std::string again = WaitForOutput(second.out, "ready", std::chrono::seconds(60));
  kill(second.pid, SIGTERM);
  ASSERT_NE(WaitForEnd(second.pid, std::chrono::seconds(30)), -1);
  close(second.out);
  EXPECT_NE(again.find(" 0 won"), std::string::npos) << again;

  PlayerRecord after{};
  ASSERT_EQ(ReadPlayerFile(dir.file("Player.plr"), after, PlayerRecordSize), 0);
  EXPECT_EQ(after.roundIndex, 1);
  EXPECT_EQ(std::memcmp(&after.rounds[0], &saved.rounds[0], sizeof(RoundBlock)), 0);
  EXPECT_EQ(after.rounds[1].factCount, 25);
  EXPECT_EQ(after.rounds[2].factCount, 0);
}

}  // namespace

namespace {

// The game started in `folder`, played until it is ready and ended by SIGTERM; `whileRunning`
// looks at the folder before the end. The exit status, or -1 when it never got ready (it
// is killed then) or did not end.
template <typename Look>
int PlayAndEnd(const fs::path& folder, Look whileRunning) {
  qbtest::DrivenProcess game = Start(folder, "wait");
  if (game.pid <= 0) return -1;
  const std::string said = WaitForOutput(game.out, "ready", std::chrono::seconds(60));
  const bool ready = said.find("ready") != std::string::npos;
  EXPECT_TRUE(ready) << "the game never got going: " << said;
  if (ready) whileRunning();
  kill(game.pid, ready ? SIGTERM : SIGKILL);
  const int status = WaitForEnd(game.pid, std::chrono::seconds(30));
  close(game.out);
  return ready ? status : -1;
}

// Folders nested until one ends at exactly 1024 characters, and the game started in one
// inside it: cut to 1024 characters, its path would name the outer folder, which exists.
TEST(StartedInAnOddFolder, AWorkingFolderLongerThan1024CharactersIsTakenWhole) {
  qbtest::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  fs::path outer = dir.path();
  while (outer.string().size() < 1024) {
    const std::size_t room = 1024 - outer.string().size() - 1;
    outer /= std::string(room > 220 ? 200 : room, 'd');
  }
  ASSERT_EQ(outer.string().size(), 1024u);
  const fs::path folder = outer / std::string(100, 'e');
  fs::create_directories(folder);
  ASSERT_TRUE(qbtest::SaveSettingsOfAnEarlierRun(folder));

  PlayerRecord earlier{};
  ResetPlayerRecord(earlier);
  std::strcpy(earlier.playerName, "Ann");
  const int32_t fact = CardIndex(9, 9);
  earlier.mastery[fact] = 4;
  earlier.timesAsked[fact] = 40;
  earlier.timesCorrect[fact] = 30;
  ASSERT_EQ(WritePlayerFile((folder / "Player.plr").string(), earlier, PlayerRecordSize, true), 0);

  bool songsThere = false;
  const int status = PlayAndEnd(folder, [&] { songsThere = fs::is_regular_file(folder / "TEMP1.MID"); });
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_TRUE(songsThere) << "the songs are written where the game was started";

  // The game played on from the saved player, and saved it back to the same file.
  const std::vector<char> held = qbtest::ReadFileBytes((folder / "expected.plr").string());
  ASSERT_EQ(held.size(), PlayerRecordSize);
  EXPECT_EQ(qbtest::ReadFileBytes((folder / "Player.plr").string()), held);
  PlayerRecord record{};
  std::memcpy(&record, held.data(), PlayerRecordSize);
  EXPECT_STREQ(record.playerName, "Ann");
  EXPECT_GE(record.timesAsked[fact], 40);
  EXPECT_EQ(qbtest::SortedNames(outer), std::vector<std::string>{folder.filename().string()});
  EXPECT_EQ(qbtest::SortedNames(folder),
            (std::vector<std::string>{"Player.plr", "answers.csv", "config", "expected.plr"}));
}

// FIFOs where the player file, the settings value and a song file belong: a read or a
// write of any of them would wait for the other end for ever, before the first card.
TEST(StartedInAnOddFolder, FifosAtTheFilesNamesNeitherStopTheGameNorAreReplaced) {
  qbtest::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
  const std::string value = SettingsStore::ForCurrentUser().valuePath();
  fs::create_directories(fs::path(value).parent_path());
  const std::vector<fs::path> fifos = {dir.path() / "Player.plr", dir.path() / "TEMP2.MID", value};
  for (const fs::path& fifo : fifos) ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0) << fifo;

  const int status = PlayAndEnd(dir.path(), [] {});
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);

  for (const fs::path& fifo : fifos)
    EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo) << fifo;
  // The FIFO counted as no player file: a new player played.
  PlayerRecord held{};
  ASSERT_EQ(ReadPlayerFile(dir.file("expected.plr"), held, PlayerRecordSize), 0);
  EXPECT_STREQ(held.playerName, "player");
  // Neither the record nor the log is written: the log never runs ahead of the record.
  EXPECT_EQ(qbtest::SortedNames(dir.path()),
            (std::vector<std::string>{"Player.plr", "TEMP2.MID", "config", "expected.plr"}));
  EXPECT_EQ(qbtest::SortedNames(fs::path(value).parent_path()),
            std::vector<std::string>{"installdata"});
}

}  // namespace
