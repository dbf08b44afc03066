// A family's games through the real game: each child plays their own profile and nobody else's, a second game on a profile is refused without writing, and a crashed game's lock is taken over.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "core/PlayerRecord.h"
#include "profiles/ProfileStore.h"
#include "tests/harden/DrivenProcess.h"
#include "tests/profiles/OtherGame.h"
#include "tests/support/TempDir.h"

namespace {

using namespace qb;
namespace fs = std::filesystem;
using std::chrono::seconds;

// Every file under a folder with its bytes and its modification time: what "unchanged" means.
using Snapshot = std::map<std::string, std::pair<QByteArray, long long>>;

Snapshot Take(const fs::path& root) {
  Snapshot files;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
    if (!entry.is_regular_file()) continue;
    QFile file(QString::fromStdString(entry.path().string()));
    struct stat st {};
    ::stat(entry.path().c_str(), &st);
    const long long mtime = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    files[fs::relative(entry.path(), root).string()] = {
        file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), mtime};
  }
  return files;
}

PlayerRecord RecordIn(const std::string& path) {
  PlayerRecord record{};
  ResetPlayerRecord(record);
  ReadPlayerFile(path, record, PlayerRecordSize);
  return record;
}

int Asked(const PlayerRecord& record) {
  int asked = 0;
  for (int k = 0; k < FactSlots; ++k) asked += record.timesAsked[k];
  return asked;
}

// A home with its config and data homes inside, the settings saved (no first run), and
// the family's profiles made as the program settings make them.
class Family : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    setenv("XDG_DATA_HOME", dir_.file("data").c_str(), 1);
    ASSERT_TRUE(qbtest::SaveSettingsOfAnEarlierRun(dir_.path()));
  }

  Profile Add(const char* name) {
    const ProfileResult added = ProfileStore::ForCurrentUser().add(QString::fromUtf8(name));
    EXPECT_TRUE(added.ok()) << name;
    return added.profile;
  }
  static fs::path Folder(const Profile& p) { return p.folder.toStdString(); }

  // The game played by the child whose name is `player`-th on the start screen, until
  // `cards` cards (0: a whole round) are answered right; then Quit. What it printed.
  std::string Play(int cards, int player, int* status) {
    qbtest::DrivenProcess game = qbtest::StartDriven(dir_.path(), "profile", cards, player);
    std::string said = qbtest::WaitForOutput(game.out, "\n\n", seconds(90));  // until it ends
    *status = qbtest::WaitForEnd(game.pid, seconds(30));
    close(game.out);
    return said;
  }

  qbtest::TempDir dir_;
};

TEST_F(Family, TheSecondChildChosenPlaysACardAndOnlyTheirFileChanges) {
  const Profile anna = Add("Anna"), ben = Add("Ben");
  const Snapshot annaBefore = Take(Folder(anna));
  const QByteArray benBefore = Take(Folder(ben))["Player.plr"].first;

  int status = 0;
  const std::string said = Play(1, 1, &status);
  ASSERT_NE(said.find("ready 1 cards"), std::string::npos) << said;
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);

  EXPECT_EQ(Take(Folder(anna)), annaBefore);
  const Snapshot benAfter = Take(Folder(ben));
  // The game ran in Ben's folder (its record was written there on "ready") and saved there,
  // with his answer log beside it; the music's files and the lock are gone with the game.
  ASSERT_TRUE(benAfter.count("expected.plr"));
  EXPECT_EQ(benAfter.at("Player.plr").first, benAfter.at("expected.plr").first);
  EXPECT_NE(benAfter.at("Player.plr").first, benBefore);
  EXPECT_TRUE(benAfter.count("answers.csv"));
  EXPECT_EQ(benAfter.size(), 3u);
  EXPECT_STREQ(RecordIn(ben.playerFile().toStdString()).playerName, "Ben");
  EXPECT_GE(Asked(RecordIn(ben.playerFile().toStdString())), 1);
  EXPECT_FALSE(fs::exists(dir_.path() / "Player.plr"));
  for (const auto& entry : fs::recursive_directory_iterator(dir_.path()))
    EXPECT_EQ(entry.path().filename().string().rfind("TEMP", 0), std::string::npos) << entry.path();
}

TEST_F(Family, TwoChildrensRecordsStayApartThroughARoundEach) {
  const Profile anna = Add("Anna"), ben = Add("Ben");
  const Snapshot benUntouched = Take(Folder(ben));
  int status = 0;
  std::string said = Play(0, 0, &status);
  ASSERT_NE(said.find("ready"), std::string::npos) << said;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const Snapshot annaAfterHerRound = Take(Folder(anna));
  EXPECT_EQ(Take(Folder(ben)), benUntouched);

  said = Play(0, 1, &status);
  ASSERT_NE(said.find("ready"), std::string::npos) << said;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(Take(Folder(anna)), annaAfterHerRound);

  const PlayerRecord a = RecordIn(anna.playerFile().toStdString());
  const PlayerRecord b = RecordIn(ben.playerFile().toStdString());
  EXPECT_STREQ(a.playerName, "Anna");
  EXPECT_STREQ(b.playerName, "Ben");
  EXPECT_EQ(a.roundIndex, 1);
  EXPECT_EQ(b.roundIndex, 1);
  // Each round was a game of its own: the two records are two different plays.
  EXPECT_NE(std::memcmp(a.timesAsked, b.timesAsked, sizeof a.timesAsked), 0);
}

TEST_F(Family, ASecondGameOnAProfileBeingPlayedSaysSoAndWritesNothing) {
  const Profile ben = Add("Ben");
  qbtest::OtherGame first(ben.playerFile());
  ASSERT_TRUE(first.holding());
  const Snapshot before = Take(dir_.path());

  int status = 0;
  const std::string said = Play(1, 0, &status);
  EXPECT_NE(said.find("message: Ben is already playing.\n"), std::string::npos) << said;
  EXPECT_EQ(said.find(" cards "), std::string::npos) << said;  // it never played
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(Take(dir_.path()), before);
}

TEST_F(Family, TheLockOfAGameThatCrashedIsTakenOver) {
  const Profile ben = Add("Ben");
  {
    qbtest::OtherGame crashed(ben.playerFile());
    ASSERT_TRUE(crashed.holding());
    crashed.crash();
  }
  ASSERT_TRUE(fs::exists(Folder(ben) / "Player.plr.lock"));

  int status = 0;
  const std::string said = Play(1, 0, &status);
  EXPECT_EQ(said.find("message:"), std::string::npos) << said;
  ASSERT_NE(said.find("ready 1 cards"), std::string::npos) << said;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_GE(Asked(RecordIn(ben.playerFile().toStdString())), 1);
  EXPECT_FALSE(fs::exists(Folder(ben) / "Player.plr.lock"));
}

}  // namespace
