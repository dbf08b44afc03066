// One game per profile: a second process is refused while the first plays, and a dead game's lock is taken over.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include "profiles/PlayLock.h"
#include "tests/profiles/OtherGame.h"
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

}  // namespace
