// The memory model: its forgetting curve, what spaced and massed answers do to stability,
// lapses, difficulty, and parameters passed in.
#include <gtest/gtest.h>

#include "core/MemoryModel.h"

namespace {

using qb::MemoryGrade;
using qb::MemoryModel;
using qb::MemoryState;

constexpr double Minute = 1.0 / (24 * 60);

TEST(MemoryModel, RetrievabilityFallsWithTheDaysAndIsNinetyPercentAfterStability) {
  const MemoryModel model;
  for (const double s : {0.4, 3.7, 20.0, 400.0}) {
    EXPECT_DOUBLE_EQ(model.Retrievability(s, 0), 1.0) << s;
    EXPECT_NEAR(model.Retrievability(s, s), 0.9, 1e-12) << s;
    double before = 1.0;
    for (const double days : {Minute, 0.5, 1.0, 3.0, 7.0, 30.0, 365.0}) {
      const double r = model.Retrievability(s, days);
      EXPECT_LT(r, before) << "S " << s << ", " << days << " days";
      EXPECT_GT(r, 0.0);
      before = r;
    }
    // The power curve forgets ever more slowly: a second S days lose less than the first.
    const double first = 1 - model.Retrievability(s, s);
    const double second = model.Retrievability(s, s) - model.Retrievability(s, 2 * s);
    EXPECT_LT(second, first) << s;
    // DaysUntil is the curve read backwards.
    for (const double retention : {0.95, 0.9, 0.7, 0.5})
      EXPECT_NEAR(model.Retrievability(s, model.DaysUntil(s, retention)), retention, 1e-9);
  }
  // Negative elapsed time (a clock put back) is taken as none.
  EXPECT_DOUBLE_EQ(model.Retrievability(3.7, -2), 1.0);
}

TEST(MemoryModel, FirstAnswerAndOneReviewMatchTheFormulas) {
  const MemoryModel model;
  const MemoryState good = model.First(MemoryGrade::Good);
  EXPECT_DOUBLE_EQ(good.stability, 3.7145);
  EXPECT_DOUBLE_EQ(good.difficulty, 5.1618);
  EXPECT_DOUBLE_EQ(model.First(MemoryGrade::Again).stability, 0.4872);
  EXPECT_NEAR(model.First(MemoryGrade::Easy).difficulty, 5.1618 - 1.2298, 1e-12);
  EXPECT_NEAR(model.First(MemoryGrade::Again).difficulty, 5.1618 + 2 * 1.2298, 1e-12);

  // Reviewed right when R has fallen to 0.9, and forgotten then (values worked out by hand).
  const MemoryState success = model.Next(good, good.stability, MemoryGrade::Good);
  EXPECT_NEAR(success.stability, 14.0950, 1e-3);
  EXPECT_NEAR(success.difficulty, 5.1618, 1e-12);
  const MemoryState lapse = model.Next(good, good.stability, MemoryGrade::Again);
  EXPECT_NEAR(lapse.stability, 1.4185, 1e-3);
  EXPECT_NEAR(lapse.difficulty, 6.9012, 1e-3);
}

TEST(MemoryModel, AnswersMinutesApartBarelyRaiseStabilityAndAnswersDaysApartDo) {
  const MemoryModel model;
  // Ten right answers a minute apart, as a round that brings a fact back at once.
  MemoryState massed = model.First(MemoryGrade::Good);
  for (int i = 0; i < 9; ++i) massed = model.Next(massed, Minute, MemoryGrade::Good);
  EXPECT_LT(massed.stability, 1.05 * model.First(MemoryGrade::Good).stability);

  // Three right answers days apart.
  MemoryState spaced = model.First(MemoryGrade::Good);
  for (int i = 0; i < 2; ++i) spaced = model.Next(spaced, 3.0, MemoryGrade::Good);
  EXPECT_GT(spaced.stability, 5 * massed.stability);

  // The longer the gap before a right answer, the more it gains, up to the same grade.
  double before = 0;
  for (const double days : {Minute, 1.0, 3.0, 10.0}) {
    const double s = model.Next(model.First(MemoryGrade::Good), days, MemoryGrade::Good).stability;
    EXPECT_GT(s, before) << days;
    before = s;
  }
}

TEST(MemoryModel, GradesOrderStabilityAndDifficulty) {
  const MemoryModel model;
  const MemoryState known{10.0, 5.0};
  const double again = model.Next(known, 10, MemoryGrade::Again).stability;
  const double hard = model.Next(known, 10, MemoryGrade::Hard).stability;
  const double good = model.Next(known, 10, MemoryGrade::Good).stability;
  const double easy = model.Next(known, 10, MemoryGrade::Easy).stability;
  EXPECT_LT(again, known.stability);
  EXPECT_LT(again, hard);
  EXPECT_LT(hard, good);
  EXPECT_LT(good, easy);
  EXPECT_GT(model.NextDifficulty(5, MemoryGrade::Again), 5);
  EXPECT_LT(model.NextDifficulty(5, MemoryGrade::Easy), 5);
  // A lapse straight after an answer, R still 1, never leaves the memory stronger.
  EXPECT_LE(model.Next({0.5, 2.0}, 0, MemoryGrade::Again).stability, 0.5);
  // Difficulty stays within 1..10 however long a run of one grade.
  MemoryState s = model.First(MemoryGrade::Again);
  for (int i = 0; i < 50; ++i) s = model.Next(s, 1, MemoryGrade::Again);
  EXPECT_LE(s.difficulty, 10.0);
  EXPECT_GT(s.stability, 0.0);
  s = model.First(MemoryGrade::Easy);
  for (int i = 0; i < 50; ++i) s = model.Next(s, 1, MemoryGrade::Easy);
  EXPECT_GE(s.difficulty, 1.0);
  EXPECT_LE(s.stability, model.parameters().maxStability);
}

TEST(MemoryModel, ParametersPassedInAreTheOnesUsed) {
  qb::MemoryParameters fitted;
  fitted.w[2] = 1.0;   // a first Good answer lasts a day
  fitted.w[8] = 0.5;   // and a success gains less
  const MemoryModel model(fitted);
  EXPECT_EQ(model.parameters(), fitted);
  EXPECT_DOUBLE_EQ(model.First(MemoryGrade::Good).stability, 1.0);
  const MemoryModel defaults;
  EXPECT_LT(model.Next({4, 5}, 4, MemoryGrade::Good).stability,
            defaults.Next({4, 5}, 4, MemoryGrade::Good).stability);
}

TEST(MemoryModel, AnAnswerEarnsItsGrade) {
  struct Case {
    bool right;
    int32_t ms;
    MemoryGrade grade;
  } const cases[] = {
      {false, 800, MemoryGrade::Again},
      {false, 9000, MemoryGrade::Again},
      {true, 3001, MemoryGrade::Hard},
      {true, 3000, MemoryGrade::Good},
      {true, 900, MemoryGrade::Good},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qb::GradeOfAnswer(c.right, c.ms, 3000), c.grade) << c.right << ' ' << c.ms;
}

}  // namespace
