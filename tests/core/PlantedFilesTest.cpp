// Something other than a plain file of its own where the player file or the settings value belongs: never read, waited on, written through nor replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/PlayerRecord.h"
#include "core/SettingsStore.h"
#include "tests/support/FolderNames.h"
#include "tests/support/HangGuard.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// What sits at the name, and how to tell afterwards that it is still exactly that.
struct Planted {
  // Becomes the end of the test's name, so it keeps to letters, digits and underscores, and no two
  // entries may share one.
  const char* name;
  // Puts it at `at`, with anything it leads to in `aside`; false when this user cannot.
  std::function<bool(const fs::path& at, const fs::path& aside)> plant;
  // Gets the same two paths as `plant`, once the reads and writes under test have been tried.
  std::function<void(const fs::path& at, const fs::path& aside)> expectUntouched;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in messages instead of
// the struct's raw bytes.
void PrintTo(const Planted& p, std::ostream* os) { *os << p.name; }

bool Fifo(const fs::path& at) { return mkfifo(at.c_str(), 0644) == 0; }

bool FolderWithAFile(const fs::path& at) {
  fs::create_directory(at);
  std::ofstream(at / "inside") << "keep";
  return true;
}

// symlink_status neither follows a link nor opens the FIFO, so the check cannot block, and a plain
// file put in its place shows as another type.
void ExpectFifo(const fs::path& at) {
  EXPECT_EQ(fs::symlink_status(at).type(), fs::file_type::fifo) << at;
}

void ExpectFolderWithItsFile(const fs::path& at) {
  // is_directory follows links, so for a linked folder ExpectLinkTo has to check the name itself
  // first. A failed ASSERT leaves this helper but not the test that called it.
  ASSERT_TRUE(fs::is_directory(at)) << at;
  std::ifstream in(at / "inside");
  std::string text;
  in >> text;
  EXPECT_EQ(text, "keep");
  // Exactly one entry: a temporary file left inside the folder would make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(at), fs::directory_iterator()), 1);
}

bool KeptFile(const fs::path& at) {
  std::ofstream(at) << "keep";
  return true;
}

// The text shows a write made through the name, the link count a name that was replaced: renaming
// a new file over one of two hard links leaves the other with a count of 1.
void ExpectKeptFile(const fs::path& at, std::uintmax_t links) {
  std::ifstream in(at);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "keep") << at;
  EXPECT_EQ(fs::hard_link_count(at), links) << at;
}

// A link at the name stays a link, and what it leads to is left alone.
void ExpectLinkTo(const fs::path& at, const fs::path& target) {
  ASSERT_TRUE(fs::is_symlink(at)) << at;
  EXPECT_EQ(fs::read_symlink(at), target);
}

const Planted kPlanted[] = {
    {"fifo", [](const fs::path& at, const fs::path&) { return Fifo(at); },
     [](const fs::path& at, const fs::path&) { ExpectFifo(at); }},
    {"folder", [](const fs::path& at, const fs::path&) { return FolderWithAFile(at); },
     [](const fs::path& at, const fs::path&) { ExpectFolderWithItsFile(at); }},
    {"link_to_fifo",
     [](const fs::path& at, const fs::path& aside) {
       // A symbolic link can be made before its target exists, so the order of these two steps is
       // free.
       fs::create_symlink(aside, at);
       return Fifo(aside);
     },
     [](const fs::path& at, const fs::path& aside) {
       ExpectLinkTo(at, aside);
       ExpectFifo(aside);
     }},
    {"link_to_folder",
     [](const fs::path& at, const fs::path& aside) {
       fs::create_symlink(aside, at);
       return FolderWithAFile(aside);
     },
     [](const fs::path& at, const fs::path& aside) {
       ExpectLinkTo(at, aside);
       ExpectFolderWithItsFile(aside);
     }},
    {"link_to_file",
     [](const fs::path& at, const fs::path& aside) {
       fs::create_symlink(aside, at);
       return KeptFile(aside);
     },
     [](const fs::path& at, const fs::path& aside) {
       ExpectLinkTo(at, aside);
       // A symbolic link adds nothing to its target's hard link count, hence 1 here and 2 in the
       // hard_link case.
       ExpectKeptFile(aside, 1);
     }},
    {"dangling_link",
     [](const fs::path& at, const fs::path& aside) {
       fs::create_symlink(aside, at);
       return true;
     },
     [](const fs::path& at, const fs::path& aside) {
       ExpectLinkTo(at, aside);
       // Taken without following links, so even a dangling link made at the target would count as
       // something made there.
       EXPECT_FALSE(fs::exists(fs::symlink_status(aside))) << "nothing is made where it leads";
     }},
    {"hard_link",
     [](const fs::path& at, const fs::path& aside) {
       KeptFile(aside);
       fs::create_hard_link(aside, at);
       return true;
     },
     [](const fs::path& at, const fs::path& aside) {
       ExpectKeptFile(at, 2);
       ExpectKeptFile(aside, 2);
     }},
    // The null device's numbers; only root may make a device node.
    {"device",
     [](const fs::path& at, const fs::path&) {
       // Without the privilege mknod fails and this returns false, which skips the case rather
       // than failing it.
       return mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
     },
     [](const fs::path& at, const fs::path&) {
       EXPECT_EQ(fs::symlink_status(at).type(), fs::file_type::character) << at;
     }},
};

