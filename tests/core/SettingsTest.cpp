// The settings record and its per-user store: defaults, first run, short and long values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/SettingsRecord.h"
#include "core/SettingsStore.h"
#include "core/Strings.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Written out here and not taken from the program, so that both the defaults and the program's
// string table are checked against an independent copy.
const char* const kDefaultDescriptions[12] = {
    "an award ribbon", "candy treat",     "15 minutes of computer time", "an ice cream",
    "a cookie",        "15 minutes of freetime", "a shiny quarter",      "a can of soda",
    "a lollipop",      "a mystery prize", "prize of your choice",        "movie of your choice"};

// Covers the whole record, including bytes behind a text's terminator, so comparing two images
// finds changes that comparing texts would miss.
Bytes Image(const qb::SettingsRecord& s) {
  const auto* p = reinterpret_cast<const unsigned char*>(&s);
  return Bytes(p, p + sizeof s);
}

Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty result, the same as an empty file.
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const void* data, std::size_t n) {
  // With n = 0 this still creates the file, which the case of an empty stored value needs.
  std::ofstream(path, std::ios::binary).write(static_cast<const char*>(data), static_cast<std::streamsize>(n));
}

qb::SettingsRecord Defaults() {
  // Zeroed first because SetDefaults leaves some bytes alone. Without the braces those bytes would
  // be indeterminate and comparing whole images would mean nothing.
  qb::SettingsRecord s{};
  qb::SetDefaults(s);
  return s;
}

// A store with its key already present, as a previous run leaves it.
struct KeyFixture {
  // Declared before the store, whose path is made from it.
  qbtest::TempDir dir;
  qb::SettingsStore store{(dir.path() / "key").string()};
  KeyFixture() { fs::create_directories(store.keyDirectory()); }
};

TEST(Settings, DefaultsOfAFreshRecord) {
  // The clock is read on both sides of the call, so the check holds even if a second passes in
  // between.
  const std::time_t before = std::time(nullptr);
  const qb::SettingsRecord s = Defaults();
  const std::time_t after = std::time(nullptr);
  EXPECT_EQ(s.playSounds, 1);
  EXPECT_EQ(s.playMusic, 1);
  for (int i = 0; i < qb::RewardCount; ++i) {
    EXPECT_EQ(s.offerReward[i], 1);
    EXPECT_EQ(qb::RewardDescriptionText(s, i), kDefaultDescriptions[i]);
    // The twelve texts have the numbers 1010 to 1021 in the string table, in the order of the
    // rewards.
    EXPECT_STREQ(qb::FindString(1010 + i), kDefaultDescriptions[i]);
  }
  EXPECT_GE(s.defaultsTime, static_cast<int32_t>(before));
  EXPECT_LE(s.defaultsTime, static_cast<int32_t>(after));
  for (char c : s.reserved) EXPECT_EQ(c, 0);
}

TEST(Settings, DefaultsLeaveTheBytesTheyDoNotSet) {
  qb::SettingsRecord s;
  // A fill that is neither zero nor part of the texts checked here makes it visible which bytes
  // SetDefaults writes.
  std::memset(&s, 0x5A, sizeof s);
  qb::SetDefaults(s);
  EXPECT_EQ(s.reserved[0], 0);
  EXPECT_EQ(s.reserved[1], 0x5A);
  EXPECT_EQ(s.rewardDescription[4][8], 0);  // "a cookie" and its terminator
  EXPECT_EQ(s.rewardDescription[4][9], 0x5A);
  EXPECT_EQ(s.rewardDescription[4][127], 0x5A);
}

TEST(Settings, ABlankedDescriptionCanBeRestored) {
  qb::SettingsRecord s = Defaults();
  // A zero in the first byte makes the description empty; the letters after it are still in the
  // record.
  s.rewardDescription[7][0] = 0;
  qb::DefaultRewardDescription(s, 7);
  EXPECT_EQ(qb::RewardDescriptionText(s, 7), "a can of soda");
  const Bytes before = Image(s);
  qb::DefaultRewardDescription(s, 12);  // outside the rewards: nothing happens
  qb::DefaultRewardDescription(s, -1);
  EXPECT_EQ(Image(s), before);
  EXPECT_EQ(qb::RewardDescriptionText(s, 12), "");
}

TEST(Settings, ProgramStringsByNumber) {
  EXPECT_STREQ(qb::FindString(qb::StringAboutMenuItem), "&About Quillbee...");
  // 1009 and 1022 lie just before and just after the reward texts.
  for (int id : {0, 100, 102, 1009, 1022}) EXPECT_EQ(qb::FindString(id), nullptr) << id;
}

