// The progress report's picture in either view: fact grid and its legend, title, statistics and prize boxes, drawn from the records.
#pragma once
#include <QDate>
#include <QString>
#include <optional>
#include <string>

#include "core/CardTable.h"
#include "core/Grid.h"
#include "core/PlayerRecord.h"
#include "core/ProgressHistory.h"
#include "core/SettingsRecord.h"
#include "ui/ReportCells.h"

class QPainter;
class QPagedPaintDevice;

namespace qb {

// Three buttons at the top right, all of one size: "Done" in cell 5 of 6 across the
// width, each further button one width and a tenth to the left of the last. "Print..."
// and the button that switches the view share the line under the last prize box.
struct ProgressButtonRects {
  Rect done, settings, about, print, view;
};
ProgressButtonRects ProgressButtonPlacement(int W, int H);

// The rectangles the report is drawn in, for a surface of W x H pixels.
Rect ProgressCellRect(int W, int H, int a, int b);      // fact a x b
Rect ProgressRowLabelRect(int W, int H, int a);
Rect ProgressColumnHeaderRect(int W, int H, int b);
Rect ProgressTitleRect(int W, int H);
Rect ProgressStatisticsRect(int W, int H);
Rect ProgressPrizeBoxRect(int W, int H, int i);         // round i, from 0
int ProgressPrizeBoxCount(const CardTable& cards);      // rounds of 25 cards, rounded up
Rect ProgressLegendRect(int W, int H);                  // one line under the grid
// The Speed view has no prize boxes: its statistics box is a line taller, and a box of
// notes on how to read the times stands under it. A translation with more lines than
// these boxes have makes them taller when painted, down to the buttons under the column.
Rect ProgressSpeedStatisticsRect(int W, int H);
Rect ProgressSpeedNotesRect(int W, int H);
// The "Over time" view's box of the chart in words, under its statistics box.
Rect ProgressOverTimeSummaryRect(int W, int H);

// What the report says of a child in spaced practice, in place of the rounds' cards
// completed: their facts mastered (fluent on a later day than learnt) and due today.
struct SpacedReport {
  int mastered = 0;
  int dueToday = 0;
};

// The texts of the report. The title names the child whose record it shows.
// "Progress report: Anna" in the mastery view, "Speed report: Anna" in the Speed view,
// "Progress over time: Anna" in the "Over time" view.
QString ProgressTitleText(const PlayerRecord& player, ReportView view);
std::string ProgressCellText(const PlayerRecord& player, int card);          // "2/3\n66.7"
// With `spaced` its first three lines name spaced practice and say its facts mastered and
// due today, instead of the rounds' cards completed.
std::string ProgressStatisticsText(const PlayerRecord& player, const CardTable& cards,
                                   const SpacedReport* spaced = nullptr);
// The statistics and " Fluent facts: N of 169".
std::string ProgressSpeedStatisticsText(const PlayerRecord& player, const CardTable& cards,
                                        const SpeedFacts& speed,
                                        const SpacedReport* spaced = nullptr);
std::string ProgressSpeedNotesText(const SpeedFacts& speed);
// The prize box of round i, or nothing for a round not yet reached.
std::optional<std::string> ProgressPrizeText(const PlayerRecord& player,
                                             const SettingsRecord& settings, int i);

// Draws the whole report (not the background, not the buttons) for a W x H surface: the
// mastery view, or with `speed` the Speed view of those speeds. A text of the report's own
// too long for its box or cell (a long translation) is set smaller; a reward's description
// too long for its prize box is cut off there, as the parent wrote it.
void PaintProgressReport(QPainter& surface, int W, int H, const PlayerRecord& player,
                         const SettingsRecord& settings, const CardTable& cards,
                         const SpeedFacts* speed = nullptr, const SpacedReport* spaced = nullptr);

// Draws the "Over time" view for a W x H surface: the title, the statistics box, the chart
// in words under it, and the chart with its legend where the grid stands in the others.
// `today` is a LocalDay.
void PaintProgressOverTime(QPainter& surface, int W, int H, const PlayerRecord& player,
                           const CardTable& cards, const ProgressHistory& history, int64_t today,
                           const SpacedReport* spaced = nullptr);
bool PrintProgressOverTime(QPagedPaintDevice& printer, int W, int H, const PlayerRecord& player,
                           const CardTable& cards, const ProgressHistory& history, int64_t today,
                           const SpacedReport* spaced = nullptr,
                           const QDate& printedOn = QDate::currentDate());

// Prints the report as drawn for W x H, scaled to fit one page and centred on it, with the
// day it was printed on (in the user's language's long form) under it. The caller has set
// up the printer (orientation, output); returns false when the printer could not be started.
bool PrintProgressReport(QPagedPaintDevice& printer, int W, int H, const PlayerRecord& player,
                         const SettingsRecord& settings, const CardTable& cards,
                         const SpeedFacts* speed = nullptr, const SpacedReport* spaced = nullptr,
                         const QDate& printedOn = QDate::currentDate());

// Where the print dialog suggests a report's PDF: "Progress report Anna 2027-01-03.pdf" in the
// user's Documents folder, or in the home folder when there is none.
QString SuggestedReportPdf(const PlayerRecord& player, const QDate& printedOn);

}  // namespace qb
