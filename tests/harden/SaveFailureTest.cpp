// The game window's shutdown saving on a full or read-only disk (that run's changes are lost, the old files stay whole) and in folders that take no new file but let the files be written (saved in place).
//
// A full disk is the kernel's file-size limit (RLIMIT_FSIZE): a write past it is cut
// short and the next one fails, as on a disk that fills up mid-save. A read-only folder
// holds read-only files; a shared folder is read-only but its files are writable; a
// sticky folder lets anyone add files but only a file's owner replace it. As root,
// permissions do not stop writes, so root gives up its effective user id for the save.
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
#include <ostream>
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

enum class Disk { Fine, Full, ReadOnly, SharedFolder, StickyFolder };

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
void WithDisk(Disk disk, const std::vector<fs::path>& folders, const std::vector<fs::path>& files,
              Save save) {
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
  } else if (disk != Disk::Fine) {
    const mode_t folderMode = disk == Disk::StickyFolder ? 01777 : 0555;
    const mode_t fileMode = disk == Disk::ReadOnly ? 0444 : 0666;
    for (const fs::path& f : folders) ASSERT_EQ(chmod(f.c_str(), folderMode), 0);
    for (const fs::path& f : files) ASSERT_EQ(chmod(f.c_str(), fileMode), 0);
    const bool root = geteuid() == 0;
    if (root) {
      ASSERT_EQ(seteuid(65534), 0);  // nobody
    }
    save();
    if (root) {
      ASSERT_EQ(seteuid(0), 0);
    }
    for (const fs::path& f : folders) ASSERT_EQ(chmod(f.c_str(), 0755), 0);
    for (const fs::path& f : files) ASSERT_EQ(chmod(f.c_str(), 0644), 0);
  } else {
    save();
  }
}

struct Case {
  const char* name;
  Disk disk;
  bool saved;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ShutdownSave : public testing::TestWithParam<Case> {};

TEST_P(ShutdownSave, SavesWhereverTheFilesMayBeWrittenAndKeepsTheOldFilesElsewhere) {
  const Case& c = GetParam();
  // The files of the last run belong to root then, and the save runs as nobody.
  if (c.disk == Disk::StickyFolder && geteuid() != 0)
    GTEST_SKIP() << "only root can leave files of another user in a sticky folder";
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
  game.progress().KeepIn(playerPath);
  GameRecords changed;
  changed.player = before;
  changed.player.mastery[CardIndex(3, 4)] = 3;
  changed.player.timesAsked[CardIndex(3, 4)] = 6;
  changed.player.timesCorrect[CardIndex(3, 4)] = 4;
  changed.settings = settingsBefore;
  changed.settings.offerReward[5] = 0;
  std::strcpy(changed.settings.rewardDescription[0], "a trip to the zoo");
  game.SetRecords(changed);

  WithDisk(c.disk, {dir.path(), fs::path(store.keyDirectory())},
           {fs::path(playerPath), fs::path(store.valuePath())}, [&] { game.OnDestroy(); });

  EXPECT_EQ(qbtest::ReadFileBytes(playerPath), c.saved ? qbtest::BytesOf(changed.player) : qbtest::BytesOf(before));
  EXPECT_EQ(qbtest::ReadFileBytes(store.valuePath()), c.saved ? qbtest::BytesOf(changed.settings) : qbtest::BytesOf(settingsBefore));
  EXPECT_EQ(Strays(dir.path(), "Player.plr"), std::vector<std::string>{});
  EXPECT_EQ(Strays(store.keyDirectory(), "installdata"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Disks, ShutdownSave,
    testing::Values(Case{"Fine", Disk::Fine, true}, Case{"Full", Disk::Full, false},
                    Case{"ReadOnly", Disk::ReadOnly, false},
                    Case{"SharedFolder", Disk::SharedFolder, true},
                    Case{"StickyFolder", Disk::StickyFolder, true}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
