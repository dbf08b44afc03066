// The parent's PIN: off by default, right and wrong, a hash in a 0600 file of its own, and cleared by removing it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <functional>
#include <QFile>

#include <sodium.h>

#include "profiles/ParentPin.h"
#include "tests/profiles/ProfilesTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

using Check = qb::ParentPin::Check;

// Each member is built from the one above it, so their order must stay. The folder is only named
// here, not created, which lets the tests see whether a call creates it.
class Pin : public ::testing::Test {
 protected:
  qbtest::TempDir dir;
  QString folder = QString::fromStdString(dir.file("config/Software/Dorvane/Quillbee/Version 2.0"));
  QString path = folder + QStringLiteral("/parent-pin");
  qb::ParentPin pin{path};
};

// Uses lstat so that a symbolic link is reported as a link and not as the file it leads to. A
// missing file gives 0, which fails the regular-file checks too.
mode_t ModeOf(const QString& path) {
  struct stat st {};
  return lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

TEST(PinPath, IsBesideTheSettingsValue) {
  qbtest::TempDir dir;
  // Must come before DefaultPath, which builds its answer from this variable.
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.file("config")));
  EXPECT_EQ(qb::ParentPin::DefaultPath(),
            QString::fromStdString(dir.file("config/Software/Dorvane/Quillbee/Version 2.0/parent-pin")));
}

TEST_F(Pin, IsOffUntilSet) {
  EXPECT_FALSE(pin.isSet());
  EXPECT_EQ(pin.check(QStringLiteral("0000")), Check::NotSet);
  EXPECT_FALSE(QDir(folder).exists()) << "looking must create nothing: the folder marks the first run";
}

TEST_F(Pin, OnlyTheRightFourDigitsMatch) {
  ASSERT_EQ(pin.set(QStringLiteral("2468")), qb::PinError::None);
  EXPECT_TRUE(pin.isSet());
  EXPECT_EQ(pin.check(QStringLiteral("2468")), Check::Right);
  // Covers a near miss, the digits reversed, a prefix, an extra digit and nothing at all. A try of
  // the wrong length is answered as Wrong, although set would refuse it with an error.
  for (const char* wrong : {"2469", "8642", "0000", "246", "24680", ""})
    EXPECT_EQ(pin.check(QString::fromLatin1(wrong)), Check::Wrong) << wrong;
  // Setting again replaces the old PIN.
  ASSERT_EQ(pin.set(QStringLiteral("0007")), qb::PinError::None);
  EXPECT_EQ(pin.check(QStringLiteral("2468")), Check::Wrong);
  // The PIN is compared as text, so its leading zeros count.
  EXPECT_EQ(pin.check(QStringLiteral("0007")), Check::Right);
}

TEST_F(Pin, OnlyFourPlainDigitsCanBeSet) {
  // The last entry is made of UTF-8 bytes outside ASCII, which is why the loop converts with
  // fromUtf8.
  for (const char* bad : {"123", "12345", "12a4", " 123", "\xD9\xA1\xD9\xA2\xD9\xA3\xD9\xA4"}) {
    EXPECT_EQ(pin.set(QString::fromUtf8(bad)), qb::PinError::NotFourDigits) << bad;
  }
  // A refused PIN must leave no file behind, or the lock would be on with a PIN nobody chose.
  EXPECT_FALSE(pin.isSet());
  EXPECT_EQ(qb::ProfileText::ForPinError(qb::PinError::NotFourDigits),
            QStringLiteral("The PIN must be four digits."));
}

TEST_F(Pin, TheFileHoldsASlowSaltedHashReadableByTheUserAlone) {
  const mode_t oldMask = umask(0);   // even a umask that lets everyone read
  const qb::PinError set = pin.set(QStringLiteral("2468"));
  // The umask belongs to the whole process, so it is put back before the first assertion that
  // could leave the test early.
  umask(oldMask);
  ASSERT_EQ(set, qb::PinError::None);
  // The mask drops the file-type bits and keeps the permission bits together with setuid, setgid
  // and sticky.
  EXPECT_EQ(ModeOf(path) & 07777, static_cast<mode_t>(0600));
  EXPECT_TRUE(S_ISREG(ModeOf(path)));
  const QByteArray stored = qbtest::ReadAll(path);
  EXPECT_TRUE(stored.startsWith("$argon2id$")) << stored.toStdString();
  EXPECT_FALSE(stored.contains("2468")) << stored.toStdString();
  // Salted: the same PIN set again is stored differently.
  ASSERT_EQ(pin.set(QStringLiteral("2468")), qb::PinError::None);
  EXPECT_NE(qbtest::ReadAll(path), stored);
  // Hidden names are listed too, so a leftover temporary file starting with a dot would be counted
  // beside the PIN file.
  EXPECT_TRUE(QDir(folder).entryList(QDir::Hidden | QDir::Files).size() == 1) << "no temporary file is left";
}

