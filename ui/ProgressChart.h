// The chart of the progress report's "Over time" view: a line of facts fluent and one of
// facts mastered by day, the sessions played marked on the time axis, its legend, and the
// same in words.
#pragma once
#include <QDate>
#include <QString>

#include "core/Grid.h"
#include "core/ProgressHistory.h"

class QPainter;

namespace qb {

// LocalDay numbers and dates.
int64_t DayNumber(const QDate& date);
QDate DateOfDay(int64_t day);

// Where the chart is drawn for a W x H report: the fact grid's place, from its column
// headings down to the grid's last row; its legend stands on the grid legend's line.
Rect ProgressChartRect(int W, int H);

// The chart in words, a paragraph a line: "12 facts fluent on 4 March, 31 today", the
// same of facts mastered, and the sessions played since the first day; "No answers logged
// yet." for an empty log. `today` is a LocalDay.
QString ProgressOverTimeSummary(const ProgressHistory& history, int64_t today);

// The chart in `chart` and its legend in `legend`, in text of `fontHeight` pixels.
void DrawProgressChart(QPainter& p, const Rect& chart, const Rect& legend, int fontHeight,
                       const ProgressHistory& history);

}  // namespace qb
