// The fluency rule on each fact's last three counted answers, and the threshold's bounds.
#include <gtest/gtest.h>

#include <vector>

#include "core/Fluency.h"

namespace {

using qb::AnswerRecord;
using qb::Fluency;
using qb::FactSpeed;

// An answer to 7 x 8 (or another fact), right or wrong, in `ms`.
AnswerRecord A(bool right, int32_t ms, int a = 7, int b = 8) {
  // Fields not set here keep their defaults. The tests lean on shownFirst being false, or these
  // answers would be left out of the judgement.
  AnswerRecord r;
  r.a = a;
  r.b = b;
  r.right = right;
  r.responseMs = ms;
  return r;
}
constexpr bool R = true, W = false;
// The same, given just after the fact was shown whole.
AnswerRecord E(bool right, int32_t ms) {
  AnswerRecord r = A(right, ms);
  r.shownFirst = true;
  return r;
}

TEST(Fluency, LastThreeAnswersAtThreeSeconds) {
  struct Case {
    const char* name;
    std::vector<AnswerRecord> answers;  // oldest first
    // In order: how many answers were counted, at most three; their median time in ms, or -1
    // without any; and the judgement.
    FactSpeed expected;
  };
  // The time is the median of the counted answers, wrong ones included: 1500, 4000 and a wrong 900
  // give 1500. With two it is their mean, rounded down, so 3001 and 3000 give 3000. Fluent needs
  // two right answers within the threshold, each judged by its own time and not by the median;
  // that is why the same pair is still slow. Two right without two quick ones is right but slow,
  // and fewer than two right is not yet. The order of factors matters: 8 x 7 is another fact than
  // 7 x 8.
  const Case cases[] = {
      {"never answered", {}, {0, -1, Fluency::NotYet}},
      {"one quick right answer is too few", {A(R, 1500)}, {1, 1500, Fluency::NotYet}},
      {"two quick right answers", {A(R, 1500), A(R, 1700)}, {2, 1600, Fluency::Fluent}},
      {"right in 1.5 s and right in 4 s", {A(R, 1500), A(R, 4000)}, {2, 2750, Fluency::RightButSlow}},
      {"right in 1.5 s, right in 4 s, wrong",
       {A(R, 1500), A(R, 4000), A(W, 900)}, {3, 1500, Fluency::RightButSlow}},
      {"two quick of three, one wrong between",
       {A(R, 1500), A(W, 6000), A(R, 2000)}, {3, 2000, Fluency::Fluent}},
      {"right at the threshold is within it", {A(R, 3000), A(R, 3000)}, {2, 3000, Fluency::Fluent}},
      {"a millisecond over is slow", {A(R, 3001), A(R, 3000)}, {2, 3000, Fluency::RightButSlow}},
      {"slow three times", {A(R, 5000), A(R, 6000), A(R, 7000)}, {3, 6000, Fluency::RightButSlow}},
      {"one right of three", {A(W, 800), A(W, 1000), A(R, 1200)}, {3, 1000, Fluency::NotYet}},
      {"quick wrong answers are not fluent", {A(W, 500), A(W, 600), A(W, 700)}, {3, 600, Fluency::NotYet}},
      {"only the last three count: fluent before, missed since",
       {A(R, 1000), A(R, 1000), A(R, 1000), A(W, 2000), A(W, 2000), A(R, 5000)},
       {3, 2000, Fluency::NotYet}},
      {"only the last three count: missed before, fluent since",
       {A(W, 9000), A(W, 9000), A(W, 9000), A(R, 1100), A(R, 1200), A(R, 1300)},
       {3, 1200, Fluency::Fluent}},
      {"other facts' answers do not count",
       {A(R, 1000), A(W, 9000, 8, 7), A(W, 9000, 7, 9), A(R, 1000), A(W, 9000, 0, 8)},
       {2, 1000, Fluency::Fluent}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qb::FactFluency(c.answers, qb::CardIndex(7, 8), 3000), c.expected) << c.name;
    // The table for all facts is built by a separate function, so each case is put to both and
    // must come out the same.
    EXPECT_EQ(qb::FluencyOfAllFacts(c.answers, 3000)[qb::CardIndex(7, 8)], c.expected) << c.name;
  }
}

// An answer read off the screen just after the fact was shown, or quicker than any reading
// of the question, says nothing of recall: the judgement and the time pass over it to the
// answers before it.
TEST(Fluency, EchoesAndImpossiblyQuickAnswersAreLeftOut) {
  struct Case {
    const char* name;
    std::vector<AnswerRecord> answers;  // oldest first
    FactSpeed expected;
  };
  // An answer left out does not use up one of the three places. With 1000 and 1200 followed by
  // three echoes, the window still finds the first two and gives 1100. The lower bound is
  // inclusive: of 149, 149 and 150 only the last counts, and one answer is too few for fluent.
  const Case cases[] = {
      {"two quick right answers just after the fact was shown", {E(R, 900), E(R, 1000)},
       {0, -1, Fluency::NotYet}},
      {"an echo and one recalled answer are one answer", {E(R, 1200), A(R, 1300)},
       {1, 1300, Fluency::NotYet}},
      {"echoes between recalled answers are passed over",
       {A(R, 1000), E(R, 400), A(R, 1100), E(W, 5000)}, {2, 1050, Fluency::Fluent}},
      {"the window reaches back past echoes",
       {A(R, 1000), A(R, 1200), E(W, 9000), E(W, 9000), E(W, 9000)}, {2, 1100, Fluency::Fluent}},
      {"a slow echo does not make a fluent fact slow",
       {A(R, 1000), A(R, 1400), E(R, 7000)}, {2, 1200, Fluency::Fluent}},
      {"149 ms is no reading of the question", {A(R, 149), A(R, 149), A(R, 150)},
       {1, 150, Fluency::NotYet}},
      {"150 ms is the quickest reading", {A(R, 150), A(R, 150)}, {2, 150, Fluency::Fluent}},
      {"0 ms lines of an old log are left out", {A(R, 2000), A(R, 0), A(R, 0), A(R, 2200)},
       {2, 2100, Fluency::Fluent}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qb::FactFluency(c.answers, qb::CardIndex(7, 8), 3000), c.expected) << c.name;
    EXPECT_EQ(qb::FluencyOfAllFacts(c.answers, 3000)[qb::CardIndex(7, 8)], c.expected) << c.name;
  }
  // Being wrong does not leave an answer out, and a believable time does not save one given just
  // after the fact was shown.
  EXPECT_TRUE(qb::CountsTowardFluency(A(W, 150)));
  EXPECT_FALSE(qb::CountsTowardFluency(E(R, 2000)));
  EXPECT_FALSE(qb::CountsTowardFluency(A(R, 149)));
}

TEST(Fluency, AllFactsAtOnceAgreeWithEachFactAlone) {
  std::vector<AnswerRecord> log;
  for (int i = 0; i < 3000; ++i) {
    // 37 shares no factor with 169, so the walk visits every fact before it repeats, and i / 500
    // shifts it now and then. Each fact gets about 17 answers, far more than the three that count.
    const int fact = (i * 37 + i / 500) % 169;
    // The times spread over 0 to 5999 ms, so some are too quick to count and others lie on either
    // side of both thresholds. The index splits into factors from 0 to 12: 99 becomes 7 and 8.
    log.push_back(A(i % 3 != 0, (i * 7919) % 6000, fact / 13, fact % 13));
    log.back().shownFirst = i % 11 == 0;
  }
  for (const int32_t threshold : {2000, 5000}) {
    const auto all = qb::FluencyOfAllFacts(log, threshold);
    for (int fact = 0; fact < qb::TableFactCount; ++fact)
      ASSERT_EQ(all[fact], qb::FactFluency(log, fact, threshold)) << fact;
  }
}

TEST(Fluency, ThresholdBoundsAndTexts) {
  // A value outside 2 to 10 moves to the nearer end; one inside stays as it is.
  for (const auto& [given, kept] : {std::pair{-5, 2}, {1, 2}, {2, 2}, {3, 3}, {10, 10}, {11, 10}})
    EXPECT_EQ(qb::ClampFluencySeconds(given), kept) << given;
  EXPECT_EQ(qb::DefaultFluencySeconds, 3);

  // Halves round up, so 2150 gives 2.2 and 950 carries over to 1.0. Printing 2.15 as a double with
  // one decimal would give 2.1, since the stored value lies just below it.
  for (const auto& [ms, text] : {std::pair{2140, "2.1 s"}, {2150, "2.2 s"}, {949, "0.9 s"},
                                 {950, "1.0 s"}, {0, "0.0 s"}, {86400000, "86400.0 s"}})
    EXPECT_EQ(qb::FormatSeconds(ms), text) << ms;
  EXPECT_STREQ(qb::FluencyName(Fluency::Fluent), "fluent");
  EXPECT_STREQ(qb::FluencyName(Fluency::RightButSlow), "right but slow");
  EXPECT_STREQ(qb::FluencyName(Fluency::NotYet), "not yet");
}

}  // namespace
