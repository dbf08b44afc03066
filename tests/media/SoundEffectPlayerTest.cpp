// Counting the sound groups, and picking one sound per request with the shared last-pick cell.
#include <gtest/gtest.h>

#include <set>

#include "core/Random.h"
#include "media/SoundEffectPlayer.h"
#include "tests/media/Fixtures.h"

namespace {

// The player takes ownership of its output, so the recorder writes ids into a vector that lives
// outside it and that the test can read at any time.
struct Recorder : qb::SoundOutput {
  std::vector<int>* played;
  explicit Recorder(std::vector<int>* out) : played(out) {}
  void Play(int id) override { played->push_back(id); }
};

struct Sounds {
  // Declaration order matters here: the player is built from the settings, the address of the list
  // and the generator, so all three must be declared, and so constructed, before it.
  qb::SettingsRecord settings{};
  std::vector<int> played;
  qb::Random random;
  qb::SoundEffectPlayer player;
  explicit Sounds(qb::MediaSource waves = {}, uint32_t seed = 1)
      : random(qb::Random::Seeded(seed)),
        player(settings, std::move(waves), std::make_unique<Recorder>(&played), random) {
    // Set after the player is built and still obeyed, because the player looks at this record on
    // each request. Tests flip the switch the same way.
    settings.playSounds = 1;
  }
};

qb::MediaSource IdsOnly(const std::vector<int>& ids) {
  std::map<int, std::optional<qb::MediaBytes>> table;
  // An entry that is present but empty is enough for an id to be counted, so no real wave data is
  // needed.
  for (int id : ids) table[id] = qb::MediaBytes{};
  return qbtest::SourceOf(table);
}

struct BorderCase {
  int id;
  int praise;
  int wrong;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BorderCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BorderCase& c, std::ostream* os) { *os << "id " << c.id; }

class CountBorders : public ::testing::TestWithParam<BorderCase> {};

TEST_P(CountBorders, EachIdLandsInItsGroup) {
  const BorderCase c = GetParam();
  Sounds sounds(IdsOnly({c.id}));
  sounds.player.CountSoundEffects();
  EXPECT_EQ(sounds.player.praiseSoundCount(), c.praise) << c.id;
  EXPECT_EQ(sounds.player.wrongSoundCount(), c.wrong) << c.id;
}

// The values sit on both sides of each edge: 500 to 550 count as praise, 551 to 600 as wrong
// answers, and 499 and 601 as neither.
INSTANTIATE_TEST_SUITE_P(GroupBorders, CountBorders,
                         ::testing::Values(BorderCase{499, 0, 0}, BorderCase{500, 1, 0},
                                           BorderCase{550, 1, 0}, BorderCase{551, 0, 1},
                                           BorderCase{600, 0, 1}, BorderCase{601, 0, 0}));

TEST(CountSoundEffects, CountsAFullTableAndStartsFromZeroEachTime) {
  std::vector<int> ids;
  for (int id = 500; id <= 510; ++id) ids.push_back(id);
  for (int id = 551; id <= 564; ++id) ids.push_back(id);
  for (int id = 601; id <= 605; ++id) ids.push_back(id);
  Sounds sounds(IdsOnly(ids));
  sounds.player.CountSoundEffects();
  // If the second count added to the first, the totals would be 22 and 28 instead of 11 and 14.
  // The five ids from 601 on belong to neither total.
  sounds.player.CountSoundEffects();
  EXPECT_EQ(sounds.player.praiseSoundCount(), 11);
  EXPECT_EQ(sounds.player.wrongSoundCount(), 14);
}

// Consecutive picks of a group, checked over several seeds of the one generator.
TEST(PlaySoundEffect, NeverRepeatsAndReachesEveryMember) {
  for (uint32_t seed : {1u, 7u, 12345u}) {
    Sounds sounds({}, seed);
    for (int i = 0; i < 400; ++i) sounds.player.PlaySoundEffect(500, 11);
    ASSERT_EQ(sounds.played.size(), 400u);
    std::set<int> seen(sounds.played.begin(), sounds.played.end());
    // Eleven distinct ids with 500 as the smallest and 510 as the largest can only be the whole
    // group, with nothing outside it.
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_EQ(*seen.begin(), 500);
    EXPECT_EQ(*seen.rbegin(), 510);
    for (size_t i = 1; i < sounds.played.size(); ++i) {
      ASSERT_NE(sounds.played[i], sounds.played[i - 1]) << "seed " << seed << " pick " << i;
    }
    EXPECT_EQ(sounds.player.lastSoundId(), sounds.played.back());
  }
}

TEST(PlaySoundEffect, AGroupOfTwoAlternates) {
  Sounds sounds({}, 3);
  for (int i = 0; i < 50; ++i) sounds.player.PlaySoundEffect(700, 2);
  ASSERT_EQ(sounds.played.size(), 50u);
  // The seed decides which of the two comes first; after that, barring a repeat leaves a single
  // choice.
  for (size_t i = 0; i < sounds.played.size(); ++i) {
    EXPECT_TRUE(sounds.played[i] == 700 || sounds.played[i] == 701) << sounds.played[i];
    if (i > 0) {
      EXPECT_NE(sounds.played[i], sounds.played[i - 1]);
    }
  }
}

TEST(PlaySoundEffect, GroupsOfNoneOrOnePlayTheFirstIdAndLeaveTheCell) {
  Sounds sounds({}, 5);
  sounds.player.PlaySoundEffect(551, 14);
  const int picked = sounds.player.lastSoundId();
  // A count of zero still plays the first id, so a caller with an empty group gets a request for
  // 500 and not silence.
  sounds.player.PlaySoundEffect(500, 0);
  sounds.player.PlaySoundEffect(601, 1);
  EXPECT_EQ(sounds.played, (std::vector<int>{picked, 500, 601}));
  EXPECT_EQ(sounds.player.lastSoundId(), picked);
}

// One cell for every group: a wrong-answer pick in between lets a praise sound repeat.
TEST(PlaySoundEffect, TheLastPickIsSharedAcrossGroups) {
  int repeats = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    Sounds sounds({}, seed);
    sounds.player.PlaySoundEffect(500, 2);
    sounds.player.PlaySoundEffect(551, 2);
    // The cell now holds 551 or 552, which bars nothing in the group at 500, so the third pick may
    // be either 500 or 501.
    EXPECT_EQ(sounds.player.lastSoundId(), sounds.played[1]);
    sounds.player.PlaySoundEffect(500, 2);
    if (sounds.played[2] == sounds.played[0]) ++repeats;
  }
  // With a cell per group the third pick could never repeat the first.
  EXPECT_GT(repeats, 0);
  // Sixty repeats out of sixty would mean that the third pick simply follows the first instead of
  // being drawn anew.
  EXPECT_LT(repeats, 60);
}

