// Damaged player files: repaired on reading, in-range values kept, and safe to play on.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <functional>

#include "core/CardPicker.h"
#include "core/Random.h"
#include "null/NullGame.h"
#include "null/RecordRules.h"
#include "tests/support/TempDir.h"

namespace {

using Edit = std::function<void(qb::PlayerRecord&)>;

// Round 1 under way: round 0 mastered, a few facts of round 1 in progress, counts set.
qb::PlayerRecord MidGameRecord() {
  qb::PlayerRecord r;
  qb::ResetPlayerRecord(r);
  std::strcpy(r.playerName, "player");
  r.roundIndex = 1;
  // Cards 0 to 24 make up round 0 and cards 25 to 49 round 1, so mastery slots from 50 up are left
  // as the reset made them.
  for (int b = 0; b < 2; ++b) {
    r.rounds[b].rewardId = 300 + b;
    r.rounds[b].factCount = 25;
    for (int i = 0; i < 25; ++i) {
      const int card = b * 25 + i;
      r.rounds[b].facts[i] = card;
      // Round 1 runs through the mastery values 1, 2, 3, 4 in turn: card 25 gets 1, card 28 gets
      // 4, card 29 gets 1 again.
      r.mastery[card] = b == 0 ? 4 : 1 + i % 4;
      r.timesAsked[card] = 3 + i;
      // i / 2 never exceeds i, so no card has more right answers than times asked, which would
      // make the whole file count as foreign. The last card of a round (i = 24) has 27 asked and
      // 15 right.
      r.timesCorrect[card] = 3 + i / 2;
    }
  }
  return r;
}

// One way to spoil a single valid record. The repaired edit is applied on top of the damaged
// record, not the clean one, so it needs to name only the fields that reading changes. A nullptr
// there also means that RepairPlayerRecord must return false.
struct DamageCase {
  const char* name;
  Edit damage;
  Edit repaired;  // what reading must make of the damage; nullptr: nothing changes
};

// Repair moves a value to the nearest end of its range and does not reset it: mastery 0 to 4,
// roundIndex 0 to 9, factCount 0 to 25, fact indexes 0 to 168. A mastery of 9 becomes 4, and
// INT_MIN becomes 0. A name that fills all 64 bytes loses its last one to the terminator.
const DamageCase kDamage[] = {
    {"mastery above 4", [](auto& r) { r.mastery[60] = 9; }, [](auto& r) { r.mastery[60] = 4; }},
    {"mastery negative", [](auto& r) { r.mastery[30] = INT_MIN; },
     [](auto& r) { r.mastery[30] = 0; }},
    {"every mastery at its extreme",
     [](auto& r) { for (int k = 0; k < qb::FactSlots; ++k) r.mastery[k] = INT_MAX; },
     [](auto& r) { for (int k = 0; k < qb::FactSlots; ++k) r.mastery[k] = 4; }},
    {"mastery of an unused slot", [](auto& r) { r.mastery[249] = 77; },
     [](auto& r) { r.mastery[249] = 4; }},
    {"round index above the blocks", [](auto& r) { r.roundIndex = 1000; },
     [](auto& r) { r.roundIndex = 9; }},
    {"round index negative", [](auto& r) { r.roundIndex = -1; },
     [](auto& r) { r.roundIndex = 0; }},
    {"fact count above 25", [](auto& r) { r.rounds[1].factCount = 26; },
     [](auto& r) { r.rounds[1].factCount = 25; }},
    {"fact count negative", [](auto& r) { r.rounds[3].factCount = -5; },
     [](auto& r) { r.rounds[3].factCount = 0; }},
    {"fact index above the cards", [](auto& r) { r.rounds[0].facts[3] = 169; },
     [](auto& r) { r.rounds[0].facts[3] = 168; }},
    {"fact index negative", [](auto& r) { r.rounds[1].facts[24] = INT_MIN; },
     [](auto& r) { r.rounds[1].facts[24] = 0; }},
    {"fact index after the fact count is never read",
     [](auto& r) { r.rounds[2].facts[0] = 5000; }, nullptr},
    {"name without terminator", [](auto& r) { std::memset(r.playerName, 'a', 64); },
     [](auto& r) { std::memset(r.playerName, 'a', 63); r.playerName[63] = 0; }},
    // In range but unlike anything play leaves: read as they are.
    {"every fact mastered, none ever asked",
     [](auto& r) { for (int k = 0; k < 169; ++k) { r.mastery[k] = 4; r.timesAsked[k] = r.timesCorrect[k] = 0; } },
     nullptr},
    {"the only fact in progress, nothing to review",
     [](auto& r) { qb::ResetPlayerRecord(r); r.mastery[0] = 2; }, nullptr},
    {"all mastered and every block full at index 9",
     [](auto& r) {
       // With all 169 cards mastered and index 9 the last of the ten blocks, play has neither an
       // unmastered fact nor a next block to move to. Each value is in range, so only playing on
       // can show trouble.
       for (int k = 0; k < 169; ++k) r.mastery[k] = 4;
       r.roundIndex = 9;
       for (auto& b : r.rounds) { b.factCount = 25; b.rewardId = 305; }
     },
     nullptr},
    {"facts left at index 9",
     [](auto& r) { for (int k = 0; k < 50; ++k) r.mastery[k] = 4; r.roundIndex = 9; r.rounds[9].factCount = 25; },
     nullptr},
    {"blocks above the index not empty",
     [](auto& r) { for (int k = 0; k < 169; ++k) r.mastery[k] = 4; for (auto& b : r.rounds) b.factCount = 3; },
     nullptr},
};

// Files that are no player record at all: counts no play could produce, a name that is not
// text. Nothing of them is read, so nothing invented is credited.
struct ForeignCase {
  const char* name;
  Edit damage;
};

// Each edit spoils a record that reading would otherwise accept. The memcpy lengths count the
// terminator, so the name ends right after the bad bytes: 0xff occurs nowhere in UTF-8, and c0 af
// is a two-byte spelling of the one-byte character '/'.
const ForeignCase kForeign[] = {
    {"times asked negative", [](auto& r) { r.timesAsked[5] = -1; }},
    {"times correct negative", [](auto& r) { r.timesCorrect[7] = -8; }},
    {"times correct above times asked", [](auto& r) { r.timesCorrect[8] = r.timesAsked[8] + 1; }},
    {"every count at its extreme",
     [](auto& r) { for (int k = 0; k < qb::FactSlots; ++k) r.timesAsked[k] = r.timesCorrect[k] = INT_MAX; }},
    {"more answers than a lifetime of play",
     [](auto& r) { r.timesAsked[40] = static_cast<int32_t>(qb::LifetimeAnswerLimit); }},
    {"a name of control bytes", [](auto& r) { std::memcpy(r.playerName, "An\x01\x1b", 5); }},
    {"a name that is not UTF-8", [](auto& r) { std::memcpy(r.playerName, "Ann\xff", 5); }},
    {"a name with an overlong form", [](auto& r) { std::memcpy(r.playerName, "\xc0\xaf", 3); }},
};

qb::PlayerRecord Damaged(const DamageCase& c) {
  qb::PlayerRecord r = MidGameRecord();
  c.damage(r);
  return r;
}

// Writes the raw bytes of the record instead of calling WritePlayerFile, so the damage reaches the
// file exactly as made. The stream is a temporary that closes at the end of its statement; the
// bytes are therefore on file before the read begins.
bool ReadThroughFile(const qb::PlayerRecord& damaged, qb::PlayerRecord& read) {
  qbtest::TempDir dir;
  const std::string path = dir.file("Player.plr");
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(&damaged), sizeof damaged);
  return qb::ReadPlayerFile(path, read, qb::PlayerRecordSize) == 0;
}