TEST_F(Pin, IsNeverWrittenThroughALink) {
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString elsewhere = QString::fromStdString(dir.file("elsewhere"));
  ASSERT_TRUE(qbtest::WriteAll(elsewhere, "someone else's file\n"));
  ASSERT_TRUE(QFile::link(elsewhere, path));
  ASSERT_EQ(pin.set(QStringLiteral("2468")), qb::PinError::None);
  EXPECT_EQ(qbtest::ReadAll(elsewhere), QByteArray("someone else's file\n"));
  // The link itself has been replaced by a regular file; ModeOf would report a link if it were
  // still there.
  EXPECT_TRUE(S_ISREG(ModeOf(path)));
  EXPECT_EQ(pin.check(QStringLiteral("2468")), Check::Right);
}

TEST_F(Pin, ClearingRemovesTheFile) {
  ASSERT_EQ(pin.set(QStringLiteral("2468")), qb::PinError::None);
  EXPECT_TRUE(pin.clear());
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_FALSE(pin.isSet());
  EXPECT_EQ(pin.check(QStringLiteral("2468")), Check::NotSet);
  EXPECT_TRUE(pin.clear()) << "clearing what is not set is no failure";
}

TEST_F(Pin, ADamagedFileKeepsTheLockOnUntilItIsRemoved) {
  ASSERT_TRUE(QDir().mkpath(folder));
  // The right PIN hashed with other costs than the game's: refused before a check spends
  // what the file names (here cheap ones; an edited file would ask for a gigabyte).
  ASSERT_GE(sodium_init(), 0);
  char cheap[crypto_pwhash_STRBYTES];
  ASSERT_EQ(crypto_pwhash_str_alg(cheap, "2468", 4, 1, 8192, crypto_pwhash_ALG_ARGON2ID13), 0);
  // Proves that the cheap hash really matches the PIN, so the Wrong expected below comes from its
  // costs and not from a bad hash.
  ASSERT_EQ(crypto_pwhash_str_verify(cheap, "2468", 4), 0);
  // A matching hash again, but of another Argon2 variant; libsodium accepts no fewer than 3 passes
  // for this one.
  char argon2i[crypto_pwhash_STRBYTES];
  ASSERT_EQ(crypto_pwhash_str_alg(argon2i, "2468", 4, 3, std::size_t{128} << 20,
                                  crypto_pwhash_ALG_ARGON2I13), 0);
  // An empty file, the bare PIN and a text longer than libsodium's 128-byte hash string come
  // before the two valid but foreign hashes. In each case the file's presence alone keeps the PIN
  // set.
  for (const QByteArray& damaged : {QByteArray(), QByteArray("2468\n"), QByteArray(300, '$'),
                                    QByteArray(cheap) + '\n', QByteArray(argon2i) + '\n'}) {
    ASSERT_TRUE(qbtest::WriteAll(path, damaged));
    EXPECT_TRUE(pin.isSet());
    EXPECT_EQ(pin.check(QStringLiteral("2468")), Check::Wrong) << damaged.toStdString();
  }
}

