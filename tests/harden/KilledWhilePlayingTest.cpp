// The real game, played by the simulated child, killed at random moments (SIGKILL, once SIGQUIT): each restart finds every counted answer but at most the one in flight, in a record that keeps its rules.
//
// QB_KILLS sets how many kills (default 20; `make soak` makes 200). Progress carries over
// from one kill to the next, as a child's does. The game says what it keeps (see
// quillbee-driven's "play"), so the test knows the answer in flight at each kill.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/PlayerRecord.h"
#include "core/Random.h"
#include "null/RecordRules.h"
#include "tests/harden/DrivenProcess.h"
#include "tests/support/EnvInt.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace {

using namespace qb;
using qbtest::EnvInt;
namespace fs = std::filesystem;

std::vector<char> FromHex(const std::string& hex) {
  std::vector<char> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

PlayerRecord RecordOf(const std::vector<char>& bytes) {
  PlayerRecord record{};
  std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
  return record;
}

int64_t Asked(const PlayerRecord& r) {
  int64_t sum = 0;
  for (int32_t v : r.timesAsked) sum += v;
  return sum;
}

// What one run of the game said: the record it read at start, and each record it handed
// to its saver, in turn.
struct Heard {
  std::vector<char> start;
  std::vector<std::vector<char>> kept;
};

// A line the kill cut short (a record is printed in more than one write) is left out: it
// is printed before the record is handed over, so that record never reached the saver.
Heard Parse(const std::string& text) {
  Heard run;
  std::istringstream lines(text.substr(0, text.rfind('\n') + 1));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("start ", 0) == 0) run.start = FromHex(line.substr(6));
    if (line.rfind("kept ", 0) == 0) run.kept.push_back(FromHex(line.substr(5)));
  }
  return run;
}

// Whether the process catches `sig` (its handler mask in /proc).
bool Catches(pid_t pid, int sig) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (sig - 1)) & 1;
  }
  return false;
}

