// The CSV rows of quillbee-report: one per child and fact, or one per child.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/AnswerLog.h"
#include "core/PlanChoice.h"
#include "core/PlayerRecord.h"

namespace qbreport {

// What is known of one child: the name to show, the repaired record and the answer log.
struct Child {
  std::string name;  // UTF-8
  qb::PlayerRecord record{};
  qb::AnswerLog log;
  qb::PlanChoice plan = qb::PlanChoice::Rounds;  // from the child's settings beside the file
};

// One field as CSV writes it: quoted when it holds a comma, a quote or a line break, and
// marked with a leading ' when a spreadsheet would take it for a formula.
std::string CsvField(std::string_view text);

std::string FactHeader();
// The 169 rows of one child, in card order (0 x 0, 0 x 1, ... 12 x 12). The predicted
// recall and what is due are as of `now`.
std::string FactRows(const Child& child, int32_t thresholdMs, const qb::TimeStamp& now);

std::string SummaryHeader();
std::string SummaryRow(const Child& child, int32_t thresholdMs, const qb::TimeStamp& now);

}  // namespace qbreport
