// What a child's name may be, how it is tidied, and how its bytes sit in the record.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <cstring>
#include <ostream>

#include "profiles/PlayerName.h"

namespace {

using qb::ProfileError;

// Feeds a table of typed names through qb::CheckPlayerName and compares the error and, for
// accepted names, the tidied text. The rows are turned into NameRules cases further down, where
// each label becomes part of a test's name. The plain tests after the table cover the key that
// compares names and the way a name is stored in, and read back from, the record's field. Rows
// hold bare pointers, so the text they point to must outlive the tests.
struct NameCase {
  const char* label;      // the case's name in the test's name
  const char* typed;      // UTF-8
  ProfileError error;
  const char* kept;       // the name as kept, when accepted
};

// The case by its label in test output, not as the bytes of its pointers.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.label; }

class NameRules : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameRules, AcceptsWhatAChildTypesAndNothingElse) {
  const NameCase& c = GetParam();
  const qb::NameCheck check = qb::CheckPlayerName(QString::fromUtf8(c.typed));
  EXPECT_EQ(check.error, c.error);
  // A refused row checks the error alone, so the "" in its kept column says nothing about what
  // check.name holds.
  if (c.error == ProfileError::None) {
    EXPECT_EQ(check.name, QString::fromUtf8(c.kept));
  }
}

// 63 bytes is the most the field holds: 31 two-byte letters and a digit fit, 32 do not.
const std::string ThirtyOneZhe = [] {
  std::string s;
  // Each pass adds one letter of two bytes, 62 bytes in all.
  for (int i = 0; i < 31; ++i) s += "\xD0\x96";  // Ж
  return s;
}();
// 62 + 1 = 63 bytes here and 62 + 2 = 64 below, one on each side of the limit. Both strings are at
// namespace scope because the table keeps their c_str() pointers.
const std::string Fits = ThirtyOneZhe + "7";
const std::string OneByteOver = ThirtyOneZhe + "\xD0\x96";

// Labels must be unique and made of letters and digits, since GoogleTest builds the test names
// from them.
INSTANTIATE_TEST_SUITE_P(Names, NameRules, ::testing::Values(
    NameCase{"Plain", "Ann", ProfileError::None, "Ann"},
    NameCase{"BlanksTidied", "  Mary   Jane \t", ProfileError::None, "Mary Jane"},
    NameCase{"AccentedLetter", "Zo\xC3\xAB", ProfileError::None, "Zo\xC3\xAB"},
    // e and a combining diaeresis, composed into one letter
    NameCase{"AccentComposed", "Zoe\xCC\x88", ProfileError::None, "Zo\xC3\xAB"},
    NameCase{"Cyrillic", "\xD0\x90\xD0\xBD\xD1\x8F", ProfileError::None,  // Аня
             "\xD0\x90\xD0\xBD\xD1\x8F"},
    NameCase{"Chinese", "\xE5\xB0\x8F\xE6\x98\x8E", ProfileError::None,  // 小明
             "\xE5\xB0\x8F\xE6\x98\x8E"},
    NameCase{"HyphenAndApostrophe", "Anne-Marie O'Neil", ProfileError::None, "Anne-Marie O'Neil"},
    NameCase{"Digit", "Sam 2", ProfileError::None, "Sam 2"},
    NameCase{"SixtyThreeBytesFit", Fits.c_str(), ProfileError::None, Fits.c_str()},
    NameCase{"Empty", "", ProfileError::NameEmpty, ""},
    NameCase{"OnlyBlanks", "   \t ", ProfileError::NameEmpty, ""},
    NameCase{"SixtyFourBytesOfCyrillic", OneByteOver.c_str(), ProfileError::NameTooLong, ""},
    NameCase{"SixtyFourLatinBytes",
             "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij1234",
             ProfileError::NameTooLong, ""},
    NameCase{"Slashes", "ann/../bob", ProfileError::NameBadCharacter, ""},
    NameCase{"Backslash", "ann\\bob", ProfileError::NameBadCharacter, ""},
    NameCase{"DotDot", "..", ProfileError::NameBadCharacter, ""},
    NameCase{"FileExtension", "Ann.plr", ProfileError::NameBadCharacter, ""},
    NameCase{"Star", "Ann*", ProfileError::NameBadCharacter, ""},
    NameCase{"Colon", "Ann:1", ProfileError::NameBadCharacter, ""},
    NameCase{"OnlyDashes", "--", ProfileError::NameBadCharacter, ""},
    NameCase{"ZeroWidthSpace", "Ann\xE2\x80\x8B", ProfileError::NameBadCharacter, ""},
    NameCase{"DeleteCharacter", "Ann\x7F", ProfileError::NameBadCharacter, ""},
    NameCase{"Emoji", "\xF0\x9F\x90\x9D", ProfileError::NameBadCharacter, ""}),  // a bee
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

TEST(NameKey, IgnoresCapitalsAndHowALetterWasComposed) {
  EXPECT_EQ(qb::PlayerNameKey(QStringLiteral("ANN")), qb::PlayerNameKey(QStringLiteral("ann")));
  // Capital Ë as one letter against small e plus a combining mark: the keys match only if case and
  // composition are both evened out.
  EXPECT_EQ(qb::PlayerNameKey(QString::fromUtf8("ZO\xC3\x8B")),
            qb::PlayerNameKey(QString::fromUtf8("zoe\xCC\x88")));
  EXPECT_NE(qb::PlayerNameKey(QStringLiteral("Ann")), qb::PlayerNameKey(QStringLiteral("Anna")));
}

TEST(NameInRecord, IsUtf8WithTheRestOfTheFieldZero) {
  char field[qb::PlayerNameSize];
  // Filled with 'x' first, so a byte that StorePlayerName leaves untouched shows up as non-zero.
  std::memset(field, 'x', sizeof field);
  qb::StorePlayerName(QString::fromUtf8("Zo\xC3\xAB"), field);
  EXPECT_EQ(std::memcmp(field, "Zo\xC3\xAB", 4), 0);
  // Z and o take one byte each and ë two, so the zeros must start at byte 4.
  for (int i = 4; i < qb::PlayerNameSize; ++i) ASSERT_EQ(field[i], '\0') << "byte " << i;
  EXPECT_EQ(qb::DecodePlayerName(field), QString::fromUtf8("Zo\xC3\xAB"));
}

TEST(NameInRecord, ReadsBytesThatAreNotUtf8AsLatin1AndAnEmptyNameAsTheGamesOwn) {
  qb::PlayerRecord record;
  qb::ResetPlayerRecord(record);
  EXPECT_EQ(qb::ListedPlayerName(record), QStringLiteral("player"));
  // In UTF-8 0xEB opens a three-byte letter, but the terminator follows it at once, so the field
  // cannot be read as UTF-8.
  std::strcpy(record.playerName, "Zo\xEB");   // Latin-1 ë
  EXPECT_EQ(qb::ListedPlayerName(record), QString::fromUtf8("Zo\xC3\xAB"));
}

}  // namespace
