// Long play: a simulated child plays thousands of cards through the real window, quitting and restarting now and then, and the record keeps its rules after every card.
//
// QB_SOAK_CARDS sets how many cards (default 300; `make soak` plays 10,000) and
// QB_SOAK_SESSION how many cards a session lasts before the child quits and starts
// the game again (default 100). The memory after 50 cards and at the last card is
// printed, to show whether it stays flat over long play; QB_SOAK_TRACE_MEMORY prints it
// after every session too.
#include <malloc.h>
#include <unistd.h>

#include <QDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/SettingsStore.h"
#include "null/RecordRules.h"
#include "platform/Screen.h"
#include "tests/harden/ScriptedChild.h"
#include "tests/support/EnvInt.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"
#include "ui/GameDlg.h"

namespace {

using namespace qb;
using qbtest::EnvInt;

// What the process holds: its resident size, and of that the heap blocks in use. Freed
// heap blocks that the allocator keeps count in the first and not in the second.
struct Memory {
  long residentKiB = -1;
  long heapInUseKiB = -1;
};

long ResidentKiB() {
  long pages = 0, resident = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return -1;
  const int got = std::fscanf(f, "%ld %ld", &pages, &resident);
  std::fclose(f);
  return got == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

Memory MeasureMemory() {
  return {ResidentKiB(), static_cast<long>(mallinfo2().uordblks / 1024)};
}

int64_t Sum(const int32_t (&values)[FactSlots]) {
  int64_t sum = 0;
  for (int32_t v : values) sum += v;
  return sum;
}

uint32_t gClock = 1700000000;
uint32_t TickingClock() { return gClock++; }  // a new seed at every start, the same in every run

// The screen is given back in TearDown, however the case ends.
class Soak : public ::testing::Test {
 protected:
  void TearDown() override { SetScreenSizeForTesting({}); }
};

TEST_F(Soak, ASimulatedChildPlaysThroughTheRealWindowAndRestarts) {
  const int target = EnvInt("QB_SOAK_CARDS", 300);
  const int perSession = EnvInt("QB_SOAK_SESSION", 100);
  qbtest::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir.path().string())));
  setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
  SetScreenSizeForTesting(QSize(640, 480));

  // Not a first run; five rewards on offer.
  SettingsRecord settings{};
  SetDefaults(settings);
  for (int i = 0; i < RewardCount; ++i) settings.offerReward[i] = i % 2 == 0 && i < 10;
  ASSERT_TRUE(SaveSettings(SettingsStore::ForCurrentUser(), settings));

  int total = 0, sessions = 0, peeks = 0, answers = 0, rewardsWon = 0, choices = 0;
  Memory start, end;  // both measured while a window plays
  const std::string playerPath = dir.file("Player.plr");
  while (total < target && !HasFailure()) {
    // What the last session saved; the new game window must start from it.
    PlayerRecord saved{};
    ResetPlayerRecord(saved);
    const bool restart = ReadPlayerFile(playerPath, saved, PlayerRecordSize) == 0;

    GameSetup setup;
    setup.onlyFile = QStringLiteral("Player.plr");  // the working directory's, with no profiles
    setup.companionServicePath.clear();              // no companion, so no pauses
    setup.randomClock = &TickingClock;
    CGameDlg game(std::move(setup));
    game.gameTimer().setInterval(0);    // the timed states pass as fast as the loop turns
    qbtest::ScriptedChild child(game, {70, 5});
    bool checkedStart = false;
    child.onWaiting = [&] {
      if (!checkedStart && restart) {
        checkedStart = true;
        EXPECT_EQ(Sum(game.records().player.timesAsked), Sum(saved.timesAsked));
        EXPECT_EQ(Sum(game.records().player.timesCorrect), Sum(saved.timesCorrect));
        EXPECT_EQ(game.records().player.roundIndex, saved.roundIndex);
      }
      const std::string broken = BrokenPlayRule(game.records().player);
      if (!broken.empty()) {
        ADD_FAILURE() << "after " << total << " cards: " << broken;
        child.QuitSoon();
      }
    };
    child.onCard = [&] {
      ++total;
      if (total == 50) start = MeasureMemory();
      if (total == target) end = MeasureMemory();
      if (child.cards >= perSession || total >= target) child.QuitSoon();
    };
    EXPECT_EQ(game.RunGame(), 1);
    ++sessions;
    if (std::getenv("QB_SOAK_TRACE_MEMORY")) {
      const Memory now = MeasureMemory();
      std::printf("soak: session %d, %d cards, resident %ld KiB, heap in use %ld KiB\n", sessions,
                  total, now.residentKiB, now.heapInUseKiB);
    }
    peeks += child.peeks;
    answers += child.answers;
    rewardsWon += child.rewardsWon;
    choices += child.rewardChoices;

    // Quit saved exactly what the window held.
    const std::vector<char> file = qbtest::ReadFileBytes(playerPath);
    ASSERT_EQ(file.size(), PlayerRecordSize);
    EXPECT_EQ(std::memcmp(file.data(), &game.records().player, PlayerRecordSize), 0);
    EXPECT_EQ(BrokenPlayRule(game.records().player), "");
  }

  EXPECT_GE(total, target);
  EXPECT_GT(peeks, 0);
  EXPECT_GT(choices, 0);
  EXPECT_GE(sessions, target / perSession);
  std::printf("soak: %d cards, %d answers, %d peeks, %d rewards won, %d reward choices, %d sessions\n",
              total, answers, peeks, rewardsWon, choices, sessions);
  std::printf("soak: after 50 cards resident %ld KiB, heap in use %ld KiB\n", start.residentKiB,
              start.heapInUseKiB);
  std::printf("soak: at the last card resident %ld KiB, heap in use %ld KiB\n", end.residentKiB,
              end.heapInUseKiB);
  RecordProperty("cards", total);
  RecordProperty("residentStartKiB", static_cast<int>(start.residentKiB));
  RecordProperty("residentEndKiB", static_cast<int>(end.residentKiB));
}

}  // namespace
