// What each cell of the progress report says and how it is coloured, in both views, so the painting, the printout and the cells' accessible names say the same.
#pragma once
#include <QColor>
#include <array>
#include <string>
#include <vector>

#include "core/AnswerLog.h"
#include "core/Fluency.h"
#include "core/PlayerRecord.h"

namespace qb {

// The report's views: two of the fact grid, how far each fact is learnt and how fast it is
// recalled, and the progress over time, which draws no grid (the cells' functions take it
// as the mastery view).
enum class ReportView { Mastery, Speed, OverTime };

// Every fact's speed by the answer log, and the threshold it was judged against.
struct SpeedFacts {
  std::array<FactSpeed, TableFactCount> facts{};
  int thresholdSeconds = DefaultFluencySeconds;
};
SpeedFacts JudgeSpeed(const std::vector<AnswerRecord>& answers, int thresholdSeconds);
int FluentFactCount(const SpeedFacts& speed);

// What a cell's colour stands for. Each state's colour differs from the others of its
// view in lightness as well as in hue, and its text says it too, so telling them apart
// never rests on hue alone.
enum class CellState {
  NotIntroduced,  // mastery 0
  Learning,       // mastery 1 to 3
  Mastered,       // mastery 4
  NotYet,         // Speed: fewer than two right of the last three, or never answered
  RightButSlow,
  Fluent,
};

CellState MasteryCellState(const PlayerRecord& player, int card);
CellState SpeedCellState(const SpeedFacts& speed, int card);
QColor CellStateColour(CellState state);
// In English words: "not introduced yet", "learning", "mastered", "not yet", "right but slow",
// "fluent"; the report shows the first three in the player's language (context "ReportCells").
const char* CellStateName(CellState state);

// The text drawn in the cell of fact a x b, its two lines apart by a newline (UTF-8):
// Mastery "2/3" over the percentage and the state's mark ("66.7 ✓" mastered, "→"
// learning, "–" not introduced yet); Speed the median time over the state ("2.1 s" over
// "fluent", "slow" or "not yet"), "–" for the time of a fact without a logged answer.
std::string ReportCellText(ReportView view, const PlayerRecord& player, const SpeedFacts& speed,
                           int a, int b);
CellState ReportCellState(ReportView view, const PlayerRecord& player, const SpeedFacts& speed,
                          int a, int b);

// The state of a cell in words, as the cell shows it, in the player's language: "mastered",
// "learning", "not introduced yet"; in the Speed view "fluent", "slow", "not yet".
std::string CellStateWords(ReportView view, CellState state);

// The legend under the grid: each state of the view with what it means.
struct LegendEntry {
  CellState state;
  std::string text;  // "✓ mastered", "fluent: right within 3 s"
};
std::vector<LegendEntry> ReportLegend(ReportView view, const SpeedFacts& speed);

}  // namespace qb
