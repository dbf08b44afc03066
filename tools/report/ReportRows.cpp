// The report's columns: the record's counts beside the log's times, one CSV line each.
#include "ReportRows.h"

#include <array>
#include <cstdio>

#include "core/CardTable.h"
#include "core/Fluency.h"
#include "core/RecallForecast.h"
#include "core/Statistics.h"

namespace qbreport {
namespace {

// The time of each fact's newest answer, empty for a fact with none.
std::array<std::string, qb::TableFactCount> LastAnswered(const qb::AnswerLog& log) {
  std::array<std::string, qb::TableFactCount> last;
  int found = 0;
  // The log runs oldest first, so walking it backwards meets each fact's newest answer before its
  // older ones. The walk ends early once every fact has a time, which spares the rest of a long
  // log.
  for (auto it = log.records.rbegin(); it != log.records.rend() && found < qb::TableFactCount; ++it) {
    std::string& time = last[it->fact()];
    // A time already there came from a newer answer and must not be overwritten.
    if (!time.empty()) continue;
    time = qb::FormatTimeStamp(it->time);
    ++found;
  }
  return last;
}

// A chance as two decimals, "0.87"; empty for a fact never recalled.
std::string Chance(double p) {
  // A negative chance means there is no forecast; an empty column keeps that apart from a real
  // 0.00.
  if (p < 0) return {};
  char text[8];
  std::snprintf(text, sizeof text, "%.2f", p);
  return text;
}

}  // namespace

std::string CsvField(std::string_view text) {
  std::string field;
  // Only the first character decides, and emptiness is tested before front(), which an empty view
  // does not allow. So =1+1 becomes '=1+1.
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
    field = "'";
  field += text;
  // Tested after the mark is added, so the mark ends up inside the quotes: =A,B is written
  // "'=A,B".
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char c : field) {
    // A quote inside the field is doubled, so Ann "Bee" is written "Ann ""Bee""".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string FactHeader() {
  // These twelve names must keep the order in which FactRows joins its values.
  return "child,factor_a,factor_b,mastery,asked,correct,median_seconds,fluency,last_answered,"
         "plan,predicted_recall,due_today\n";
}

std::string FactRows(const Child& child, int32_t thresholdMs, const qb::TimeStamp& now) {
  // Speeds, forecast and newest times are each worked out once for the whole log, then looked up
  // by fact in the loop.
  const auto speeds = qb::FluencyOfAllFacts(child.log.records, thresholdMs);
  const qb::RecallForecast forecast = qb::ForecastRecall(child.log.records, thresholdMs, now);
  const std::string plan = qb::PlanKeyword(child.plan);
  const auto lastAnswered = LastAnswered(child.log);
  const std::string name = CsvField(child.name);
  std::string rows;
  for (int fact = 0; fact < qb::TableFactCount; ++fact) {
    const qb::FactSpeed& speed = speeds[fact];
    // Mastery and counts come from the record, times from the log. A child without a log therefore
    // still gets every row, with the median and last answered empty.
    rows += name + ',' + std::to_string(qb::FirstFactor(fact)) + ',' +
            std::to_string(qb::SecondFactor(fact)) + ',' +
            std::to_string(child.record.mastery[fact]) + ',' +
            std::to_string(child.record.timesAsked[fact]) + ',' +
            std::to_string(child.record.timesCorrect[fact]) + ',' +
            (speed.answers > 0 ? qb::FormatTenths(speed.medianMs) : std::string()) + ',' +
            qb::FluencyName(speed.state) + ',' +
            lastAnswered[fact] + ',' + plan + ',' + Chance(forecast.recall[fact]) + ',' +
            (forecast.dueToday[fact] ? "yes" : "no") + '\n';
  }
  return rows;
}

std::string SummaryHeader() {
  return "child,facts_mastered,fluent_facts,rounds_complete,last_played,plan,facts_due_today\n";
}

std::string SummaryRow(const Child& child, int32_t thresholdMs, const qb::TimeStamp& now) {
  const qb::RecallForecast forecast = qb::ForecastRecall(child.log.records, thresholdMs, now);
  const qb::Statistics stats = qb::ComputeStatistics(child.record, qb::TableFactCount);
  int fluent = 0;
  // Uses the same threshold as FactRows, so this number equals the fluent rows there.
  for (const qb::FactSpeed& speed : qb::FluencyOfAllFacts(child.log.records, thresholdMs))
    if (speed.state == qb::Fluency::Fluent) ++fluent;
  // The last record is the newest answer; back() needs a log that is not empty, so a child without
  // answers gets an empty last_played.
  return CsvField(child.name) + ',' + std::to_string(stats.allMastered) + ',' +
         std::to_string(fluent) + ',' + std::to_string(child.record.roundIndex) + ',' +
         (child.log.records.empty() ? std::string()
                                    : qb::FormatTimeStamp(child.log.records.back().time)) +
         ',' + qb::PlanKeyword(child.plan) + ',' + std::to_string(forecast.dueTodayCount) + '\n';
}

}  // namespace qbreport
