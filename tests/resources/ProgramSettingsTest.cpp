// Quillbee.conf: defaults, the threshold's bounds, hand-edited and damaged values, and no folder made by reading.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/ProgramSettings.h"
#include "tests/support/TempDir.h"

namespace qb {
namespace {

// Exercises ProgramSettings on real files, each test but the last in a temporary folder of its
// own. Values go in through a setter or as raw text from WriteText, and mostly come back through a
// newly built object, so that the file and not memory supplies the answer. The remaining tests
// cover names that must not be opened, and the rule that reading leaves the disk as it was.
QString ConfIn(const qbtest::TempDir& dir, const char* sub = "") {
  return QString::fromStdString((dir.path() / sub / "Quillbee.conf").string());
}

// The unnamed stream closes at the end of the statement, so the text is on file before a reader is
// built.
void WriteText(const QString& path, const char* text) {
  std::ofstream(path.toStdString()) << text;
}

TEST(ProgramSettings, UnsetValuesAreTheDefaults) {
  qbtest::TempDir dir;
  const ProgramSettings settings(ConfIn(dir));
  EXPECT_EQ(settings.fluencySeconds(), 3);
  EXPECT_FALSE(settings.readQuestionsAloud());
  // Neither building the object nor reading defaults may create the file.
  EXPECT_FALSE(QFile::exists(settings.filePath()));
}

TEST(ProgramSettings, ValuesSurviveAFreshReader) {
  qbtest::TempDir dir;
  ProgramSettings(ConfIn(dir)).setFluencySeconds(7);
  // A second object writes the other key; the 7 stored before must survive it.
  ProgramSettings(ConfIn(dir)).setReadQuestionsAloud(true);
  const ProgramSettings again(ConfIn(dir));
  EXPECT_EQ(again.fluencySeconds(), 7);
  EXPECT_TRUE(again.readQuestionsAloud());
  // False is also the default, so this shows that it replaces a stored true.
  ProgramSettings(ConfIn(dir)).setReadQuestionsAloud(false);
  EXPECT_FALSE(ProgramSettings(ConfIn(dir)).readQuestionsAloud());
}

TEST(ProgramSettings, TheThresholdStaysInTwoToTenSeconds) {
  struct Case {
    int stored;
    int read;
  };
  // Values outside the range move to its nearest end: 1 and -5 read as 2, 11 reads as 10.
  for (const Case c : {Case{1, 2}, Case{2, 2}, Case{10, 10}, Case{11, 10}, Case{-5, 2}}) {
    qbtest::TempDir dir;
    ProgramSettings(ConfIn(dir)).setFluencySeconds(c.stored);
    EXPECT_EQ(ProgramSettings(ConfIn(dir)).fluencySeconds(), c.read) << c.stored;
  }
}

TEST(ProgramSettings, HandEditedAndDamagedValues) {
  struct Case {
    const char* text;
    int seconds;
    bool aloud;
  };
  // The 99 never passed through the setter, so the bounds must hold on reading too. A word that is
  // no number gives the default 3; taken as 0 it would have come out as 2.
  const Case cases[] = {
      {"[Report]\nFluencySeconds=5\n[Accessibility]\nReadQuestionsAloud=yes\n", 5, true},
      {"[Report]\nFluencySeconds=99\n[Accessibility]\nReadQuestionsAloud=1\n", 10, true},
      {"[Report]\nFluencySeconds=fast\n[Accessibility]\nReadQuestionsAloud=maybe\n", 3, false},
      {"\x01\x02 not an ini file \xff\n", 3, false},
  };
  for (const Case& c : cases) {
    qbtest::TempDir dir;
    WriteText(ConfIn(dir), c.text);
    const ProgramSettings settings(ConfIn(dir));
    EXPECT_EQ(settings.fluencySeconds(), c.seconds) << c.text;
    EXPECT_EQ(settings.readQuestionsAloud(), c.aloud) << c.text;
  }
}

// What is planted at the file's name, or at the name of the lock QSettings takes beside it:
// never followed, never waited on, never written; every value is its default meanwhile.
TEST(ProgramSettings, APlantedNameIsNeitherReadNorWrittenThrough) {
  namespace fs = std::filesystem;
  // The 7 differs from the default 3 and from the 4 written below, so a value read or written
  // through a link shows up.
  const std::string stored = "[Report]\nFluencySeconds=7\n";
  struct Case {
    const char* name;
    // Returns void because ASSERT_EQ, used in some of these, can only leave a void function.
    std::function<void(const fs::path& conf, const fs::path& elsewhere)> plant;
  };
  const Case cases[] = {
      {"link to a file",
       [](const fs::path& conf, const fs::path& elsewhere) { fs::create_symlink(elsewhere, conf); }},
      {"hard link",
       [](const fs::path& conf, const fs::path& elsewhere) { fs::create_hard_link(elsewhere, conf); }},
      {"fifo", [](const fs::path& conf, const fs::path&) { ASSERT_EQ(mkfifo(conf.c_str(), 0600), 0); }},
      {"link to a device that never ends",
       [](const fs::path& conf, const fs::path&) { fs::create_symlink("/dev/zero", conf); }},
      {"fifo at the lock beside it",
       [](const fs::path& conf, const fs::path&) {
         ASSERT_EQ(mkfifo((conf.string() + ".lock").c_str(), 0600), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qbtest::TempDir dir;
    const fs::path conf = ConfIn(dir).toStdString();
    const fs::path elsewhere = dir.path() / "elsewhere.ini";
    // Written before planting, since a hard link needs an existing file to point to.
    std::ofstream(elsewhere) << stored;
    c.plant(conf, elsewhere);
    // Opening a fifo normally waits for the other end, so a careless open here or in the calls
    // below would hang the test rather than fail it.
    ProgramSettings settings(ConfIn(dir));
    EXPECT_FALSE(settings.usable());
    EXPECT_EQ(settings.fluencySeconds(), 3);
    settings.setFluencySeconds(4);
    settings.setReadQuestionsAloud(true);
    // Refused writes are dropped altogether: the object must not report the 4 from memory either.
    EXPECT_EQ(settings.fluencySeconds(), 3);
    EXPECT_FALSE(settings.readQuestionsAloud());
    // For both links to this file, unchanged text proves that the setters did not write through
    // them.
    std::ifstream in(elsewhere);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), stored);
  }
}

TEST(ProgramSettings, ReadingNeverMakesTheSettingsFolder) {
  // The settings value's folder marks the first run: a read must not create it.
  qbtest::TempDir dir;
  const ProgramSettings settings(ConfIn(dir, "not-yet"));
  (void)settings.fluencySeconds();
  (void)settings.readQuestionsAloud();
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "not-yet"));
}

TEST(ProgramSettings, ForCurrentUserLiesBesideTheSettingsValue) {
  const QString expected = QDir::homePath() + "/config/Software/Dorvane/Quillbee/Version 2.0/Quillbee.conf";
  // Compares paths only; nothing is stored in the user's own settings.
  EXPECT_EQ(ProgramSettings::ForCurrentUser().filePath(), expected);
}

}  // namespace
}  // namespace qb