TEST(Settings, TheKeyLivesUnderTheUsersConfigHome) {
  struct Case {
    const char* xdg;   // nullptr: unset
    const char* home;  // nullptr: unset
    const char* expectedBase;  // nullptr: the password database's home + /.config
  };
  // XDG_CONFIG_HOME counts only as an absolute path; when it is empty, relative or unset, HOME
  // with /.config takes its place.
  const Case cases[] = {
      {"/x/config", "/h", "/x/config"},
      {"", "/h", "/h/.config"},
      {"relative/config", "/h", "/h/.config"},
      {nullptr, "/h", "/h/.config"},
      {nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // The environment belongs to the whole process, so each case sets or unsets both variables and
    // none depends on the case before.
    c.xdg ? setenv("XDG_CONFIG_HOME", c.xdg, 1) : unsetenv("XDG_CONFIG_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    const qb::SettingsStore store = qb::SettingsStore::ForCurrentUser();
    if (c.expectedBase) {
      EXPECT_EQ(store.keyDirectory(),
                std::string(c.expectedBase) + "/Software/Dorvane/Quillbee/Version 2.0");
    } else {
      // The home directory differs between machines, so just the ending and the leading slash can
      // be checked.
      EXPECT_TRUE(store.keyDirectory().ends_with("/.config/Software/Dorvane/Quillbee/Version 2.0"))
          << store.keyDirectory();
      EXPECT_EQ(store.keyDirectory()[0], '/');
    }
  }
  setenv("XDG_CONFIG_HOME", "/x/config", 1);
  EXPECT_EQ(qb::SettingsStore::ForCurrentUser().valuePath(),
            "/x/config/Software/Dorvane/Quillbee/Version 2.0/installdata");
}

TEST(Settings, TheFirstRunCreatesTheKeyAndTheSaveTheValue) {
  qbtest::TempDir dir;
  // Points the store at a temporary directory, so the settings of whoever runs the test are not
  // touched.
  setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
  const qb::SettingsStore store = qb::SettingsStore::ForCurrentUser();

  qb::SettingsRecord s = Defaults();
  const Bytes defaults = Image(s);
  // True means that the key was missing and has now been made. The value is not written until
  // SaveSettings, so the record still holds the defaults.
  EXPECT_TRUE(qb::LoadSettings(store, s));
  EXPECT_TRUE(fs::is_directory(store.keyDirectory()));
  EXPECT_FALSE(fs::exists(store.valuePath()));
  EXPECT_EQ(Image(s), defaults);

  // The run ended before saving: the key is there without a value, which is no first run.
  EXPECT_FALSE(qb::LoadSettings(store, s));
  EXPECT_EQ(Image(s), defaults);

  ASSERT_TRUE(qb::SaveSettings(store, s));
  EXPECT_EQ(ReadBytes(store.valuePath()), defaults);
}

TEST(Settings, AStoredValueReplacesTheDefaultsAndIsSavedBackUnchanged) {
  KeyFixture f;
  qb::SettingsRecord stored = Defaults();
  stored.offerReward[3] = 0;
  std::memset(stored.rewardDescription[0], 0, 128);
  std::strcpy(stored.rewardDescription[0], "a trip to the zoo");
  stored.rewardDescription[0][100] = 'q';  // after the terminator: no reader sees it
  std::string longest(126, 'd');
  // 127 bytes are the 126 letters and the terminator that c_str() supplies, which leaves one byte
  // of the 128 unused.
  std::memcpy(stored.rewardDescription[1], longest.c_str(), 127);
  stored.defaultsTime = 12345;
  WriteBytes(f.store.valuePath(), &stored, sizeof stored);

  qb::SettingsRecord s = Defaults();
  EXPECT_FALSE(qb::LoadSettings(f.store, s));
  EXPECT_EQ(s.offerReward[3], 0);
  EXPECT_EQ(s.offerReward[2], 1);
  EXPECT_EQ(qb::RewardDescriptionText(s, 0), "a trip to the zoo");
  EXPECT_EQ(qb::RewardDescriptionText(s, 1), longest);
  EXPECT_EQ(s.defaultsTime, 12345);

  ASSERT_TRUE(qb::SaveSettings(f.store, s));
  // Comparing all bytes also proves that the 'q' behind the terminator survived the load and the
  // save.
  EXPECT_EQ(ReadBytes(f.store.valuePath()), Image(stored));
}

TEST(Settings, ShortAndLongStoredValues) {
  struct Case {
    const char* name;
    std::size_t valueSize;
    std::size_t bytesTaken;
  };
  const Case cases[] = {
      {"empty", 0, 0}, {"short", 1000, 1000}, {"whole", 1628, 1628},
      {"one byte too long", 1629, 0}, {"far too long", 5000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyFixture f;
    const Bytes value(c.valueSize, 0x03);
    WriteBytes(f.store.valuePath(), value.data(), value.size());
    qb::SettingsRecord s = Defaults();
    Bytes expected = Image(s);
    // A short value replaces just the front of the record: 1000 bytes are taken and bytes 1000 to
    // 1627 keep their defaults. A value even one byte longer than the record is refused whole, not
    // cut to fit.
    std::fill_n(expected.begin(), c.bytesTaken, 0x03);
    EXPECT_FALSE(qb::LoadSettings(f.store, s));
    EXPECT_EQ(Image(s), expected);
  }
}

TEST(Settings, AnUnterminatedDescriptionIsReadWithinItsField) {
  qb::SettingsRecord s = Defaults();
  // All 128 bytes are letters, so a reader looking only for a terminator would run on into the
  // next description.
  std::memset(s.rewardDescription[5], 'x', 128);
  EXPECT_EQ(qb::RewardDescriptionText(s, 5), std::string(128, 'x'));
  std::memset(s.rewardDescription[11], 'y', 128);  // the last field, right before playMusic
  EXPECT_EQ(qb::RewardDescriptionText(s, 11), std::string(128, 'y'));
}

TEST(Settings, AKeyThatCannotBeMadeLeavesTheDefaults) {
  qbtest::TempDir dir;
  WriteBytes(dir.file("file"), "x", 1);
  // Three ways to fail: the key's path is a regular file, its parent is one, or the path is empty.
  for (const std::string& key : {dir.file("file"), dir.file("file/below"), std::string()}) {
    SCOPED_TRACE(key);
    const qb::SettingsStore store(key);
    qb::SettingsRecord s = Defaults();
    const Bytes defaults = Image(s);
    // False covers failure too, so a caller cannot take it to mean that a key exists.
    EXPECT_FALSE(qb::LoadSettings(store, s));
    EXPECT_EQ(Image(s), defaults);
    EXPECT_FALSE(qb::SaveSettings(store, s));
  }
  // The failed attempts must not replace or empty the file that stood in the way.
  EXPECT_EQ(ReadBytes(dir.file("file")), (Bytes{'x'}));
}

}  // namespace
