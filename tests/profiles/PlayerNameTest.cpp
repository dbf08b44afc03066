// What a child's name may be, how it is tidied, and how its bytes sit in the record.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <cstring>

#include "profiles/PlayerName.h"

namespace {

using qb::ProfileError;

// One row of the name table. `error` is the verdict expected of CheckPlayerName, and `kept` counts
// only when that verdict is None; refused rows carry "" there and it is not compared.
struct NameCase {
  const char* typed;      // UTF-8
  ProfileError error;
  const char* kept;       // the name as kept, when accepted
};

class NameRules : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameRules, AcceptsWhatAChildTypesAndNothingElse) {
  const NameCase& c = GetParam();
  const qb::NameCheck check = qb::CheckPlayerName(QString::fromUtf8(c.typed));
  EXPECT_EQ(check.error, c.error);
  if (c.error == ProfileError::None) {
    // Both sides are decoded from UTF-8, so the comparison is between characters. The kept name
    // may differ from the typed one: spaces around it are dropped, and inner runs become a single
    // space.
    EXPECT_EQ(check.name, QString::fromUtf8(c.kept));
  }
}

// 63 bytes is the most the field holds: 31 two-byte letters and a digit fit, 32 do not.
const std::string ThirtyOneZhe = [] {
  // Each pass adds the two bytes of one Cyrillic letter, so the loop ends at 62 bytes.
  std::string s;
  for (int i = 0; i < 31; ++i) s += "\xD0\x96";  // Ж
  return s;
}();
// 62 + 1 = 63 bytes, the longest name accepted, and the next line makes 64. The table rows hold
// bare pointers from c_str(), so both strings have to stay alive and unchanged while the cases
// run.
const std::string Fits = ThirtyOneZhe + "7";
const std::string OneByteOver = ThirtyOneZhe + "\xD0\x96";

// The limit counts bytes, not characters: 33 characters would be far from it in ASCII, while 32
// Cyrillic letters are already too long. A hyphen is accepted between letters, yet a name made of
// nothing but hyphens is refused. The path-like rows (slash, backslash, dots, star, colon) are
// refused outright rather than cleaned up.
INSTANTIATE_TEST_SUITE_P(Names, NameRules, ::testing::Values(
    NameCase{"Ann", ProfileError::None, "Ann"},
    NameCase{"  Mary   Jane \t", ProfileError::None, "Mary Jane"},
    NameCase{"Zo\xC3\xAB", ProfileError::None, "Zo\xC3\xAB"},
    NameCase{"Zoe\xCC\x88", ProfileError::None, "Zo\xC3\xAB"},   // e + combining diaeresis, composed
    NameCase{"\xD0\x90\xD0\xBD\xD1\x8F", ProfileError::None, "\xD0\x90\xD0\xBD\xD1\x8F"},  // Аня
    NameCase{"\xE5\xB0\x8F\xE6\x98\x8E", ProfileError::None, "\xE5\xB0\x8F\xE6\x98\x8E"},  // 小明
    NameCase{"Anne-Marie O'Neil", ProfileError::None, "Anne-Marie O'Neil"},
    NameCase{"Sam 2", ProfileError::None, "Sam 2"},
    NameCase{Fits.c_str(), ProfileError::None, Fits.c_str()},
    NameCase{"", ProfileError::NameEmpty, ""},
    NameCase{"   \t ", ProfileError::NameEmpty, ""},
    NameCase{OneByteOver.c_str(), ProfileError::NameTooLong, ""},
    NameCase{"abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij1234",
             ProfileError::NameTooLong, ""},
    NameCase{"ann/../bob", ProfileError::NameBadCharacter, ""},
    NameCase{"ann\\bob", ProfileError::NameBadCharacter, ""},
    NameCase{"..", ProfileError::NameBadCharacter, ""},
    NameCase{"Ann.plr", ProfileError::NameBadCharacter, ""},
    NameCase{"Ann*", ProfileError::NameBadCharacter, ""},
    NameCase{"Ann:1", ProfileError::NameBadCharacter, ""},
    NameCase{"--", ProfileError::NameBadCharacter, ""},
    NameCase{"Ann\xE2\x80\x8B", ProfileError::NameBadCharacter, ""},   // zero-width space
    NameCase{"Ann\x7F", ProfileError::NameBadCharacter, ""},
    NameCase{"\xF0\x9F\x90\x9D", ProfileError::NameBadCharacter, ""}));  // an emoji bee

TEST(NameKey, IgnoresCapitalsAndHowALetterWasComposed) {
  EXPECT_EQ(qb::PlayerNameKey(QStringLiteral("ANN")), qb::PlayerNameKey(QStringLiteral("ann")));
  // Capital Ë as one code point against a small e followed by a combining diaeresis: the key has
  // to fold case and composition together.
  EXPECT_EQ(qb::PlayerNameKey(QString::fromUtf8("ZO\xC3\x8B")),
            qb::PlayerNameKey(QString::fromUtf8("zoe\xCC\x88")));
  EXPECT_NE(qb::PlayerNameKey(QStringLiteral("Ann")), qb::PlayerNameKey(QStringLiteral("Anna")));
}

TEST(NameInRecord, IsUtf8WithTheRestOfTheFieldZero) {
  char field[qb::PlayerNameSize];
  // The field starts out full of 'x', so the zeros looked for below can come only from
  // StorePlayerName.
  std::memset(field, 'x', sizeof field);
  qb::StorePlayerName(QString::fromUtf8("Zo\xC3\xAB"), field);
  // Zoë takes four bytes, Z, o and two for ë, which is why the zeros are expected from index 4 to
  // the field's end.
  EXPECT_EQ(std::memcmp(field, "Zo\xC3\xAB", 4), 0);
  for (int i = 4; i < qb::PlayerNameSize; ++i) ASSERT_EQ(field[i], '\0') << "byte " << i;
  EXPECT_EQ(qb::DecodePlayerName(field), QString::fromUtf8("Zo\xC3\xAB"));
}

TEST(NameInRecord, ReadsBytesThatAreNotUtf8AsLatin1AndAnEmptyNameAsTheGamesOwn) {
  qb::PlayerRecord record;
  qb::ResetPlayerRecord(record);
  EXPECT_EQ(qb::ListedPlayerName(record), QStringLiteral("player"));
  // 0xEB opens a three-byte sequence in UTF-8, but here the terminator follows it. The bytes are
  // therefore not valid UTF-8, and the Latin-1 reading applies.
  std::strcpy(record.playerName, "Zo\xEB");   // Latin-1 ë
  EXPECT_EQ(qb::ListedPlayerName(record), QString::fromUtf8("Zo\xC3\xAB"));
}

}  // namespace
