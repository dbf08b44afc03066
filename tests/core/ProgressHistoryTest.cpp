// The progress day by day from the answer log: fluent and mastered facts at each day's end,
// days without play, the local day of an answer, sessions, and facts mastered before the log.
#include <gtest/gtest.h>

#include <vector>

#include "core/Fluency.h"
#include "core/PlayerRecord.h"
#include "core/ProgressHistory.h"

namespace {

using qb::AnswerRecord;
using qb::DayTotals;

constexpr int64_t Day0 = 20500;  // 2026-02-14, a day number since 1970-01-01
constexpr int32_t Plus1 = 3600;  // the offset of the stamps: UTC+01:00

// An answer to a x b on local day `day` at `hour`:`minute` (UTC+01:00), right or wrong in `ms`.
AnswerRecord At(int64_t day, int hour, int minute, int a, int b, bool right, int32_t ms = 1200) {
  AnswerRecord r;
  r.time = {day * 86400 + hour * 3600 + minute * 60 - Plus1, Plus1};
  r.a = a;
  r.b = b;
  r.right = right;
  r.responseMs = ms;
  return r;
}

TEST(ProgressHistory, FluentAndMasteredAtEachDaysEndWithDaysWithoutPlay) {
  const std::vector<AnswerRecord> log = {
      // Day 0: 2 x 3 three times right and quick: fluent and mastered; 4 x 4 right twice, slow.
      At(Day0, 17, 0, 2, 3, true), At(Day0, 17, 1, 2, 3, true), At(Day0, 17, 2, 2, 3, true),
      At(Day0, 17, 3, 4, 4, true, 5000), At(Day0, 17, 4, 4, 4, true, 5000),
      // Day 2: 4 x 4 missed, then right three times: mastered at the last; quick twice: fluent.
      At(Day0 + 2, 17, 0, 4, 4, false), At(Day0 + 2, 17, 1, 4, 4, true),
      At(Day0 + 2, 17, 2, 4, 4, true), At(Day0 + 2, 17, 3, 4, 4, true),
      // Echoes and an impossibly quick answer of 7 x 8 make nothing fluent.
      At(Day0 + 2, 17, 4, 7, 8, true, 100), At(Day0 + 2, 17, 5, 7, 8, true, 100),
  };
  const qb::ProgressHistory h = qb::HistoryOfProgress(log, 3000, Day0 + 4);
  EXPECT_EQ(h.days, (std::vector<DayTotals>{{Day0, 1, 1, 5},
                                            {Day0 + 1, 1, 1, 0},
                                            {Day0 + 2, 2, 2, 6},
                                            {Day0 + 3, 2, 2, 0},
                                            {Day0 + 4, 2, 2, 0}}));
  EXPECT_TRUE(qb::HistoryOfProgress({}, 3000, Day0).days.empty());
}

TEST(ProgressHistory, MasteredAsTheGameMastersAFact) {
  struct Case {
    const char* name;
    std::vector<bool> answers;  // right or wrong, in turn
    int mastered;
  } const cases[] = {
      {"three right", {true, true, true}, 1},
      {"two right are not enough", {true, true}, 0},
      {"a miss starts the climb again", {true, true, false, true, true}, 0},
      {"and three right after it master it", {true, true, false, true, true, true}, 1},
      {"a miss after mastering takes nothing back", {true, true, true, false, false}, 1},
  };
  for (const Case& c : cases) {
    std::vector<AnswerRecord> log;
    for (size_t i = 0; i < c.answers.size(); ++i)
      log.push_back(At(Day0, 17, static_cast<int>(i), 6, 7, c.answers[i]));
    EXPECT_EQ(qb::HistoryOfProgress(log, 3000, Day0).days.back().mastered, c.mastered) << c.name;
  }
}

TEST(ProgressHistory, FactsTheRecordMasteredBeforeTheLogCountFromItsFirstDay) {
  int32_t mastery[qb::FactSlots] = {};
  mastery[qb::CardIndex(1, 1)] = qb::MasteryMastered;  // before the log began
  mastery[qb::CardIndex(2, 3)] = qb::MasteryMastered;  // mastered in the log too
  mastery[qb::CardIndex(5, 5)] = 2;
  const std::vector<AnswerRecord> log = {At(Day0, 17, 0, 2, 3, true), At(Day0, 17, 1, 2, 3, true),
                                         At(Day0 + 1, 17, 0, 2, 3, true)};
  const qb::ProgressHistory h = qb::HistoryOfProgress(log, 3000, Day0 + 1, mastery);
  ASSERT_EQ(h.days.size(), 2u);
  EXPECT_EQ(h.masteredAtStart, 1);
  EXPECT_EQ(h.days[0].mastered, 1);
  EXPECT_EQ(h.days[1].mastered, 2);
}

TEST(ProgressHistory, DaysAreTheChildsLocalDaysAndSessionsEndAfterHalfAnHour) {
  const std::vector<AnswerRecord> log = {
      At(Day0, 23, 10, 3, 3, true),      // late in the evening, local time
      At(Day0, 23, 35, 3, 4, true),      // 25 minutes on: the same session
      At(Day0 + 1, 0, 20, 3, 5, true),   // after midnight and 45 minutes: another, next day
      At(Day0 + 1, 17, 0, 3, 6, true),
      At(Day0 + 1, 17, 30, 3, 7, true),  // exactly half an hour: the same session
  };
  const qb::ProgressHistory h = qb::HistoryOfProgress(log, 3000, Day0 + 1);
  ASSERT_EQ(h.days.size(), 2u);
  EXPECT_EQ(h.days[0].answers, 2);
  EXPECT_EQ(h.days[1].answers, 3);
  ASSERT_EQ(h.sessions.size(), 3u);
  EXPECT_EQ(h.sessions[0].answers, 2);
  EXPECT_EQ(h.sessions[1].answers, 1);
  EXPECT_EQ(h.sessions[2].answers, 2);
  EXPECT_NEAR(h.sessions[0].start, Day0 + (23 + 10 / 60.0) / 24, 1e-9);
  EXPECT_EQ(qb::LocalDay({Day0 * 86400 - 1, 0}), Day0 - 1);
  EXPECT_EQ(qb::LocalDay({Day0 * 86400 - 1, 60}), Day0);
  EXPECT_EQ(qb::LocalDay({-1, 0}), -1);
  // A today more than ten years on is no day to draw up to.
  EXPECT_EQ(qb::HistoryOfProgress(log, 3000, Day0 + 50000).days.size(), 2u);
}

// The tracker judges the log answer by answer as judging all of it at once does.
TEST(FluencyTracker, AgreesWithJudgingTheWholeLogAtEveryStep) {
  std::vector<AnswerRecord> log;
  qb::FluencyTracker tracker(3000);
  for (int i = 0; i < 600; ++i) {
    AnswerRecord r = At(Day0, 17, 0, (i * 5) % 4, (i * 7) % 5, i % 4 != 0, (i * 733) % 5000);
    r.shownFirst = i % 9 == 0;
    log.push_back(r);
    tracker.Add(r);
    const auto all = qb::FluencyOfAllFacts(log, 3000);
    int fluent = 0;
    for (int fact = 0; fact < qb::TableFactCount; ++fact) {
      ASSERT_EQ(tracker.speed(fact), all[fact]) << i << ' ' << fact;
      fluent += all[fact].state == qb::Fluency::Fluent;
    }
    ASSERT_EQ(tracker.fluentCount(), fluent) << i;
  }
}

}  // namespace
