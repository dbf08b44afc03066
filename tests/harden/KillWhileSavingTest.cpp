// A process killed (SIGKILL) at random moments while it saves leaves each file whole: the old bytes or the new ones.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/PlayerRecord.h"
#include "core/Random.h"
#include "core/SettingsRecord.h"
#include "core/SettingsStore.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace {

using namespace qb;

// Two records that differ in every 4-byte word, so any mix of the two shows.
PlayerRecord PatternRecord(int32_t base) {
  PlayerRecord p;
  auto* words = reinterpret_cast<int32_t*>(&p);
  for (size_t i = 0; i < sizeof p / 4; ++i) words[i] = base + static_cast<int32_t>(i);
  return p;
}

SettingsRecord PatternSettings(char fill) {
  SettingsRecord s;
  std::memset(&s, fill, sizeof s);
  return s;
}

// Saves as the game's shutdown does, player file then settings, alternating between
// the two versions, until it is killed. Bounded, in case the test itself dies first.
[[noreturn]] void SaveForever(const std::string& playerPath, const SettingsStore& store,
                              const PlayerRecord (&players)[2], const SettingsRecord (&settings)[2]) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (int n = 1; std::chrono::steady_clock::now() < deadline; ++n) {
    WritePlayerFile(playerPath, players[n % 2], PlayerRecordSize, true);
    SaveSettings(store, settings[n % 2]);
  }
  _exit(0);
}

TEST(KillWhileSaving, EveryKillLeavesTheOldOrTheNewFileByteForByte) {
  qbtest::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const std::string playerPath = dir.file("Player.plr");
  const SettingsStore store(dir.file("config/Software/Dorvane/Quillbee/Version 2.0"));
  const PlayerRecord players[2] = {PatternRecord(0x01000000), PatternRecord(0x02000000)};
  const SettingsRecord settings[2] = {PatternSettings('a'), PatternSettings('b')};
  const std::vector<char> playerBytes[2] = {qbtest::BytesOf(players[0]), qbtest::BytesOf(players[1])};
  const std::vector<char> settingsBytes[2] = {qbtest::BytesOf(settings[0]), qbtest::BytesOf(settings[1])};
  ASSERT_EQ(WritePlayerFile(playerPath, players[0], PlayerRecordSize, true), 0);
  ASSERT_TRUE(SaveSettings(store, settings[0]));

  constexpr int Kills = 400;
  constexpr int LatestKillMicroseconds = 20000;
  Random random = Random::Seeded(20240611);
  int seen[2] = {0, 0};
  int leftovers = 0;
  for (int kill = 0; kill < Kills; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(playerPath, store, players, settings);
    usleep(static_cast<useconds_t>(random.Below(LatestKillMicroseconds)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended before it was killed";

    const std::vector<char> player = qbtest::ReadFileBytes(playerPath);
    const bool oldPlayer = player == playerBytes[0];
    ASSERT_TRUE(oldPlayer || player == playerBytes[1])
        << "kill " << kill << ": a player file of " << player.size() << " bytes that is neither";
    const std::vector<char> value = qbtest::ReadFileBytes(store.valuePath());
    ASSERT_TRUE(value == settingsBytes[0] || value == settingsBytes[1])
        << "kill " << kill << ": a settings value of " << value.size() << " bytes that is neither";
    ++seen[oldPlayer ? 0 : 1];

    // A kill between creating the temporary file and renaming it leaves the temporary
    // file behind; it never takes the real file's place.
    for (const auto& folder : {dir.path(), std::filesystem::path(store.keyDirectory())}) {
      for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(".Player.plr.", 0) == 0 || name.rfind(".installdata.", 0) == 0) {
          std::filesystem::remove(entry.path());
          ++leftovers;
        }
      }
    }
  }
  // The kills landed on both sides of the renames.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  RecordProperty("old", seen[0]);
  RecordProperty("new", seen[1]);
  RecordProperty("leftoverTemporaryFiles", leftovers);
}

}  // namespace
