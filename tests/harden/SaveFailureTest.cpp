// The game window's shutdown saving on a full or read-only disk: that run's changes are lost, the old files stay whole.
//
// A full disk is the kernel's file-size limit (RLIMIT_FSIZE): a write past it is cut
// short and the next one fails, as on a disk that fills up mid-save. A read-only folder
// is one its user may not write to; as root, permissions do not stop writes, so root
// gives up its effective user id for the save.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/PlayerRecord.h"
#include "core/SettingsStore.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"
#include "ui/GameDlg.h"

namespace {

using namespace qb;
namespace fs = std::filesystem;

enum class Disk { Fine, Full, ReadOnly };

// Names in a folder other than the ones it is meant to hold (a temporary file left behind).
std::vector<std::string> Strays(const fs::path& folder, const std::string& keep) {
  std::vector<std::string> strays;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name != keep && name != "config") strays.push_back(name);
  }
  return strays;
}

// Runs `save` with the disk in the given state, and puts the disk back afterwards.
template <typename Save>
void WithDisk(Disk disk, const std::vector<fs::path>& folders, Save save) {
  if (disk == Disk::Full) {
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit full = old;
    full.rlim_cur = 512;  // room for the start of a file, not for a whole record
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    save();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
    signal(SIGXFSZ, oldHandler);
  } else if (disk == Disk::ReadOnly) {
    for (const fs::path& f : folders) ASSERT_EQ(chmod(f.c_str(), 0555), 0);
    const bool root = geteuid() == 0;
    if (root) {
      ASSERT_EQ(seteuid(65534), 0);  // nobody
    }
    save();
    if (root) {
      ASSERT_EQ(seteuid(0), 0);
    }
    for (const fs::path& f : folders) ASSERT_EQ(chmod(f.c_str(), 0755), 0);
  } else {
    save();
  }
}

TEST(ShutdownSave, AFullOrReadOnlyDiskLosesOnlyThisRunsChanges) {
  struct Case {
    const char* name;
    Disk disk;
  };
  const Case cases[] = {{"fine", Disk::Fine}, {"full", Disk::Full}, {"read-only", Disk::ReadOnly}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qbtest::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
    const SettingsStore store = SettingsStore::ForCurrentUser();
    const std::string playerPath = dir.file("Player.plr");

    // What the last run saved.
    PlayerRecord before{};
    ResetPlayerRecord(before);
    std::strcpy(before.playerName, "Ann");
    before.mastery[CardIndex(3, 4)] = 2;
    before.timesAsked[CardIndex(3, 4)] = 5;
    before.timesCorrect[CardIndex(3, 4)] = 3;
    before.rounds[0] = {1, {CardIndex(3, 4)}, 302};
    SettingsRecord settingsBefore{};
    SetDefaults(settingsBefore);
    ASSERT_EQ(WritePlayerFile(playerPath, before, PlayerRecordSize, true), 0);
    ASSERT_TRUE(SaveSettings(store, settingsBefore));
    for (const fs::path& f : {fs::path(store.keyDirectory()), fs::path(store.keyDirectory()).parent_path()})
      ASSERT_EQ(chmod(f.c_str(), 0755), 0);

    // This run's changes.
    CGameDlg game;
    game.playerFilePath = playerPath;
    game.player = before;
    game.player.mastery[CardIndex(3, 4)] = 3;
    game.player.timesAsked[CardIndex(3, 4)] = 6;
    game.player.timesCorrect[CardIndex(3, 4)] = 4;
    game.settings = settingsBefore;
    game.settings.offerReward[5] = 0;
    std::strcpy(game.settings.rewardDescription[0], "a trip to the zoo");

    WithDisk(c.disk, {dir.path(), fs::path(store.keyDirectory())}, [&] { game.OnDestroy(); });

    const bool saved = c.disk == Disk::Fine;
    EXPECT_EQ(qbtest::ReadFileBytes(playerPath), saved ? qbtest::BytesOf(game.player) : qbtest::BytesOf(before));
    EXPECT_EQ(qbtest::ReadFileBytes(store.valuePath()), saved ? qbtest::BytesOf(game.settings) : qbtest::BytesOf(settingsBefore));
    EXPECT_EQ(Strays(dir.path(), "Player.plr"), std::vector<std::string>{});
    EXPECT_EQ(Strays(store.keyDirectory(), "installdata"), std::vector<std::string>{});
  }
}

}  // namespace
