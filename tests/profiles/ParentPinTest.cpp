// The parent's PIN: off by default, right and wrong, a hash in a 0600 file of its own, and cleared by removing it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "profiles/ParentPin.h"
#include "tests/profiles/ProfilesTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

using Check = qb::ParentPin::Check;

// Each member is built from the one before it, so their order must stay. Nothing here creates the
// folder; a test that plants a file there has to make it first.
class Pin : public ::testing::Test {
 protected:
  qbtest::TempDir dir;
  QString folder = QString::fromStdString(dir.file("config/Software/Dorvane/Quillbee/Version 2.0"));
  QString path = folder + QStringLiteral("/parent-pin");
  qb::ParentPin pin{path};
};

// lstat looks at the name itself and does not follow a link, so a symbolic link is not reported as
// a regular file. The result holds the type bits as well as the permissions, and is 0 when there
// is nothing at the path.
mode_t ModeOf(const QString& path) {
  struct stat st {};
  return lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

TEST(PinPath, IsBesideTheSettingsValue) {
  qbtest::TempDir dir;
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.file("config")));
  EXPECT_EQ(qb::ParentPin::DefaultPath(),
            QString::fromStdString(dir.file("config/Software/Dorvane/Quillbee/Version 2.0/parent-pin")));
}

TEST_F(Pin, IsOffUntilSet) {
  EXPECT_FALSE(pin.isSet());
  EXPECT_EQ(pin.check(QStringLiteral("0000")), Check::NotSet);
  EXPECT_FALSE(QDir(folder).exists()) << "looking must create nothing: the folder marks the first run";
}

// Input of the wrong length, even empty, is answered with Wrong like any other mismatch. 0007
// shows that leading zeros count: a PIN is text, not a number.
TEST_F(Pin, OnlyTheRightFourDigitsMatch) {
  ASSERT_EQ(pin.set(QStringLiteral("2468")), qb::PinError::None);
  EXPECT_TRUE(pin.isSet());
  EXPECT_EQ(pin.check(QStringLiteral("2468")), Check::Right);
  for (const char* wrong : {"2469", "8642", "0000", "246", "24680", ""})
    EXPECT_EQ(pin.check(QString::fromLatin1(wrong)), Check::Wrong) << wrong;
  // Setting again replaces the old PIN.
  ASSERT_EQ(pin.set(QStringLiteral("0007")), qb::PinError::None);
  EXPECT_EQ(pin.check(QStringLiteral("2468")), Check::Wrong);
  EXPECT_EQ(pin.check(QStringLiteral("0007")), Check::Right);
}

TEST_F(Pin, OnlyFourPlainDigitsCanBeSet) {
  // Too short, too long, a letter, a leading space, and characters outside ASCII given as UTF-8
  // bytes, hence fromUtf8 below.
  for (const char* bad : {"123", "12345", "12a4", " 123", "\xD9\xA1\xD9\xA2\xD9\xA3\xD9\xA4"}) {
    EXPECT_EQ(pin.set(QString::fromUtf8(bad)), qb::PinError::NotFourDigits) << bad;
  }
  // A refused PIN must leave nothing behind that would turn the lock on.
  EXPECT_FALSE(pin.isSet());
  EXPECT_EQ(qb::ProfileText::ForPinError(qb::PinError::NotFourDigits),
            QStringLiteral("The PIN must be four digits."));
}

TEST_F(Pin, TheFileHoldsASlowSaltedHashReadableByTheUserAlone) {
  const mode_t oldMask = umask(0);   // even a umask that lets everyone read
  const qb::PinError set = pin.set(QStringLiteral("2468"));
  // The mask belongs to the whole process, so it is put back before the first ASSERT, which could
  // leave the test early.
  umask(oldMask);
  ASSERT_EQ(set, qb::PinError::None);
  // 07777 drops the file type bits and keeps the permissions. With the mask at 0, the 0600 has to
  // come from set() itself.
  EXPECT_EQ(ModeOf(path) & 07777, static_cast<mode_t>(0600));
  EXPECT_TRUE(S_ISREG(ModeOf(path)));
  const QByteArray stored = qbtest::ReadAll(path);
  EXPECT_TRUE(stored.startsWith("$argon2id$")) << stored.toStdString();
  EXPECT_FALSE(stored.contains("2468")) << stored.toStdString();
  // Salted: the same PIN set again is stored differently.
  ASSERT_EQ(pin.set(QStringLiteral("2468")), qb::PinError::None);
  EXPECT_NE(qbtest::ReadAll(path), stored);
  // Hidden is included because QDir otherwise leaves out dot files, and a leftover temporary file
  // could be one.
  EXPECT_TRUE(QDir(folder).entryList(QDir::Hidden | QDir::Files).size() == 1) << "no temporary file is left";
}

TEST_F(Pin, IsNeverWrittenThroughALink) {
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString elsewhere = QString::fromStdString(dir.file("elsewhere"));
  ASSERT_TRUE(qbtest::WriteAll(elsewhere, "someone else's file\n"));
  ASSERT_TRUE(QFile::link(elsewhere, path));
  ASSERT_EQ(pin.set(QStringLiteral("2468")), qb::PinError::None);
  EXPECT_EQ(qbtest::ReadAll(elsewhere), QByteArray("someone else's file\n"));
  // The name now holds a regular file: set() replaced the link instead of writing to the file it
  // led to.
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

// The file's presence alone makes isSet() true, so bad contents give Wrong and not NotSet. An
// empty file, the bare digits and 300 dollar signs are tried; even the bare 2468 does not match
// 2468, because the contents are never compared as plain text.
TEST_F(Pin, ADamagedFileKeepsTheLockOnUntilItIsRemoved) {
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const QByteArray& damaged : {QByteArray(), QByteArray("2468\n"), QByteArray(300, '$')}) {
    ASSERT_TRUE(qbtest::WriteAll(path, damaged));
    EXPECT_TRUE(pin.isSet());
    EXPECT_EQ(pin.check(QStringLiteral("2468")), Check::Wrong) << damaged.toStdString();
  }
}

}  // namespace
