// The one-time import: the old place's Player.plr becomes the first profile, byte for byte, once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFileInfo>

#include "profiles/ProfileStore.h"
#include "tests/profiles/ProfilesTestSupport.h"

namespace {

using Outcome = qb::ImportResult::Outcome;

// Exercises importOldPlayerFile and prepareForStart on a data home made afresh for each test.
// SetUp makes the old folder, a test puts a Player.plr there or leaves it out, and the outcome,
// the listed profiles and the bytes on disk are then compared. Calling the import again on the
// same store stands for a later start of the game.
class Import : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(QDir().mkpath(oldFolder)); }
  QString oldFile() const { return oldFolder + QStringLiteral("/Player.plr"); }

  // Must stay the first member: the two below are initialised from it, and its constructor sets
  // XDG_DATA_HOME before the store is made.
  qbtest::DataHome home;
  QString oldFolder = home.file("home");
  qb::ProfileStore store = home.store();
};

TEST_F(Import, CopiesTheOldFileByteForByteAndLeavesItWhereItWas) {
  // Bytes after the name's terminator and past the record's end belong to the file too.
  QByteArray old = qbtest::PlayedRecordBytes("Ann");
  // The name starts at byte 3000, so "Ann" ends with its terminator at 3003 and byte 3040 lies in
  // the unused tail. A copy that rewrote the name would lose it.
  old[3000 + 40] = 'z';
  old += "kept";
  ASSERT_TRUE(qbtest::WriteAll(oldFile(), old));

  const qb::ImportResult result = store.importOldPlayerFile(oldFolder);
  ASSERT_EQ(result.outcome, Outcome::Imported);
  EXPECT_EQ(result.profile.name, QStringLiteral("Ann"));
  EXPECT_EQ(qbtest::ReadAll(result.profile.playerFile()), old);
  EXPECT_EQ(qbtest::ReadAll(oldFile()), old);
  ASSERT_EQ(store.list().size(), 1);
  EXPECT_EQ(store.list().front().id, result.profile.id);
}

TEST_F(Import, ARecordWithoutANameIsCopiedAsItIsAndListedUnderTheGamesName) {
  const QByteArray old = qbtest::PlayedRecordBytes("");
  ASSERT_TRUE(qbtest::WriteAll(oldFile(), old));
  const qb::ImportResult result = store.importOldPlayerFile(oldFolder);
  ASSERT_EQ(result.outcome, Outcome::Imported);
  EXPECT_EQ(result.profile.name, QStringLiteral("player"));
  EXPECT_EQ(qbtest::ReadAll(result.profile.playerFile()), old);
}

TEST_F(Import, NeverReadsTheOldFileAgainEvenWhenEveryProfileIsRemoved) {
  ASSERT_TRUE(qbtest::WriteAll(oldFile(), qbtest::PlayedRecordBytes("Ann")));
  const qb::ImportResult first = store.importOldPlayerFile(oldFolder);
  ASSERT_EQ(first.outcome, Outcome::Imported);

  // Different bytes at the old place make a second copy visible: the profile would then read
  // "Changed".
  ASSERT_TRUE(qbtest::WriteAll(oldFile(), qbtest::PlayedRecordBytes("Changed")));
  EXPECT_EQ(store.importOldPlayerFile(oldFolder).outcome, Outcome::AlreadyDone);
  EXPECT_EQ(qbtest::ReadAll(first.profile.playerFile()), qbtest::PlayedRecordBytes("Ann"));

  // With no profile left, AlreadyDone cannot come from finding one in the list.
  ASSERT_TRUE(store.remove(first.profile.id).ok());
  EXPECT_EQ(store.importOldPlayerFile(oldFolder).outcome, Outcome::AlreadyDone);
  EXPECT_TRUE(store.list().isEmpty());
}

TEST_F(Import, AStartWithoutAnOldFileIsTheImportToo) {
  EXPECT_EQ(store.importOldPlayerFile(oldFolder).outcome, Outcome::NoOldFile);
  // The root is made even when there is nothing to copy, whereas a failed copy must leave none.
  EXPECT_TRUE(QFileInfo(store.root()).isDir());
  ASSERT_TRUE(qbtest::WriteAll(oldFile(), qbtest::PlayedRecordBytes("Ann")));
  EXPECT_EQ(store.importOldPlayerFile(oldFolder).outcome, Outcome::AlreadyDone);
  EXPECT_TRUE(store.list().isEmpty());
}

TEST_F(Import, AHugeFileAtTheOldPlaceIsNoPlayerFileAndIsNotCopied) {
  // One byte over 1 MiB, 1,048,577 in all.
  ASSERT_TRUE(qbtest::WriteAll(oldFile(), QByteArray((1 << 20) + 1, 'x')));
  EXPECT_EQ(store.importOldPlayerFile(oldFolder).outcome, Outcome::NoOldFile);
  EXPECT_TRUE(store.list().isEmpty());
  EXPECT_EQ(qbtest::ReadAll(oldFile()).size(), (1 << 20) + 1);
}

TEST_F(Import, ACopyThatFailsIsTriedAgainAtTheNextStart) {
  ASSERT_TRUE(qbtest::WriteAll(oldFile(), qbtest::PlayedRecordBytes("Ann")));
  // A disk that fills up during the copy: the kernel's file-size limit, without its signal.
  rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ would end the test process; ignored, it lets the write fail with an error
  // that the import can report.
  const auto previous = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Less than a record, whose name alone starts at byte 3000, so the copy cannot complete. Only
  // the soft limit drops, which lets it be raised again without privileges.
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const qb::ImportResult failed = store.importOldPlayerFile(oldFolder);
  // The limit holds for the whole process, so it is lifted before the checks and the retry write
  // anything.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
  signal(SIGXFSZ, previous);

  EXPECT_EQ(failed.outcome, Outcome::Failed);
  EXPECT_FALSE(QFileInfo::exists(store.root()));
  const qb::ImportResult retried = store.importOldPlayerFile(oldFolder);
  ASSERT_EQ(retried.outcome, Outcome::Imported);
  EXPECT_EQ(qbtest::ReadAll(retried.profile.playerFile()), qbtest::PlayedRecordBytes("Ann"));
}

TEST_F(Import, AStartAlwaysHasAProfileToPlayAndAddsOneOnlyWhenThereIsNone) {
  ASSERT_TRUE(qbtest::WriteAll(oldFile(), qbtest::PlayedRecordBytes("Ann")));
  const QList<qb::Profile> upgraded = store.prepareForStart(oldFolder);
  ASSERT_EQ(upgraded.size(), 1);
  EXPECT_EQ(upgraded.front().name, QStringLiteral("Ann"));
  ASSERT_TRUE(store.add(QStringLiteral("Bo")).ok());
  // Ann and Bo: a second start neither imports Ann again nor adds a profile.
  EXPECT_EQ(store.prepareForStart(oldFolder).size(), 2);

  for (const qb::Profile& p : store.list()) ASSERT_TRUE(store.remove(p.id).ok());
  // Ann's old file is still there, but the import is done, so the new profile is a fresh "player".
  const QList<qb::Profile> fresh = store.prepareForStart(oldFolder);
  ASSERT_EQ(fresh.size(), 1);
  EXPECT_EQ(fresh.front().name, QStringLiteral("player"));
  EXPECT_EQ(store.prepareForStart(oldFolder).size(), 1);
}

}  // namespace