TEST(PlaySoundEffect, WithSoundsOffNothingPlaysButThePickIsRemembered) {
  Sounds sounds({}, 11);
  sounds.settings.playSounds = 0;
  std::vector<int> picks;
  for (int i = 0; i < 20; ++i) {
    sounds.player.PlaySoundEffect(500, 3);
    picks.push_back(sounds.player.lastSoundId());
  }
  EXPECT_TRUE(sounds.played.empty());
  for (size_t i = 1; i < picks.size(); ++i) EXPECT_NE(picks[i], picks[i - 1]);
  // A pick made in silence must also bar the next audible one. The silent request adds nothing to
  // the list, so its last entry is the sound played after switching on.
  for (int round = 0; round < 20; ++round) {
    sounds.settings.playSounds = 0;
    sounds.player.PlaySoundEffect(500, 3);
    const int whileOff = sounds.player.lastSoundId();
    sounds.settings.playSounds = 1;
    sounds.player.PlaySoundEffect(500, 3);
    ASSERT_FALSE(sounds.played.empty());
    EXPECT_NE(sounds.played.back(), whileOff);
  }
}

// The generator's own picker, which the music rotation uses with a cell of its own.
TEST(PickWithoutRepeat, SeededPicksStayInRangeAndNeverRepeat) {
  qb::Random random = qb::Random::Seeded(42);
  // Zero lies outside 1 to 13, so the first pick is not restricted and the first comparison with
  // the previous value holds.
  int32_t cell = 0;
  int32_t previous = 0;
  for (int i = 0; i < 300; ++i) {
    const int32_t value = random.PickWithoutRepeat(1, 13, cell);
    ASSERT_GE(value, 1);
    ASSERT_LE(value, 13);
    ASSERT_NE(value, previous);
    ASSERT_EQ(cell, value);
    previous = value;
  }
  for (int32_t count : {0, 1}) {
    cell = 77;
    EXPECT_EQ(random.PickWithoutRepeat(9, count, cell), 9);
    EXPECT_EQ(cell, 77);
  }
  // With 4 in the cell and only 4 and 5 to choose from, the picks must run 5, 4, 5, 4, whatever
  // the generator's state.
  cell = 4;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(random.PickWithoutRepeat(4, 2, cell), i % 2 == 0 ? 5 : 4);
}

}  // namespace
