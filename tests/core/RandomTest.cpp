// The one generator: its sequence, its one-time seeding, and picking without a repeat.
#include <gtest/gtest.h>

#include <vector>

#include "core/Random.h"

namespace {

uint32_t Clock777() { return 777; }

TEST(Random, FollowsThePortableSequence) {
  qb::Random random;
  random.Seed(1);
  const std::vector<int> expected = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419};
  for (int v : expected) EXPECT_EQ(random.Next(), v);
}

TEST(Random, BelowIsTheNextValueModuloN) {
  qb::Random raw = qb::Random::Seeded(42);
  qb::Random below = qb::Random::Seeded(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(below.Below(7), raw.Next() % 7);
}

TEST(Random, BelowZeroOrLessIsZeroAndDrawsNothing) {
  const int first = qb::Random::Seeded(5).Next();
  qb::Random random = qb::Random::Seeded(5);
  EXPECT_EQ(random.Below(0), 0);
  EXPECT_EQ(random.Below(-3), 0);
  EXPECT_EQ(random.Next(), first);
}

// Below seeds from the clock on its first call only, and an earlier Seed does not stop it.
TEST(Random, FirstBelowSeedsFromTheClockOnce) {
  qb::Random random(&Clock777);
  random.Seed(99);
  const int a = random.Below(30000);
  const int b = random.Below(30000);
  qb::Random expected;
  expected.Seed(777);
  EXPECT_EQ(a, expected.Next() % 30000);
  EXPECT_EQ(b, expected.Next() % 30000);
}

TEST(Random, SeedFromClockReadsItsClock) {
  qb::Random random(&Clock777);
  random.SeedFromClock();
  qb::Random expected;
  expected.Seed(777);
  EXPECT_EQ(random.Next(), expected.Next());
}

// A copy goes on from where the generator stood, on its own: drawing from one does not
// move the other.
TEST(Random, ACopyIsAValueOfItsOwn) {
  qb::Random random = qb::Random::Seeded(9);
  random.Next();
  qb::Random copy = random;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(copy.Next(), random.Next()) << i;
}

TEST(Random, PickWithoutRepeatOfOneLeavesTheCellAlone) {
  qb::Random random = qb::Random::Seeded(3);
  for (int count : {1, 0, -2}) {
    int32_t last = 555;
    EXPECT_EQ(random.PickWithoutRepeat(500, count, last), 500);
    EXPECT_EQ(last, 555);
  }
}

TEST(Random, PickWithoutRepeatNeverRepeatsAndCoversTheGroup) {
  qb::Random random = qb::Random::Seeded(11);
  int32_t last = 0;
  std::vector<int> seen(11, 0);
  for (int i = 0; i < 2000; ++i) {
    const int32_t before = last;
    const int32_t v = random.PickWithoutRepeat(500, 11, last);
    ASSERT_GE(v, 500);
    ASSERT_LE(v, 510);
    ASSERT_NE(v, before);
    ASSERT_EQ(last, v);
    ++seen[v - 500];
  }
  for (int n : seen) EXPECT_GT(n, 0);
}

TEST(Random, PickWithoutRepeatOfTwoAlternates) {
  qb::Random random = qb::Random::Seeded(8);
  int32_t last = 0;
  int32_t prev = random.PickWithoutRepeat(650, 2, last);
  for (int i = 0; i < 50; ++i) {
    const int32_t v = random.PickWithoutRepeat(650, 2, last);
    ASSERT_EQ(v, prev == 650 ? 651 : 650);
    prev = v;
  }
}

}  // namespace
