// The report's "Over time" view: its summary in words, the lines and session marks it paints, an empty log, and its printout.
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "tests/support/TempDir.h"
#include "ui/ProgressChart.h"
#include "ui/ProgressReport.h"

namespace qb {
namespace {

constexpr int64_t Day0 = 20500;  // 16 February 2026

// Five days, play on three of them: fluent 2, 3, 5, mastered 3 (one from before the log), 3, 4.
ProgressHistory FiveDays() {
  ProgressHistory h;
  h.masteredAtStart = 1;
  h.days = {{Day0, 2, 3, 20}, {Day0 + 1, 2, 3, 0}, {Day0 + 2, 3, 3, 18}, {Day0 + 3, 3, 3, 0},
            {Day0 + 4, 5, 4, 25}};
  h.sessions = {{Day0 + 0.7, 20}, {Day0 + 2.7, 18}, {Day0 + 4.7, 25}};
  return h;
}

TEST(ProgressOverTime, SaysTheChartInWords) {
  EXPECT_EQ(ProgressOverTimeSummary(FiveDays(), Day0 + 4),
            QStringLiteral("2 facts fluent on 16 February, 5 today\n"
                           "3 facts mastered on 16 February, 4 today\n"
                           "3 sessions played since 16 February"));
  // Today is the day asked for, not the last of the log.
  EXPECT_TRUE(ProgressOverTimeSummary(FiveDays(), Day0 + 2).startsWith(
      QStringLiteral("2 facts fluent on 16 February, 3 today")));
  EXPECT_EQ(ProgressOverTimeSummary({}, Day0), QStringLiteral("No answers logged yet."));
  EXPECT_EQ(DateOfDay(Day0), QDate(2026, 2, 16));
  EXPECT_EQ(DayNumber(QDate(1970, 1, 1)), 0);
}

struct Records {
  PlayerRecord player{};
  CardTable cards;
  TipTable tips;
  Records() { BuildCardTable(cards, tips); }
};

QImage PaintOverTime(const ProgressHistory& history, int W = 800, int H = 600) {
  Records r;
  QImage image(W, H, QImage::Format_RGB32);
  image.fill(QColor(192, 192, 192));
  QPainter p(&image);
  PaintProgressOverTime(p, W, H, r.player, r.cards, history, history.days.empty() ? Day0 : history.days.back().day);
  return image;
}

// The columns of `rect` that hold a pixel of exactly `colour`, in runs: one run a mark.
int Runs(const QImage& image, const Rect& rect, QRgb colour) {
  int runs = 0;
  bool in = false;
  for (int x = rect.left; x < rect.right; ++x) {
    bool found = false;
    for (int y = rect.top; y < rect.bottom && !found; ++y) found = image.pixel(x, y) == colour;
    runs += found && !in;
    in = found;
  }
  return runs;
}

TEST(ProgressOverTime, PaintsTheRisingLinesAndASessionMarkEach) {
  const QImage image = PaintOverTime(FiveDays());
  const Rect chart = ProgressChartRect(800, 600);
  const QRgb green = qRgb(80, 160, 80), blue = qRgb(40, 50, 120), mark = qRgb(150, 75, 0);
  // The fluent line rises: its pixels stand higher at the right than at the left.
  int leftY = -1, rightY = -1, blues = 0;
  for (int x = chart.left; x < chart.right; ++x)
    for (int y = chart.top; y < chart.bottom; ++y) {
      if (image.pixel(x, y) == blue) ++blues;
      if (image.pixel(x, y) != green) continue;
      if (leftY < 0) leftY = y;
      rightY = y;
    }
  ASSERT_GE(leftY, 0) << "no fluent line";
  EXPECT_LT(rightY, leftY - 100);
  EXPECT_GT(blues, 50) << "no mastered line";
  // Three sessions, three marks under the axis.
  const Rect underAxis{chart.left, chart.bottom - 45, chart.right, chart.bottom};
  EXPECT_EQ(Runs(image, underAxis, mark), 3);
  // The legend names what the lines are, with a swatch of each under the chart.
  const Rect legend = ProgressLegendRect(800, 600);
  EXPECT_GE(Runs(image, legend, green), 1);
  EXPECT_GE(Runs(image, legend, mark), 1);
  // No grid is drawn where its cells stand.
  const Rect cell = ProgressCellRect(800, 600, 6, 6);
  EXPECT_NE(image.pixel(cell.left, cell.top), qRgb(0, 0, 0));
}

TEST(ProgressOverTime, AnEmptyLogDrawsNoLines) {
  const QImage image = PaintOverTime({});
  const Rect chart = ProgressChartRect(800, 600);
  int coloured = 0, black = 0;
  for (int x = chart.left + 1; x < chart.right - 1; ++x)
    for (int y = chart.top + 1; y < chart.bottom - 1; ++y) {
      coloured += image.pixel(x, y) == qRgb(80, 160, 80) || image.pixel(x, y) == qRgb(40, 50, 120);
      black += qGray(image.pixel(x, y)) < 64;
    }
  EXPECT_EQ(coloured, 0);
  EXPECT_GT(black, 0);  // the words saying there is nothing yet
}

TEST(ProgressOverTime, PrintsAsShown) {
  qbtest::TempDir dir;
  const std::string file = dir.file("over-time.pdf");
  Records r;
  std::strcpy(r.player.playerName, "Ben");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file));
  printer.setPageOrientation(QPageLayout::Landscape);
  ASSERT_TRUE(PrintProgressOverTime(printer, 1024, 768, r.player, r.cards, FiveDays(), Day0 + 4));

  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  QProcess tool;
  tool.start(pdftotext, {QString::fromStdString(file), QStringLiteral("-")});
  ASSERT_TRUE(tool.waitForFinished(20000));
  const QString text = QString::fromUtf8(tool.readAllStandardOutput()).simplified();
  for (const char* expected : {"Progress over time: Ben", "facts fluent", "facts mastered",
                               "a session played", "2 facts fluent on 16 February, 5 today",
                               "16 Feb", "Cards Completed"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " in " << text.toStdString();
}

}  // namespace
}  // namespace qb
