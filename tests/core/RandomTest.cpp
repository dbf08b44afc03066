// The one generator: its sequence, its one-time seeding, and picking without a repeat.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/Random.h"

namespace {

uint32_t Clock777() { return 777; }

// Pins the first eight values after seed 1, so a change to the generator's arithmetic shows here.
TEST(Random, FollowsThePortableSequence) {
  qb::SeedRandom(1);
  const std::vector<int> expected = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419};
  for (int v : expected) EXPECT_EQ(qb::NextRandom(), v);
}

TEST(Random, BelowIsTheNextValueModuloN) {
  qb::ResetRandomForTesting(42);
  std::vector<int> raw;
  for (int i = 0; i < 20; ++i) raw.push_back(qb::NextRandom());
  // The same seed replays the same values, so each draw can be compared with its raw one.
  qb::ResetRandomForTesting(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(qb::RandomBelow(7), raw[i] % 7);
}

TEST(Random, BelowZeroOrLessIsZeroAndDrawsNothing) {
  qb::ResetRandomForTesting(5);
  const int first = qb::NextRandom();
  qb::ResetRandomForTesting(5);
  EXPECT_EQ(qb::RandomBelow(0), 0);
  EXPECT_EQ(qb::RandomBelow(-3), 0);
  // Had either call above drawn a number, this would be the second value of the sequence instead
  // of the first.
  EXPECT_EQ(qb::NextRandom(), first);
}

// RandomBelow seeds from the clock on its first call only; run in a fresh process so
// that no earlier case has seeded already.
TEST(RandomDeathTest, FirstBelowSeedsFromTheClockOnce) {
  // This style starts the test program afresh for the child, so RandomBelow has not been called
  // there yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        qb::SetRandomClockForTesting(Clock777);
        qb::SeedRandom(99);  // an earlier seed does not stop RandomBelow's own seeding
        const int a = qb::RandomBelow(30000);
        const int b = qb::RandomBelow(30000);
        qb::SeedRandom(777);
        const int ea = qb::NextRandom() % 30000;
        const int eb = qb::NextRandom() % 30000;
        std::exit(a == ea && b == eb ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(Random, SeedFromClockReadsThePinnedClock) {
  qb::SetRandomClockForTesting(Clock777);
  qb::SeedRandomFromClock();
  const int a = qb::NextRandom();
  qb::SeedRandom(777);
  EXPECT_EQ(a, qb::NextRandom());
  // The pinned clock would outlast this test, so it is taken out again.
  qb::SetRandomClockForTesting(nullptr);
}

// With one choice or fewer there is nothing to vary: the first number comes back and the
// remembered one stays 555.
TEST(Random, PickWithoutRepeatOfOneLeavesTheCellAlone) {
  qb::ResetRandomForTesting(3);
  for (int count : {1, 0, -2}) {
    int32_t last = 555;
    EXPECT_EQ(qb::PickWithoutRepeat(500, count, last), 500);
    EXPECT_EQ(last, 555);
  }
}

TEST(Random, PickWithoutRepeatNeverRepeatsAndCoversTheGroup) {
  qb::ResetRandomForTesting(11);
  // 0 lies outside 500 to 510, so the first pick is free to be any of the eleven.
  int32_t last = 0;
  std::vector<int> seen(11, 0);
  for (int i = 0; i < 2000; ++i) {
    const int32_t before = last;
    const int32_t v = qb::PickWithoutRepeat(500, 11, last);
    ASSERT_GE(v, 500);
    ASSERT_LE(v, 510);
    ASSERT_NE(v, before);
    ASSERT_EQ(last, v);
    // The range was asserted above, so the index stays within 0 to 10.
    ++seen[v - 500];
  }
  for (int n : seen) EXPECT_GT(n, 0);
}

TEST(Random, PickWithoutRepeatOfTwoAlternates) {
  qb::ResetRandomForTesting(8);
  int32_t last = 0;
  int32_t prev = qb::PickWithoutRepeat(650, 2, last);
  for (int i = 0; i < 50; ++i) {
    const int32_t v = qb::PickWithoutRepeat(650, 2, last);
    // With two numbers, not repeating leaves only the other one, so 650 must be followed by 651
    // and 651 by 650.
    ASSERT_EQ(v, prev == 650 ? 651 : 650);
    prev = v;
  }
}

}  // namespace