TEST(Repair, AnUndamagedRecordIsLeftAlone) {
  qb::PlayerRecord r = MidGameRecord();
  const qb::PlayerRecord before = r;
  EXPECT_FALSE(qb::RepairPlayerRecord(r));
  // Comparing whole records also covers the bytes after the name's terminator and the unused
  // slots.
  EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
}

TEST(Repair, ReadingRepairsExactlyTheDamage) {
  for (const DamageCase& c : kDamage) {
    SCOPED_TRACE(c.name);
    const qb::PlayerRecord damaged = Damaged(c);
    qb::PlayerRecord expected = damaged;
    if (c.repaired) c.repaired(expected);
    qb::PlayerRecord read;
    ASSERT_TRUE(ReadThroughFile(damaged, read));
    EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0);
    // The same damage is repaired once more in memory, to check the return value: true only if
    // something had to change.
    qb::PlayerRecord again = damaged;
    EXPECT_EQ(qb::RepairPlayerRecord(again), c.repaired != nullptr);
  }
}

TEST(Repair, AFileThatIsNoPlayerRecordIsNotReadAtAll) {
  {
    // The limits themselves are still play.
    qb::PlayerRecord r = MidGameRecord();
    // The other 49 cards of the two rounds add up to 732 times asked, so even the sum with this
    // card stays 268 below the limit.
    r.timesAsked[40] = static_cast<int32_t>(qb::LifetimeAnswerLimit) - 1000;
    // The letters ë and Ł take two bytes each in UTF-8, so a check that allowed only ASCII would
    // fail here.
    std::strcpy(r.playerName, "Zoë O'Brien-Łukasz");
    EXPECT_TRUE(qb::LooksLikePlayerRecord(r, sizeof r));
  }
  for (const ForeignCase& c : kForeign) {
    SCOPED_TRACE(c.name);
    qb::PlayerRecord damaged = MidGameRecord();
    c.damage(damaged);
    EXPECT_FALSE(qb::LooksLikePlayerRecord(damaged, sizeof damaged));
    qbtest::TempDir dir;
    const std::string path = dir.file("Player.plr");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(&damaged), sizeof damaged);
    qb::PlayerRecord read;
    // The filler and the opening state Read are both wrong answers on purpose: a read that left
    // either one untouched would fail the checks below.
    std::memset(&read, 0x5A, sizeof read);
    qb::PlayerFileState state = qb::PlayerFileState::Read;
    EXPECT_EQ(qb::ReadPlayerFile(path, read, qb::PlayerRecordSize, &state), -1);
    EXPECT_EQ(state, qb::PlayerFileState::Damaged);
    // A refused file must still leave a usable record, equal to a freshly reset one.
    qb::PlayerRecord fresh;
    qb::ResetPlayerRecord(fresh);
    EXPECT_EQ(std::memcmp(&read, &fresh, sizeof read), 0);
  }
}

TEST(Repair, EveryDamagedFilePlaysOnSafely) {
  for (const DamageCase& c : kDamage) {
    SCOPED_TRACE(c.name);
    qb::PlayerRecord r;
    ASSERT_TRUE(ReadThroughFile(Damaged(c), r));
    // The fixed seed makes a failing run repeat in the same way.
    qb::NullGame game(r, qb::Cycle({3, 99, -4}), qb::Random::Seeded(2024));
    game.Start();
    for (int n = 0; n < 400; ++n) {
      // An ASSERT leaves the whole test, so the first damage case that gets stuck also ends the
      // run for the cases after it.
      ASSERT_TRUE(game.TickUntilAnswering());
      ASSERT_GE(game.state().currentCard, 0);
      ASSERT_LT(game.state().currentCard, 169);
      game.Answer(true);
      // BrokenRule is the looser of the two checks. BrokenPlayRule would reject records that are
      // in range but that play cannot make, such as one with blocks in use above roundIndex, and
      // some cases here start from just that.
      ASSERT_EQ(qb::BrokenRule(r), "");
    }
  }
}

}  // namespace