class PlantedAtTheFilesNames : public testing::TestWithParam<Planted> {};

// Plants the same kind of thing at the player file's name and at the settings value's, tries to
// read and write both, then checks that each is as it was planted.
TEST_P(PlantedAtTheFilesNames, IsNotReadAndIsLeftAlone) {
  const Planted& planted = GetParam();
  qbtest::TempDir dir;
  const fs::path player = dir.path() / "game" / "Player.plr";
  const qb::SettingsStore store((dir.path() / "key").string());
  fs::create_directories(player.parent_path());
  fs::create_directories(store.keyDirectory());
  const fs::path value = store.valuePath();
  // Both targets lie outside the two folders listed at the end, so those listings show just the
  // planted names and whatever the code under test left behind.
  const fs::path playerAside = dir.path() / "player-aside";
  const fs::path valueAside = dir.path() / "value-aside";
  if (!planted.plant(player, playerAside) || !planted.plant(value, valueAside))
    GTEST_SKIP() << "this user cannot make a " << planted.name;

  qbtest::HangGuard guard;  // a FIFO opened for reading would wait for a writer for ever
  qb::PlayerRecord record;
  // Filled with a pattern, and the state below set to Read, so that the reset record and Unusable
  // can come only from the call.
  std::memset(&record, 0xAB, sizeof record);
  qb::PlayerFileState state = qb::PlayerFileState::Read;
  EXPECT_EQ(qb::ReadPlayerFile(player, record, qb::PlayerRecordSize, &state), -1);
  EXPECT_EQ(state, qb::PlayerFileState::Unusable);
  qb::PlayerRecord fresh;
  qb::ResetPlayerRecord(fresh);
  EXPECT_EQ(std::memcmp(&record, &fresh, sizeof record), 0);
  // Makes the record differ from a fresh one before the writes are tried.
  std::strcpy(record.playerName, "Ann");
  EXPECT_EQ(qb::WritePlayerFile(player, record, qb::PlayerRecordSize, true), -1);
  EXPECT_EQ(qb::WritePlayerFile(player, record, qb::PlayerRecordSize, false), -1);

  qb::SettingsRecord settings{};
  qb::SetDefaults(settings);
  const qb::SettingsRecord defaults = settings;
  bool unusable = false;
  // False alone does not tell that the value could not be used; the flag does, and the settings
  // passed in must keep their defaults.
  EXPECT_FALSE(qb::LoadSettings(store, settings, &unusable)) << "the key is there: no first run";
  EXPECT_TRUE(unusable);
  EXPECT_EQ(std::memcmp(&settings, &defaults, sizeof settings), 0);
  settings.playMusic = 0;
  EXPECT_FALSE(qb::SaveSettings(store, settings));

  planted.expectUntouched(player, playerAside);
  planted.expectUntouched(value, valueAside);
  // A single name in each folder also rules out a temporary file left beside the planted one by a
  // refused write.
  EXPECT_EQ(qbtest::SortedNames(player.parent_path()), std::vector<std::string>{"Player.plr"});
  EXPECT_EQ(qbtest::SortedNames(store.keyDirectory()), std::vector<std::string>{"installdata"});
}

// Runs the test once per entry, as in Kinds/PlantedAtTheFilesNames.IsNotReadAndIsLeftAlone/fifo; a
// new kind needs just an entry in kPlanted.
INSTANTIATE_TEST_SUITE_P(Kinds, PlantedAtTheFilesNames, testing::ValuesIn(kPlanted),
                         [](const testing::TestParamInfo<Planted>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
