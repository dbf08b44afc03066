// Draws the progress over time as two lines by day with the sessions on the time axis, and says it in words.
#include "ui/ProgressChart.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/Fluency.h"
#include "platform/Drawing.h"
#include "platform/Fonts.h"
#include "ui/ProgressReport.h"
#include "ui/Translations.h"

namespace qb {
namespace {

constexpr int64_t JulianDayOf1970 = 2440588;

// The lines differ in lightness and in pattern as well as in hue: fluent is the green of the
// fluent cells (L* 59), solid; mastered a dark blue (L* 22), dashed.
const QColor FluentColour(80, 160, 80);
const QColor MasteredColour(40, 50, 120);
const QColor SessionColour(150, 75, 0);  // a dark orange, apart from the black text
const QColor GridLineColour(215, 215, 215);

QFont ChartFont(int height) { return CreateGameFont(QStringLiteral("Times New Roman"), height, 500); }

QString Tr(const char* text) { return QCoreApplication::translate("ProgressChart", text); }

// A date as the chart's texts write it: "4 March" in the summary, "4 Mar" under the axis.
QString LongDate(int64_t day) {
  //: How the report's progress over time writes a day in words (Qt's date format).
  return TextLocale().toString(DateOfDay(day), Tr(QT_TRANSLATE_NOOP("ProgressChart", "d MMMM")));
}
QString ShortDate(int64_t day) {
  //: How the report's progress over time writes a day under its time axis (Qt's date format).
  return TextLocale().toString(DateOfDay(day), Tr(QT_TRANSLATE_NOOP("ProgressChart", "d MMM")));
}

// The top of the count axis and the step of its ticks: a round number above the largest
// count, at most 169.
void CountAxis(int largest, int& top, int& step) {
  for (const int s : {1, 2, 5, 10, 20, 25, 50}) {
    step = s;
    top = std::max(s, (largest / s + 1) * s);
    if (top / s <= 6) break;
  }
  if (top > TableFactCount) top = TableFactCount;
}

// Places days and counts on the plot.
struct Plot {
  Rect area;
  double firstDay = 0, lastDay = 1;
  int top = 1;
  double X(double day) const {
    return area.left + (day - firstDay) / (lastDay - firstDay) * (area.right - 1 - area.left);
  }
  double Y(double count) const { return area.bottom - 1 - count / top * (area.bottom - 1 - area.top); }
};

// A swatch for the legend: a short line in the pen, or the session's mark.
void DrawMark(QPainter& p, double x, double y, int size) {
  QPainterPath mark;
  mark.moveTo(x, y - size);
  mark.lineTo(x - size * 0.6, y);
  mark.lineTo(x + size * 0.6, y);
  mark.closeSubpath();
  p.fillPath(mark, SessionColour);
}

QPen LinePen(bool fluent, int width) {
  QPen pen(fluent ? FluentColour : MasteredColour, width, fluent ? Qt::SolidLine : Qt::DashLine,
           Qt::RoundCap, Qt::RoundJoin);
  return pen;
}

void DrawLegendLine(QPainter& p, const Rect& r, int fontHeight, int lineWidth) {
  p.setFont(ChartFont(fontHeight));
  const QFontMetrics metrics(p.font());
  const int mid = (r.top + r.bottom) / 2;
  const int sample = r.height() * 2;
  int x = r.left;
  const QString texts[] = {Tr(QT_TRANSLATE_NOOP("ProgressChart", "facts fluent")),
                           Tr(QT_TRANSLATE_NOOP("ProgressChart", "facts mastered")),
                           Tr(QT_TRANSLATE_NOOP("ProgressChart", "a session played"))};
  for (int i = 0; i < 3; ++i) {
    if (i < 2) {
      p.setPen(LinePen(i == 0, lineWidth));
      p.drawLine(QPointF(x + 2, mid), QPointF(x + sample - 2, mid));
    } else {
      DrawMark(p, x + sample / 2.0, r.bottom - 1, r.height() * 3 / 4);
    }
    x += sample + r.height() / 3;
    p.setPen(Qt::black);
    p.drawText(QRect(x, r.top, std::max(0, r.right - x), r.height()),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, texts[i]);
    x += metrics.horizontalAdvance(texts[i]) + r.height() * 3 / 2;
  }
}

}  // namespace

int64_t DayNumber(const QDate& date) { return date.toJulianDay() - JulianDayOf1970; }
QDate DateOfDay(int64_t day) { return QDate::fromJulianDay(day + JulianDayOf1970); }

Rect ProgressChartRect(int W, int H) {
  const Rect first = ProgressColumnHeaderRect(W, H, 0);
  const Rect last = ProgressCellRect(W, H, 12, 12);
  return {ProgressRowLabelRect(W, H, 0).left, first.top, last.right, last.bottom};
}

QString ProgressOverTimeSummary(const ProgressHistory& history, int64_t today) {
  if (history.days.empty()) return Tr(QT_TRANSLATE_NOOP("ProgressChart", "No answers logged yet."));
  const DayTotals& first = history.days.front();
  const DayTotals* now = &history.days.back();
  for (const DayTotals& d : history.days)
    if (d.day == today) now = &d;
  const QString since = LongDate(first.day);
  const int sessions = static_cast<int>(history.sessions.size());
  return QCoreApplication::translate("ProgressChart", "%n facts fluent on %1, %2 today", nullptr,
                                     first.fluent)
             .arg(since)
             .arg(now->fluent) +
         QLatin1Char('\n') +
         QCoreApplication::translate("ProgressChart", "%n facts mastered on %1, %2 today", nullptr,
                                     first.mastered)
             .arg(since)
             .arg(now->mastered) +
         QLatin1Char('\n') +
         QCoreApplication::translate("ProgressChart", "%n sessions played since %1", nullptr,
                                     sessions)
             .arg(since);
}

void DrawProgressChart(QPainter& p, const Rect& chart, const Rect& legend, int fontHeight,
                       const ProgressHistory& history) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const QFont font = ChartFont(fontHeight);
  p.setFont(font);
  const QFontMetrics metrics(font);
  const int line = metrics.height();
  const int lineWidth = std::max(2, fontHeight / 6);
  DrawRectangle(p, chart, QPen(Qt::black), QBrush(Qt::white));

