// The child's progress day by day, read from the answer log: facts fluent and facts
// mastered at the end of each day, and the sessions played.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "AnswerLog.h"

namespace qb {

// Answers further apart than this belong to two sessions.
inline constexpr int64_t SessionGapSeconds = 30 * 60;

// The day of a moment in the time of day the child saw: days since 1970-01-01 in the
// stamp's own offset, so an answer at 23:30+01:00 belongs to that evening's day.
int64_t LocalDay(const TimeStamp& stamp);
// The same moment as a fraction of days, for placing it on a time axis.
double LocalDays(const TimeStamp& stamp);

struct DayTotals {
  int64_t day = 0;    // LocalDay
  int fluent = 0;     // facts fluent at the end of the day (the fluency rule on the log so far)
  int mastered = 0;   // facts mastered by then
  int answers = 0;    // counted answers given that day
  bool operator==(const DayTotals&) const = default;
};

struct SessionMark {
  double start = 0;   // LocalDays of its first answer
  int answers = 0;
  bool operator==(const SessionMark&) const = default;
};

struct ProgressHistory {
  // Every day from the first logged answer's to `today` (or the last answer's day, if that
  // is later; a `today` more than ten years on is taken as the last answer's day), days
  // without play too, which keep the day before's totals.
  std::vector<DayTotals> days;
  std::vector<SessionMark> sessions;
  int masteredAtStart = 0;  // facts mastered before the first logged answer
};

// `records` oldest first, as the log holds them. A fact is mastered as the game masters
// it: introduced at its first answer, one step up for each right answer, back to the
// first step after a wrong one, and mastered for good at the third step up. The facts that
// `recordMastery` (the player record's mastery, 4 for mastered; may be null) holds
// mastered and the log never showed mastered were so before the log began: they count from
// its first day.
ProgressHistory HistoryOfProgress(std::span<const AnswerRecord> records, int32_t thresholdMs,
                                  int64_t today, const int32_t* recordMastery = nullptr);

}  // namespace qb