TEST_F(Pin, NoNameAtThePinsPlaceIsWaitedOnOrReadThrough) {
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString elsewhere = QString::fromStdString(dir.file("elsewhere"));
  ASSERT_EQ(pin.set(QStringLiteral("2468")), qb::PinError::None);
  // The genuine hash moves aside, so the links below lead to content that would match. Wrong then
  // shows that the way the file is reached is what gets it refused.
  ASSERT_TRUE(QFile::rename(path, elsewhere));
  struct Planted {
    const char* name;
    std::function<bool()> plant;
  };
  // Opening a FIFO for reading normally blocks until a writer comes, and reading the device would
  // not end. A hard link looks like a regular file, so only its link count gives it away.
  const Planted planted[] = {
      {"fifo", [&] { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
      {"link to the real hash", [&] { return QFile::link(elsewhere, path); }},
      {"link to a device that never ends", [&] { return QFile::link("/dev/zero", path); }},
      {"hard link to the real hash",
       [&] { return link(QFile::encodeName(elsewhere).constData(), QFile::encodeName(path).constData()) == 0; }},
  };
  for (const Planted& p : planted) {
    SCOPED_TRACE(p.name);
    // Removes only the name planted in the round before; the hash kept aside is untouched.
    QFile::remove(path);
    ASSERT_TRUE(p.plant());
    EXPECT_TRUE(pin.isSet()) << "the settings stay locked";
    EXPECT_EQ(pin.check(QStringLiteral("2468")), Check::Wrong);
  }
}

// The wait's clock, fed by the test: no real second passes.
struct FedClock {
  qint64 now = 1'800'000'000;
  // The clock is static and so shared by all ParentPin objects, including a second one made in a
  // test. The function holds a pointer to this object, so the destructor must take it out again.
  FedClock() { qb::ParentPin::SetClockForTesting([this] { return now; }); }
  ~FedClock() { qb::ParentPin::SetClockForTesting(nullptr); }
};

TEST_F(Pin, EachThirdWrongTryInARowStartsAWaitThatDoublesUpToAnHour) {
  FedClock clock;
  ASSERT_EQ(pin.set(QStringLiteral("2468")), qb::PinError::None);
  // The wait after each run of three wrong tries.
  const qint64 waits[] = {30, 60, 120, 240, 480, 960, 1920, 3600, 3600};
  // The wait doubles from 30 with each run: the seventh gives 1920, and the eighth would give 3840
  // but is held at 3600.
  for (const qint64 wait : waits) {
    SCOPED_TRACE(wait);
    for (int i = 0; i < qb::ParentPin::TriesPerWait; ++i) {
      EXPECT_EQ(pin.triesLeft(), qb::ParentPin::TriesPerWait - i);
      EXPECT_EQ(pin.attempt(QStringLiteral("1111")), Check::Wrong);
    }
    EXPECT_EQ(pin.secondsToWait(), wait);
    // During the wait nothing is checked, not even the right PIN, and nothing is counted.
    clock.now += wait - 1;
    EXPECT_EQ(pin.secondsToWait(), 1);
    EXPECT_EQ(pin.attempt(QStringLiteral("2468")), Check::Waiting);
    // Had this try been counted, the next round would not begin with all three tries left.
    EXPECT_EQ(pin.attempt(QStringLiteral("1111")), Check::Waiting);
    // Kept across restarts: another object (a new run) reads the same wait.
    EXPECT_EQ(qb::ParentPin(path).secondsToWait(), 1);
    EXPECT_EQ(ModeOf(pin.waitPath()) & 07777, static_cast<mode_t>(0600));
    clock.now += 1;
    // The wait is over at its last second exactly, not one later. The number of runs is kept,
    // which is why the next wait is longer.
    EXPECT_EQ(pin.secondsToWait(), 0);
  }
  // The right PIN forgets it all.
  EXPECT_EQ(pin.attempt(QStringLiteral("1111")), Check::Wrong);
  EXPECT_EQ(pin.triesLeft(), 2);
  EXPECT_EQ(pin.attempt(QStringLiteral("2468")), Check::Right);
  EXPECT_EQ(pin.triesLeft(), 3);
  EXPECT_FALSE(QFile::exists(pin.waitPath()));
  for (int i = 0; i < qb::ParentPin::TriesPerWait; ++i) pin.attempt(QStringLiteral("1111"));
  // The last wait was 3600, so 30 shows that the right PIN cleared the count of runs as well as
  // the current tries.
  EXPECT_EQ(pin.secondsToWait(), 30) << "a fresh run starts at the first wait again";
}

TEST_F(Pin, AWaitFileFarAheadOrDamagedNeverLocksLongerThanTheRule) {
  FedClock clock;
  ASSERT_EQ(pin.set(QStringLiteral("2468")), qb::PinError::None);
  struct Case {
    QByteArray text;
    qint64 wait;
  };
  // The file holds the number of wrong tries and the time the wait ends. That time is trusted only
  // up to the wait the count earns: 3 tries allow 30 seconds and 300 tries the full hour, though
  // both name a million. A number of a hundred digits fits no 64-bit integer and is treated like
  // garbage.
  const Case cases[] = {
      {"3 " + QByteArray::number(clock.now + 1'000'000) + "\n", 30},  // or a clock put back
      {"300 " + QByteArray::number(clock.now + 1'000'000) + "\n", 3600},
      {"2 " + QByteArray::number(clock.now + 50) + "\n", 0},  // no run of three yet
      {"garbage\n", 0},
      {QByteArray(100, '9'), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    ASSERT_TRUE(qbtest::WriteAll(pin.waitPath(), c.text));
    EXPECT_EQ(pin.secondsToWait(), c.wait);
  }
}

}  // namespace
