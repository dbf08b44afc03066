// Each fact's predicted recall now and whether it is due before the practice day ends.
#include "RecallForecast.h"

#include "SpacedSession.h"

namespace qb {

RecallForecast ForecastRecall(const FactHistory& history, const TimeStamp& now) {
  RecallForecast f;
  // Fitted once from the whole history, before the loop, since both recalls of each fact use its
  // forgettingScale.
  f.rates = FitChildRates(history);
  const int64_t dayEnd = EndOfPracticeDay(now);
  for (int fact = 0; fact < TableFactCount; ++fact) {
    f.seen[fact] = history.fact(fact).seen;
    f.mastered[fact] = history.fact(fact).mastered;
    if (f.mastered[fact]) ++f.masteredCount;
    // Without a memory there is no recall to predict: -1 marks it, and dueToday stays false and
    // uncounted, while seen and mastered are already set.
    if (!history.fact(fact).hasMemory) {
      f.recall[fact] = -1;
      continue;
    }
    f.recall[fact] = history.Recall(fact, now.unixSeconds, f.rates.forgettingScale);
    // Judged at the day's end, not now, so a fact still above TargetRecall at this moment can be
    // due; one exactly at it is due.
    f.dueToday[fact] = history.Recall(fact, dayEnd, f.rates.forgettingScale) <= TargetRecall;
    if (f.dueToday[fact]) ++f.dueTodayCount;
  }
  return f;
}

RecallForecast ForecastRecall(const std::vector<AnswerRecord>& answers, int32_t fluencyMs,
                              const TimeStamp& now) {
  FactHistory history(MemoryModel{}, fluencyMs);
  history.AddAll(answers);
  return ForecastRecall(history, now);
}

}  // namespace qb
