// What the answer log predicts for a child at one moment: each fact's chance of recall, and the facts due today, as spaced practice sees them.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "ChildRates.h"
#include "FactHistory.h"

namespace qb {

struct RecallForecast {
  ChildRates rates;                              // fitted to the log, or the defaults
  std::array<double, TableFactCount> recall{};   // 0..1; -1 for a fact never recalled
  std::array<bool, TableFactCount> dueToday{};   // recall at the day's end at most the target
  std::array<bool, TableFactCount> seen{};       // answered at all
  std::array<bool, TableFactCount> mastered{};   // fluent on a later day than learnt
  int32_t dueTodayCount = 0;
  int32_t masteredCount = 0;
};

// The log's answers oldest first; `fluencyMs` the threshold of a fluent answer.
RecallForecast ForecastRecall(const std::vector<AnswerRecord>& answers, int32_t fluencyMs,
                              const TimeStamp& now);
RecallForecast ForecastRecall(const FactHistory& history, const TimeStamp& now);

}  // namespace qb
