// One game per profile: a second process is refused while the first plays, and a dead game's lock is taken over.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "profiles/PlayLock.h"
#include "tests/profiles/OtherGame.h"
#include "tests/support/HangGuard.h"
#include "tests/support/TempDir.h"

namespace {

using Outcome = qb::PlayLock::Outcome;
using Holder = qb::PlayLock::Holder;
using qbtest::OtherGame;

QString PlayerFile(const qbtest::TempDir& dir) { return QString::fromStdString(dir.file("Player.plr")); }

TEST(PlayLock, ASecondGameIsRefusedWhileTheFirstPlays) {
  qbtest::TempDir dir;
  OtherGame first(PlayerFile(dir));
  ASSERT_TRUE(first.holding());
  qb::PlayLock second(PlayerFile(dir));
  EXPECT_EQ(second.lockFile(), PlayerFile(dir) + QStringLiteral(".lock"));
  EXPECT_EQ(second.acquire(), Outcome::HeldElsewhere);
  EXPECT_EQ(qb::PlayLock::HolderOf(PlayerFile(dir)), Holder::AnotherGame);
  EXPECT_FALSE(second.isLocked());

  first.quit();
  EXPECT_EQ(qb::PlayLock::HolderOf(PlayerFile(dir)), Holder::Nobody);
  EXPECT_EQ(second.acquire(), Outcome::Locked);
}

TEST(PlayLock, ARunningGameKeepsItsLockHoweverLongItPlays) {
  // A home folder on a network share may have no system file locks; then only what the lock
  // file says tells who holds it. Here it names a running game (this very process) and is
  // hours old, as after a long afternoon's play.
  qbtest::TempDir dir;
  qb::PlayLock lock(PlayerFile(dir));
  QFile held(lock.lockFile());
  ASSERT_TRUE(held.open(QIODevice::WriteOnly));
  held.write(QByteArray::number(getpid()) + '\n' +
             QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName().toUtf8() + '\n' +
             QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
             QSysInfo::bootUniqueId() + '\n');
  held.close();
  const timespec hoursAgo[2] = {{time(nullptr) - 5 * 3600, 0}, {time(nullptr) - 5 * 3600, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(lock.lockFile()).constData(), hoursAgo, 0), 0);
  EXPECT_EQ(lock.acquire(), Outcome::HeldElsewhere);
  EXPECT_TRUE(QFileInfo::exists(lock.lockFile()));
}

TEST(PlayLock, TheLockOfAGameThatCrashedIsTakenOver) {
  qbtest::TempDir dir;
  OtherGame crashed(PlayerFile(dir));
  ASSERT_TRUE(crashed.holding());
  crashed.crash();
  qb::PlayLock next(PlayerFile(dir));
  ASSERT_TRUE(QFileInfo::exists(next.lockFile())) << "a crash leaves its lock file";
  EXPECT_EQ(next.acquire(), Outcome::Locked);
  // And now the new game is the one that others are refused by.
  OtherGame third(PlayerFile(dir));
  EXPECT_FALSE(third.holding());
}

TEST(PlayLock, ALockWhoseProcessNumberNowBelongsToAnotherProgramIsStale) {
  qbtest::TempDir dir;
  qb::PlayLock lock(PlayerFile(dir));
  // Left from before a restart: process 1 is running, but it is not this game.
  QFile left(lock.lockFile());
  ASSERT_TRUE(left.open(QIODevice::WriteOnly));
  left.write("1\nquillbee\n" + QSysInfo::machineHostName().toUtf8() + '\n');
  left.close();
  EXPECT_EQ(lock.acquire(), Outcome::Locked);
}

TEST(PlayLock, ReleasingLetsTheNextGamePlay) {
  qbtest::TempDir dir;
  qb::PlayLock lock(PlayerFile(dir));
  ASSERT_EQ(lock.acquire(), Outcome::Locked);
  EXPECT_EQ(lock.acquire(), Outcome::Locked) << "taking a lock one holds is no refusal";
  EXPECT_EQ(qb::PlayLock::HolderOf(PlayerFile(dir)), Holder::ThisProcess);
  lock.release();
  EXPECT_FALSE(QFileInfo::exists(lock.lockFile()));
  OtherGame next(PlayerFile(dir));
  EXPECT_TRUE(next.holding());
}

// What a power cut, a full disk or a planted name leaves at the lock's name: no live game of
// this computer holds it, so the next start takes it over at once instead of saying the
// child is already playing.
TEST(PlayLock, ANameThatHoldsNoLiveGameIsStaleAndTakenOver) {
  namespace fs = std::filesystem;
  qb::PlayLock::SetWritingGraceForTesting(0);  // the writing of a lock is long over
  const std::string host = QSysInfo::machineHostName().toStdString();
  struct Case {
    const char* name;
    std::function<void(const fs::path& lock, const fs::path& aside)> plant;
  };
  const Case cases[] = {
      {"empty file", [](const fs::path& lock, const fs::path&) { std::ofstream{lock}; }},
      {"garbage", [](const fs::path& lock, const fs::path&) { std::ofstream{lock} << "\x01\x02zz\n"; }},
      {"cut short after the number", [](const fs::path& lock, const fs::path&) { std::ofstream{lock} << "12345\n"; }},
      {"a live process of this host that is another program",
       [&](const fs::path& lock, const fs::path&) {
         char exe[4096] = {};
         const std::string parent = "/proc/" + std::to_string(getppid()) + "/exe";
         ASSERT_GT(readlink(parent.c_str(), exe, sizeof exe - 1), 0);
         std::ofstream{lock} << getppid() << "\n" << fs::path(exe).filename().string() << "\n" << host << "\n";
       }},
      {"a dead process of this host",
       [&](const fs::path& lock, const fs::path&) { std::ofstream{lock} << "999999999\nquillbee\n" << host << "\n"; }},
      {"hard link", [](const fs::path& lock, const fs::path& aside) {
         std::ofstream{aside} << "keep\n";
         fs::create_hard_link(aside, lock);
       }},
      {"folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }},
      {"folder with a file",
       [](const fs::path& lock, const fs::path&) {
         fs::create_directory(lock);
         std::ofstream{lock / "inside"} << "keep\n";
       }},
      {"dangling link", [](const fs::path& lock, const fs::path& aside) { fs::create_symlink(aside, lock); }},
      {"link to a file", [](const fs::path& lock, const fs::path& aside) {
         std::ofstream{aside} << "keep\n";
         fs::create_symlink(aside, lock);
       }},
      {"link to a device that never ends",
       [](const fs::path& lock, const fs::path&) { fs::create_symlink("/dev/zero", lock); }},
      {"fifo", [](const fs::path& lock, const fs::path&) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }},
      {"huge file", [](const fs::path& lock, const fs::path&) {
         std::ofstream{lock} << std::string(1 << 20, '7');
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qbtest::TempDir dir;
    const fs::path aside = dir.path() / "aside";
    qb::PlayLock lock(PlayerFile(dir));
    c.plant(QFile::encodeName(lock.lockFile()).toStdString(), aside);
    {
      qbtest::HangGuard guard;
      EXPECT_EQ(lock.acquire(), Outcome::Locked);
    }
    EXPECT_TRUE(lock.isLocked());
    // Held now: another game is refused by it.
    OtherGame other(PlayerFile(dir));
    EXPECT_FALSE(other.holding());
    // What a link or a hard link led to keeps its bytes; a folder's file is kept aside.
    if (fs::is_regular_file(aside)) {
      std::ifstream in(aside);
      std::string text;
      in >> text;
      EXPECT_EQ(text, "keep");
    }
    if (std::string(c.name) == "folder with a file") {
      bool kept = false;
      for (const auto& entry : fs::directory_iterator(dir.path()))
        kept |= fs::exists(entry.path() / "inside");
      EXPECT_TRUE(kept);
    }
  }
  qb::PlayLock::SetWritingGraceForTesting(2000);
}

TEST(PlayLock, ALockBeingWrittenIsReadAgainUntilItsWritingIsDone) {
  qbtest::TempDir dir;
  qb::PlayLock lock(PlayerFile(dir));
  const std::string path = QFile::encodeName(lock.lockFile()).toStdString();
  // Made a moment ago and still empty, as QLockFile leaves it between its open and its
  // write; the game writing it (this process, alive) finishes a little later.
  { std::ofstream{path}; }
  char exe[4096] = {};
  ASSERT_GT(readlink("/proc/self/exe", exe, sizeof exe - 1), 0);
  const std::string program = std::filesystem::path(exe).filename().string();
  qb::PlayLock::SetWritingGraceForTesting(60000);
  // As QLockFile does: the file is locked with flock() first, its lines written after.
  const int held = open(path.c_str(), O_RDWR);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  std::thread writer([&] {
    usleep(50 * 1000);
    std::ofstream(path, std::ios::app) << getpid() << '\n' << program << '\n'
                                       << QSysInfo::machineHostName().toStdString() << '\n';
  });
  EXPECT_EQ(lock.acquire(), Outcome::HeldElsewhere);
  writer.join();
  close(held);
  qb::PlayLock::SetWritingGraceForTesting(2000);
}

TEST(PlayLock, AnotherComputersLockNamesItAndIsTakenOverOnlyWhenAsked) {
  qbtest::TempDir dir;
  qb::PlayLock lock(PlayerFile(dir));
  {
    QFile other(lock.lockFile());
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // A process number that is alive here means nothing for another computer.
    other.write(QByteArray::number(getpid()) + "\nquillbee\nschool-pc-07\n");
  }
  EXPECT_EQ(lock.acquire(), Outcome::HeldByOtherHost);
  EXPECT_EQ(lock.holderHost(), QStringLiteral("school-pc-07"));
  EXPECT_FALSE(lock.isLocked());
  EXPECT_EQ(Holder::AnotherGame, qb::PlayLock::HolderOf(PlayerFile(dir)));
  EXPECT_EQ(lock.acquire(), Outcome::HeldByOtherHost) << "asked again, still not taken";
  EXPECT_EQ(lock.takeOver(), Outcome::Locked);
  EXPECT_TRUE(lock.isLocked());
  OtherGame next(PlayerFile(dir));
  EXPECT_FALSE(next.holding());
}

}  // namespace
