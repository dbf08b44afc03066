// Names planted in the game's folders, one row each, through the real game: nothing is written through a link, nothing hangs, no child is locked out, no progress is made up.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <string>

#include "core/PlayerRecord.h"
#include "core/SettingsStore.h"
#include "profiles/ProfileStore.h"
#include "tests/harden/DrivenProcess.h"
#include "tests/support/TempDir.h"

namespace {

using namespace qb;
namespace fs = std::filesystem;
using std::chrono::seconds;

// Reads the bytes unchanged. A file that is missing or cannot be opened gives an empty string, not
// an error, so a comparison with expected text fails rather than throws.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Sums the asked counts over all fact slots. An unreadable record gives -1, which keeps "no usable
// file" apart from 0, a good record with nothing asked.
int Asked(const fs::path& playerFile) {
  PlayerRecord record{};
  if (ReadPlayerFile(playerFile, record, PlayerRecordSize) != 0) return -1;
  int asked = 0;
  for (int k = 0; k < FactSlots; ++k) asked += record.timesAsked[k];
  return asked;
}

// Where one run's files lie: the home (with nothing of the game's in it), the profile folder
// P, the settings folder C, and a folder `aside` outside the game's that links lead into.
struct Places {
  fs::path home, profile, config, aside;
  fs::path P(const char* name) const { return profile / name; }
  fs::path C(const char* name) const { return config / name; }
};

struct Case {
  const char* name;
  // Runs once the child's profile and the settings exist but before the game starts, so a row may
  // replace files that are already there.
  std::function<void(const Places&)> plant;
  // What the parent must be told (a part of the message), or nullptr for nothing.
  const char* told;
  // Runs after the game has ended. It gets only the paths, so whatever it must compare against has
  // to be left on disk by `plant`.
  std::function<void(const Places&)> check;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name in failures; without
// it the parameter would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const std::string kNotes = "someone's notes\n";

// The target is written first, so the link leads to a real file that a careless save could
// overwrite. Whatever holds the name is removed, because create_symlink fails on an existing name;
// removing a missing one does no harm.
void LinkToNotes(const Places& at, const fs::path& name) {
  WriteText(at.aside / "notes.txt", kNotes);
  fs::remove(name);
  fs::create_symlink(at.aside / "notes.txt", name);
}

void ExpectNotesUntouched(const Places& at, const fs::path& name) {
  // is_symlink looks at the link itself, so a save that renamed a new file over the name fails
  // here, while one that wrote through the link fails on the next line.
  EXPECT_TRUE(fs::is_symlink(name)) << name;
  EXPECT_EQ(ReadText(at.aside / "notes.txt"), kNotes);
  EXPECT_EQ(std::distance(fs::directory_iterator(at.aside), fs::directory_iterator()), 1)
      << "nothing made or cleared beside the link's target";
}

// The child played their card, and it is on disk: nobody was locked out.
void ExpectPlayedAndSaved(const Places& at) {
  // The profile is new and the game plays one card, so the sum must be exactly 1: 0 would mean a
  // lost answer, -1 an unreadable file, and more would be made-up progress.
  EXPECT_EQ(Asked(at.P("Player.plr")), 1);
  EXPECT_TRUE(fs::exists(at.P("answers.csv")));
}

const Case kCases[] = {
    {"a link at the player file",
     [](const Places& at) { LinkToNotes(at, at.P("Player.plr")); },
     "cannot be used",
     [](const Places& at) {
       ExpectNotesUntouched(at, at.P("Player.plr"));
       EXPECT_FALSE(fs::exists(at.P("answers.csv"))) << "the log never runs ahead of the record";
     }},
    {"a hard link at the player file",
     [](const Places& at) {
       WriteText(at.aside / "notes.txt", kNotes);
       // create_hard_link fails if the name is taken, so the child's own file has to go first.
       fs::remove(at.P("Player.plr"));
       fs::create_hard_link(at.aside / "notes.txt", at.P("Player.plr"));
     },
     "cannot be used",
     [](const Places& at) {
       EXPECT_EQ(ReadText(at.aside / "notes.txt"), kNotes);
       // Two names still share the one file. Replacing the player file by a rename would drop the
       // count to 1 even with the notes intact.
       EXPECT_EQ(fs::hard_link_count(at.P("Player.plr")), 2u);
     }},
    {"random bytes at the player file",
     [](const Places& at) {
       // A fixed seed gives the same bytes on every run, so a failure can be repeated.
       std::mt19937 random(25);
       // As long as a real record, so its size alone does not give the file away as damaged.
       std::string bytes(PlayerRecordSize, '\0');
       for (char& b : bytes) b = static_cast<char>(random());
       WriteText(at.P("Player.plr"), bytes);
       // A second copy outside the game's folders, since the planted file is expected to be moved
       // and its name used again.
       WriteText(at.aside / "bytes", bytes);
     },
     "set aside",
     [](const Places& at) {
       // Set aside whole; the child starts afresh and has only the card just played.
       int aside = 0;
       for (const auto& entry : fs::directory_iterator(at.profile)) {
         // Searching backwards from position 0 can match only at the start, which makes this a
         // prefix test.
         if (entry.path().filename().string().rfind("Player.plr.damaged-", 0) != 0) continue;
         ++aside;
         EXPECT_EQ(ReadText(entry.path()), ReadText(at.aside / "bytes"));
       }
       EXPECT_EQ(aside, 1);
       ExpectPlayedAndSaved(at);
     }},
    {"a hard link at the answer log",
     [](const Places& at) {
       WriteText(at.aside / "notes.txt", kNotes);
       // Nothing is removed first: the new profile has no log yet, and this call would throw if it
       // had one.
       fs::create_hard_link(at.aside / "notes.txt", at.P("answers.csv"));
     },
     "answers are not logged",
     [](const Places& at) {
       EXPECT_EQ(ReadText(at.aside / "notes.txt"), kNotes);
       EXPECT_EQ(fs::hard_link_count(at.P("answers.csv")), 2u);
       // The answer still counts in the player record although it could not be logged.
       EXPECT_EQ(Asked(at.P("Player.plr")), 1);
     }},
    {"a link at the settings value",
     [](const Places& at) { LinkToNotes(at, at.C("installdata")); },
     "settings are not saved",
     [](const Places& at) {
       ExpectNotesUntouched(at, at.C("installdata"));
       ExpectPlayedAndSaved(at);
     }},
    {"a link at the program settings",
     [](const Places& at) { LinkToNotes(at, at.C("Quillbee.conf")); }, nullptr,
     [](const Places& at) {
       ExpectNotesUntouched(at, at.C("Quillbee.conf"));
       ExpectPlayedAndSaved(at);
     }},
    {"a FIFO at the program settings",
     [](const Places& at) { ASSERT_EQ(mkfifo(at.C("Quillbee.conf").c_str(), 0600), 0); }, nullptr,
     [](const Places& at) {
       // Checks the type without opening the FIFO: opening one for reading waits for a writer, and
       // none ever comes.
       EXPECT_TRUE(fs::is_fifo(at.C("Quillbee.conf")));
       ExpectPlayedAndSaved(at);
     }},
    {"a FIFO at the child's settings",
     [](const Places& at) { ASSERT_EQ(mkfifo(at.P("Player.plr.conf").c_str(), 0600), 0); }, nullptr,
     [](const Places& at) {
       EXPECT_TRUE(fs::is_fifo(at.P("Player.plr.conf")));
       ExpectPlayedAndSaved(at);
     }},
    {"a link at the child's settings",
     [](const Places& at) { LinkToNotes(at, at.P("Player.plr.conf")); }, nullptr,
     [](const Places& at) {
       ExpectNotesUntouched(at, at.P("Player.plr.conf"));
       ExpectPlayedAndSaved(at);
     }},
    {"a FIFO at the lock",
     [](const Places& at) { ASSERT_EQ(mkfifo(at.P("Player.plr.lock").c_str(), 0600), 0); }, nullptr,
     ExpectPlayedAndSaved},
    {"a link to a device that never ends at the lock",
     [](const Places& at) { fs::create_symlink("/dev/zero", at.P("Player.plr.lock")); }, nullptr,
     ExpectPlayedAndSaved},
    {"an empty lock, as a power cut leaves it",
     [](const Places& at) {
       WriteText(at.P("Player.plr.lock"), "");
       // Dated an hour back, so that by its age the lock is a leftover and not one just being
       // made.
       fs::last_write_time(at.P("Player.plr.lock"), fs::file_time_type::clock::now() - std::chrono::hours(1));
     },
     nullptr, ExpectPlayedAndSaved},
    {"a folder at the lock",
     [](const Places& at) { fs::create_directory(at.P("Player.plr.lock")); }, nullptr,
     ExpectPlayedAndSaved},
    {"a file at the family's folder",
     [](const Places& at) {
       // Takes the child's profile away with the folder, so the paths from P no longer lead
       // anywhere in this row.
       fs::remove_all(at.profile.parent_path());
       WriteText(at.profile.parent_path(), "not a folder\n");
     },
     "family's folder",
     [](const Places& at) {
       EXPECT_EQ(ReadText(at.profile.parent_path()), "not a folder\n");
       EXPECT_FALSE(fs::exists(at.home / "Player.plr")) << "nothing is written into the home";
       EXPECT_FALSE(fs::exists(at.home / "answers.csv"));
     }},
    {"a dangling link at the family's folder",
     [](const Places& at) {
       fs::remove_all(at.profile.parent_path());
       // The target is never created, so a folder made through the link would turn up as `gone`,
       // which the check looks for.
       fs::create_symlink(at.aside / "gone", at.profile.parent_path());
     },
     "family's folder",
     [](const Places& at) {
       EXPECT_FALSE(fs::exists(at.aside / "gone"));
       EXPECT_FALSE(fs::exists(at.home / "Player.plr"));
     }},
};

class PlantedName : public testing::TestWithParam<Case> {};

TEST_P(PlantedName, IsNeitherWrittenThroughNorWaitedOnAndNothingIsMadeUp) {
  const Case& c = GetParam();
  qbtest::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
  ASSERT_TRUE(qbtest::SaveSettingsOfAnEarlierRun(dir.path()));
  const ProfileResult added = ProfileStore::ForCurrentUser().add(QStringLiteral("Anna"));
  ASSERT_TRUE(added.ok());
  Places at;
  at.home = dir.path();
  // The paths come from the stores themselves, so the names are planted where the stores say they
  // keep their files.
  at.profile = added.profile.folder.toStdString();
  at.config = fs::path(SettingsStore::ForCurrentUser().keyDirectory());
  at.aside = dir.path() / "aside";
  fs::create_directory(at.aside);
  // Where the game's own temporary folder goes, if it makes one.
  fs::create_directory(dir.path() / "tmp");
  // Set after `dir` was made, so the test's own folder is not affected, and before the game is
  // started.
  setenv("TMPDIR", (dir.path() / "tmp").c_str(), 1);
  c.plant(at);
  // Taken after planting, so the row's own changes are not blamed on the game. Only names directly
  // in the home are listed; they are sorted because directory order is unspecified.
  const std::vector<std::string> homeBefore = [&] {  // after the tmp folder: it is the test's
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(at.home)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }();

  // One card, then Quit; every message is answered with OK and printed.
  qbtest::DrivenProcess game = qbtest::StartDriven(dir.path(), "profile", 1, 0);
  const std::string said = qbtest::WaitForOutput(game.out, "\n\n", seconds(60));
  const int status = qbtest::WaitForEnd(game.pid, seconds(20));
  // Closed only after the wait, so the reader does not vanish while the game may still be
  // printing.
  close(game.out);
  ASSERT_NE(status, -1) << "the game hung: " << said;
  // The exit code means something only after a normal exit, so a death by signal stops the test
  // here.
  ASSERT_TRUE(WIFEXITED(status)) << status << "\n" << said;
  EXPECT_EQ(WEXITSTATUS(status), 0) << said;
  EXPECT_NE(said.find("ready 1 cards"), std::string::npos) << said;
  EXPECT_EQ(said.find("already playing"), std::string::npos) << said;
  if (c.told) {
    EXPECT_NE(said.find(std::string("message: ")), std::string::npos) << said;
    EXPECT_NE(said.find(c.told), std::string::npos) << said;
  } else {
    // A row with nothing to tell fails on any message at all, not just on an unexpected text.
    EXPECT_EQ(said.find("message: "), std::string::npos) << said;
  }
  c.check(at);
  // A private folder the game made holds only what the test's driver wrote there.
  for (const auto& made : fs::directory_iterator(dir.path() / "tmp")) {
    // Iterating something that is not a folder throws, so a loose file left directly in the
    // temporary folder fails the test too.
    for (const auto& inside : fs::directory_iterator(made.path()))
      EXPECT_EQ(inside.path().filename(), "expected.plr") << inside.path();
  }
  // Nothing of the game's lands in the home folder itself.
  std::vector<std::string> homeAfter;
  for (const auto& e : fs::directory_iterator(at.home)) homeAfter.push_back(e.path().filename().string());
  std::sort(homeAfter.begin(), homeAfter.end());
  EXPECT_EQ(homeAfter, homeBefore);
}

INSTANTIATE_TEST_SUITE_P(Rows, PlantedName, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           // Test names may not hold spaces or punctuation, so "a FIFO at the
                           // lock" becomes "a_FIFO_at_the_lock". Row names must still differ after
                           // this, as GoogleTest rejects duplicates.
                           std::string name;
                           for (const char ch : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

}  // namespace