TEST(KilledWhilePlaying, EachRestartHasEveryCountedAnswerButAtMostTheOneInFlight) {
  const int kills = EnvInt("QB_KILLS", 20);
  constexpr int LatestKillMs = 250;  // after the game first keeps its progress
  qbtest::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  ASSERT_TRUE(qbtest::SaveSettingsOfAnEarlierRun(dir.path()));
  // The first round one fact short of done, so that even a short run sees it credited
  // and the next one chosen.
  PlayerRecord nearlyDone{};
  ResetPlayerRecord(nearlyDone);
  std::strcpy(nearlyDone.playerName, "player");
  nearlyDone.rounds[0].factCount = RoundFactLimit;
  nearlyDone.rounds[0].rewardId = 302;
  for (int i = 0; i < RoundFactLimit; ++i) {
    nearlyDone.rounds[0].facts[i] = 2 * i;
    nearlyDone.mastery[2 * i] = i + 1 < RoundFactLimit ? MasteryMastered : MasteryTyped;
    nearlyDone.timesAsked[2 * i] = nearlyDone.timesCorrect[2 * i] = 3;
  }
  ASSERT_EQ(BrokenPlayRule(nearlyDone), "");
  const std::string playerPath = dir.file("Player.plr");
  ASSERT_EQ(WritePlayerFile(playerPath, nearlyDone, PlayerRecordSize, true), 0);
  Random random = Random::Seeded(20261218);

  std::vector<char> before = qbtest::ReadFileBytes(playerPath);  // what the last kill left
  std::set<int> killedAtTheChoiceOf;  // rounds (by roundIndex) a kill ended at their reward choice
  int inFlightLost = 0, leftovers = 0;
  for (int k = 0; k < kills && !HasFatalFailure(); ++k) {
    SCOPED_TRACE("kill " + std::to_string(k));
    const int sig = k == kills / 2 ? SIGQUIT : SIGKILL;
    const qbtest::DrivenProcess game = qbtest::StartDriven(dir.path(), "play", 0);
    ASSERT_GT(game.pid, 0);
    // A random moment of play, or while the reward choice is open: once for each round,
    // whose credit the next start must then make again, once.
    const int roundAtStart = RecordOf(before).roundIndex;
    const bool stopAtAChoice = killedAtTheChoiceOf.count(roundAtStart) == 0;
    bool atAChoice = false;
    auto choiceUp = [&](const std::string& s) {
      atAChoice = stopAtAChoice && s.find("\nchoice\n") != std::string::npos;
      return atAChoice;
    };
    std::string said;
    qbtest::Listen(game.out, said, 30000, [&](const std::string& s) {
      const std::size_t kept = s.find("\nkept ");
      return choiceUp(s) || (kept != std::string::npos && s.find('\n', kept + 1) != std::string::npos);
    });
    if (!atAChoice) qbtest::Listen(game.out, said, random.Below(LatestKillMs), choiceUp);
    if (atAChoice) killedAtTheChoiceOf.insert(roundAtStart);
    if (sig == SIGQUIT) {
      EXPECT_FALSE(Catches(game.pid, SIGQUIT)) << "SIGQUIT keeps its default action";
    }
    ASSERT_EQ(kill(game.pid, sig), 0);
    const int status = qbtest::WaitForEnd(game.pid, std::chrono::seconds(30));
    // The rest of what it said, to the end of its output (bounded, should anything else
    // hold the pipe open).
    for (int s = 0; s < 10 && qbtest::Listen(game.out, said, 1000, [](const std::string&) { return false; }); ++s) {}
    close(game.out);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), sig);

    const Heard run = Parse(said);
    ASSERT_EQ(run.start.size(), PlayerRecordSize) << said.substr(0, 200);
    ASSERT_TRUE(atAChoice || !run.kept.empty()) << "killed before the game got going";
    // The restart read back exactly what the last kill left.
    ASSERT_EQ(run.start, before);
    // Every counted answer was kept as it came: each record kept has at most one answer
    // more than the one before it, and something new.
    const std::vector<char>* previous = &run.start;
    for (const std::vector<char>& kept : run.kept) {
      ASSERT_EQ(kept.size(), PlayerRecordSize);
      const int64_t more = Asked(RecordOf(kept)) - Asked(RecordOf(*previous));
      ASSERT_TRUE(more == 0 || more == 1) << more << " answers in one keeping";
      ASSERT_NE(kept, *previous) << "a keeping with nothing new";
      previous = &kept;
    }

    // The file is the last record kept, or, when the kill came while it was being
    // written, the one before it: only the answer in flight is lost.
    const std::vector<char> file = qbtest::ReadFileBytes(playerPath);
    const std::size_t n = run.kept.size();
    const std::vector<char>& last = n > 0 ? run.kept[n - 1] : run.start;
    const std::vector<char>& beforeLast = n > 1 ? run.kept[n - 2] : run.start;
    ASSERT_TRUE(file == last || file == beforeLast)
        << "the file holds " << Asked(RecordOf(file)) << " answers; the last record kept "
        << Asked(RecordOf(last)) << ", the one before it " << Asked(RecordOf(beforeLast));
    inFlightLost += file != last;
    const PlayerRecord record = RecordOf(file);
    EXPECT_EQ(BrokenPlayRule(record), "");
    EXPECT_GE(record.roundIndex, RecordOf(before).roundIndex);
    EXPECT_GE(Asked(record), Asked(RecordOf(before)));
    before = file;

    // A kill inside a save leaves its temporary file; it never takes the file's place.
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      if (entry.path().filename().string().rfind(".Player.plr.", 0) == 0) {
        fs::remove(entry.path());
        ++leftovers;
      }
    }
  }
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_NE(entry.path().filename().string().rfind("core", 0), 0u) << "a core file was left";

  const PlayerRecord final = RecordOf(before);
  EXPECT_GE(final.roundIndex, 1) << "the first round was never credited";
  std::printf("%d kills: %lld answers kept, %d rounds credited, %d kills lost the answer in flight, "
              "%d came with the reward choice open, %d left a temporary file\n",
              kills, static_cast<long long>(Asked(final)), final.roundIndex, inFlightLost,
              static_cast<int>(killedAtTheChoiceOf.size()), leftovers);
  RecordProperty("answersKept", static_cast<int>(Asked(final)));
  RecordProperty("inFlightLost", inFlightLost);
}

}  // namespace
