// The day-by-day totals and the sessions of an answer log.
#include "ProgressHistory.h"

#include <algorithm>
#include <array>

#include "Fluency.h"
#include "PlayerRecord.h"

namespace qb {
namespace {

constexpr int64_t SecondsPerDay = 86400;

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int64_t LocalDay(const TimeStamp& stamp) {
  return FloorDiv(stamp.unixSeconds + stamp.utcOffsetSeconds, SecondsPerDay);
}

double LocalDays(const TimeStamp& stamp) {
  return static_cast<double>(stamp.unixSeconds + stamp.utcOffsetSeconds) / SecondsPerDay;
}

ProgressHistory HistoryOfProgress(std::span<const AnswerRecord> records, int32_t thresholdMs,
                                  int64_t today, const int32_t* recordMastery) {
  ProgressHistory history;
  if (records.empty()) return history;

  // The facts the record has mastered that the log never masters: mastered before it began.
  std::array<int, TableFactCount> level{};
  for (const AnswerRecord& r : records) {
    int& m = level[r.fact()];
    if (m == MasteryMastered) continue;
    m = r.right ? std::max(m, MasteryIntroduced) + 1 : MasteryIntroduced;
  }
  int masteredBefore = 0;
  for (int k = 0; recordMastery && k < TableFactCount; ++k)
    masteredBefore += recordMastery[k] >= MasteryMastered && level[k] != MasteryMastered;

  level.fill(MasteryNew);
  FluencyTracker fluency(thresholdMs);
  int mastered = masteredBefore;
  history.masteredAtStart = masteredBefore;
  int64_t previous = 0;
  bool first = true;
  for (const AnswerRecord& r : records) {
    const int64_t day = LocalDay(r.time);
    // Days without play between two of play keep the totals they had; a day earlier than
    // the one before (the clock put back) is taken as that one.
    while (!history.days.empty() && history.days.back().day < day) {
      DayTotals next = history.days.back();
      next.day += 1;
      next.answers = 0;
      history.days.push_back(next);
    }
    if (history.days.empty()) history.days.push_back({day, 0, mastered, 0});

    if (first || r.time.unixSeconds - previous > SessionGapSeconds ||
        r.time.unixSeconds < previous)
      history.sessions.push_back({LocalDays(r.time), 0});
    first = false;
    previous = r.time.unixSeconds;
    ++history.sessions.back().answers;

    fluency.Add(r);
    int& m = level[r.fact()];
    if (m != MasteryMastered) {
      m = r.right ? std::max(m, MasteryIntroduced) + 1 : MasteryIntroduced;
      mastered += m == MasteryMastered;
    }
    DayTotals& totals = history.days.back();
    totals.fluent = fluency.fluentCount();
    totals.mastered = mastered;
    ++totals.answers;
  }
  if (today - history.days.back().day > 3660) today = history.days.back().day;
  while (history.days.back().day < today) {
    DayTotals next = history.days.back();
    next.day += 1;
    next.answers = 0;
    history.days.push_back(next);
  }
  return history;
}

}  // namespace qb