  if (history.days.empty()) {
    p.setPen(Qt::black);
    p.drawText(ToQRect(chart), Qt::AlignCenter | Qt::TextWordWrap,
               Tr(QT_TRANSLATE_NOOP("ProgressChart", "No answers logged yet.")));
    p.restore();
    return;
  }

  int largest = history.masteredAtStart;
  for (const DayTotals& d : history.days) largest = std::max({largest, d.fluent, d.mastered});
  Plot plot;
  int step = 1;
  CountAxis(largest, plot.top, step);
  const int labelWidth = metrics.horizontalAdvance(QStringLiteral("169"));
  // Room for the counts on the left, the end values on the right, and under the axis the
  // sessions' marks over the dates.
  plot.area = {chart.left + labelWidth + line, chart.top + line, chart.right - labelWidth - line,
               chart.bottom - 2 * line - line / 2};
  plot.firstDay = static_cast<double>(history.days.front().day);
  plot.lastDay = static_cast<double>(history.days.back().day + 1);

  // The count axis, its ticks and the grid lines across.
  p.setPen(Qt::black);
  for (int count = 0; count <= plot.top; count += step) {
    const double y = plot.Y(count);
    p.setPen(QPen(GridLineColour, 1));
    p.drawLine(QPointF(plot.area.left, y), QPointF(plot.area.right, y));
    p.setPen(Qt::black);
    p.drawText(QRectF(chart.left, y - line / 2.0, labelWidth + line / 2.0, line),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(count));
  }
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(QPointF(plot.area.left, plot.area.top), QPointF(plot.area.left, plot.area.bottom));
  p.drawLine(QPointF(plot.area.left, plot.area.bottom), QPointF(plot.area.right, plot.area.bottom));

  // The days under the axis, as many as fit side by side.
  const int days = static_cast<int>(plot.lastDay - plot.firstDay);
  const int dateWidth = metrics.horizontalAdvance(ShortDate(history.days.front().day)) + line;
  int every = 1;
  for (const int k : {1, 2, 3, 7, 14, 28, 56, 91, 182, 364, 728}) {
    every = k;
    if (static_cast<double>(days) / k * dateWidth <= plot.area.width()) break;
  }
  const int datesTop = plot.area.bottom + line;
  for (int i = 0; i <= days; i += every) {
    const double x = plot.X(plot.firstDay + i);
    p.drawLine(QPointF(x, plot.area.bottom), QPointF(x, plot.area.bottom + line / 4.0));
    if (i == days && days > 0) break;  // the end of the last day: no day of its own
    p.drawText(QRectF(x - dateWidth / 2.0, datesTop, dateWidth, line),
               Qt::AlignHCenter | Qt::AlignTop, ShortDate(history.days.front().day + i));
  }

  // The sessions, each a mark under the axis at the time it began.
  for (const SessionMark& s : history.sessions)
    DrawMark(p, plot.X(s.start), plot.area.bottom + line * 0.9, line / 2);

  // The two lines: each day's totals at its end, from the counts before the first answer.
  for (const bool fluent : {false, true}) {
    QPainterPath path;
    path.moveTo(plot.X(plot.firstDay), plot.Y(fluent ? 0 : history.masteredAtStart));
    for (const DayTotals& d : history.days)
      path.lineTo(plot.X(d.day + 1.0), plot.Y(fluent ? d.fluent : d.mastered));
    p.setPen(LinePen(fluent, lineWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    if (history.days.size() <= 45) {
      p.setPen(Qt::NoPen);
      p.setBrush(fluent ? FluentColour : MasteredColour);
      const double r = lineWidth * 1.3;
      for (const DayTotals& d : history.days) {
        const QPointF at(plot.X(d.day + 1.0), plot.Y(fluent ? d.fluent : d.mastered));
        if (fluent) p.drawEllipse(at, r, r);
        else p.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
      }
    }
  }
  // The latest counts beside the lines' ends, kept a line apart.
  const DayTotals& last = history.days.back();
  double yFluent = plot.Y(last.fluent), yMastered = plot.Y(last.mastered);
  if (std::abs(yFluent - yMastered) < line) {
    const double mid = (yFluent + yMastered) / 2;
    const bool fluentAbove = last.fluent >= last.mastered;
    yFluent = mid + (fluentAbove ? -line / 2.0 : line / 2.0);
    yMastered = mid + (fluentAbove ? line / 2.0 : -line / 2.0);
  }
  p.setPen(Qt::black);
  for (const auto& [y, count] : {std::pair{yFluent, last.fluent}, {yMastered, last.mastered}})
    p.drawText(QRectF(plot.area.right + line / 3.0, y - line / 2.0, labelWidth + line, line),
               Qt::AlignLeft | Qt::AlignVCenter, QString::number(count));

  DrawLegendLine(p, legend, fontHeight, lineWidth);
  p.restore();
}

}  // namespace qb
