// Draws the progress report from the player record, the settings and the card table.
#include "ui/ProgressReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QStandardPaths>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "core/Statistics.h"
#include "platform/Drawing.h"
#include "platform/Fonts.h"
#include "profiles/PlayerName.h"
#include "ui/ProgressChart.h"
#include "ui/Translations.h"

namespace qb {
namespace {

// A box with a one-pixel black outline on its outermost pixels, filled with `fill`.
void DrawBox(QPainter& p, const Rect& r, const QColor& fill) {
  DrawRectangle(p, r, QPen(Qt::black), QBrush(fill));
}

// UTF-8 text from the top of the rectangle, one line per newline, lines one text cell
// apart (no extra leading), each aligned by `flags`, clipped to the rectangle.
void DrawTextIn(QPainter& p, const Rect& r, int flags, const std::string& text) {
  p.save();
  p.setClipRect(ToQRect(r), Qt::IntersectClip);
  p.setPen(Qt::black);
  const int cell = QFontMetrics(p.font()).height();
  const QStringList lines =
      QString::fromUtf8(text.data(), static_cast<int>(text.size())).split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    const QRect line(r.left, r.top + i * cell, r.width(), cell);
    p.drawText(line, flags | Qt::AlignTop | Qt::TextSingleLine | Qt::TextIncludeTrailingSpaces |
                         Qt::TextDontClip,
               lines[i]);
  }
  p.restore();
}

// The report's font of cell height `height`, smaller when `text` would not fit `room`.
QFont ReportFont(int height, int weight, const QString& text, QSize room) {
  return CreateGameFontToFit(QStringLiteral("Times New Roman"), height, weight, text, room);
}
QFont ReportFont(int height, int weight, const std::string& text, QSize room) {
  return ReportFont(height, weight, QString::fromStdString(text), room);
}

// A box of the report with its text, in the report's font or, for a text too long for the
// box (a long translation), a smaller one. `fitted` is the part that must fit, when not all
// of it: a reward's description is the parent's, and one too long is cut off at the box.
void DrawTextBox(QPainter& p, const Rect& r, int fontHeight, const std::string& text,
                 const std::string* fitted = nullptr) {
  DrawBox(p, r, Qt::white);
  p.setFont(ReportFont(fontHeight, 500, fitted ? *fitted : text, QSize(r.width(), r.height())));
  DrawTextIn(p, r, Qt::AlignLeft | Qt::AlignTop, text);
}

// A cell's two lines: the first in the cell's font of `first` pixels, the second smaller
// (`second`), so a state's mark fits beside a percentage of five characters; a line too wide
// for the cell (a long translation) smaller still. Cell texts are UTF-8.
void DrawCellText(QPainter& p, const Rect& r, int first, int second, const std::string& text) {
  p.save();
  p.setClipRect(ToQRect(r), Qt::IntersectClip);
  p.setPen(Qt::black);
  const QStringList lines = QString::fromUtf8(text.data(), static_cast<int>(text.size()))
                                .split(QLatin1Char('\n'));
  int top = r.top;
  for (int i = 0; i < lines.size() && i < 2; ++i) {
    p.setFont(ReportFont(i == 0 ? first : second, 500, lines[i], QSize(r.width(), 0)));
    const int cell = QFontMetrics(p.font()).height();
    p.drawText(QRect(r.left, top, r.width(), cell),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, lines[i]);
    top += cell;
  }
  p.restore();
}

// How wide the legend's row is in a font: each swatch, its text and the gap after it.
int LegendWidth(const QFont& font, int side, const std::vector<LegendEntry>& entries) {
  const QFontMetrics metrics(font);
  int width = 0;
  for (const LegendEntry& e : entries)
    width += side + side / 3 + metrics.horizontalAdvance(QString::fromUtf8(e.text.c_str())) +
             side * 3 / 2;
  return width - (entries.empty() ? 0 : side * 3 / 2);
}

// The legend's entries in a row: a swatch of the state's colour, then its text; in the
// cells' font of `fontHeight`, or a smaller one when the row would not fit its line.
void DrawLegend(QPainter& p, const Rect& r, int fontHeight,
                const std::vector<LegendEntry>& entries) {
  const int side = r.height();
  int height = fontHeight;
  while (height > 1 &&
         LegendWidth(CreateGameFont("Times New Roman", height, 500), side, entries) > r.width())
    --height;
  p.setFont(CreateGameFont("Times New Roman", height, 500));
  const QFontMetrics metrics(p.font());
  int x = r.left;
  for (const LegendEntry& e : entries) {
    DrawBox(p, {x, r.top, x + side, r.top + side}, CellStateColour(e.state));
    x += side + side / 3;
    const QString text = QString::fromUtf8(e.text.c_str());
    p.save();
    // A little room below the line for descenders: a mark from a taller fallback font (the
    // check mark) sets the line's base line lower.
    p.setClipRect(ToQRect(r).adjusted(0, 0, 0, side / 4), Qt::IntersectClip);
    p.setPen(Qt::black);
    p.drawText(QRect(x, r.top, r.right - x, side),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text);
    p.restore();
    x += metrics.horizontalAdvance(text) + side * 3 / 2;
  }
}

float Percent(int correct, int asked) {
  return asked == 0 ? 0.0f : static_cast<float>(correct) * 100.0f / static_cast<float>(asked);
}

// A count right-aligned in three places, as the report's columns of figures stand.
QString Count(int n) { return QStringLiteral("%1").arg(n, 3); }

// A percentage with one decimal, at least `width` characters: rounded as printf rounds it
// (31.25 is "31.2"), with the decimal point of the text's conventions.
QString PercentText(float percent, int width) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%*.1f", width, static_cast<double>(percent));
  return QString::fromLatin1(digits).replace(QLatin1Char('.'), TextLocale().decimalPoint());
}

// A paragraph of the notes: its first line one space in, the lines it goes on with two.
std::string NoteLines(const QString& paragraph) {
  const QStringList lines = paragraph.split(QLatin1Char('\n'));
  QString text;
  for (int i = 0; i < lines.size(); ++i)
    text += (i == 0 ? QStringLiteral(" ") : QStringLiteral("\n  ")) + lines[i];
  return text.toStdString();
}

// The title box with the view's title and the child's name.
void DrawTitle(QPainter& p, int W, int H, const PlayerRecord& player, ReportView view) {
  const QFont fontTitle = CreateGameFont("Times New Roman", H / 24, 700);
  p.setFont(fontTitle);
  const Rect title = ProgressTitleRect(W, H);
  DrawBox(p, title, Qt::white);
  // The child's name is the record's, in any script; a long one is cut short with "…".
  const QRect box = ToQRect(title);
  const QString text = QFontMetrics(fontTitle).elidedText(ProgressTitleText(player, view),
                                                          Qt::ElideRight, box.width() - 4);
  p.save();
  p.setPen(Qt::black);
  p.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
  p.restore();
}

// Prints what `paint` draws for W x H, scaled to fit one page and centred on it.
// The view scaled to fit one page and centred on it, with the day it was printed on (in the
// user's language's long form) on a line of its own at the foot.
bool PrintScaled(QPagedPaintDevice& printer, int W, int H, const QDate& printedOn,
                 const std::function<void(QPainter&)>& paint) {
  if (W <= 0 || H <= 0) return false;
  QPainter p;
  if (!p.begin(&printer)) return false;
  const QRect page = p.viewport();
  QFont font = CreateGameFont("Times New Roman", 12, 400);
  font.setPixelSize(std::max(1, page.height() / 40));
  const int line = QFontMetrics(font, &printer).height();
  const double scale = std::min(double(page.width()) / W, double(page.height() - line) / H);
  const double left = (page.width() - W * scale) / 2;
  const double top = (page.height() - line - H * scale) / 2;
  p.save();
  p.translate(left, top);
  p.scale(scale, scale);
  paint(p);
  p.restore();
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QRectF(left, top + H * scale, W * scale, line),
             Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
             QLocale().toString(printedOn, QLocale::LongFormat));
  return p.end();
}

}  // namespace

ProgressButtonRects ProgressButtonPlacement(int W, int H) {
  int32_t start = 0, end = 0;
  GridCell(W, 6, 5, start, end, 0);
  const int w = end - start;
  const int h = H / 20;
  const int t = static_cast<int>(w * 1.1);
  auto at = [&](int left) { return Rect{left, 10, left + w, 10 + h}; };
  // "Print..." goes under the last prize box, in line with the boxes: one more step to
  // the left of "About..." would cover the end of the title box.
  // The two share the boxes' width: a button one width to the right would reach into
  // the grid's row labels on a 4:3 screen.
  const Rect lastPrize = ProgressPrizeBoxRect(W, H, 6);
  const int half = (lastPrize.width() - 10) / 2;
  const int top = lastPrize.bottom + 10;
  const Rect print{lastPrize.left, top, lastPrize.left + half, top + h};
  const Rect view{lastPrize.right - half, top, lastPrize.right, top + h};
  return {at(start), at(start - t), at(start - 2 * t), print, view};
}

Rect ProgressCellRect(int W, int H, int a, int b) {
  const int x0 = W / 4;
  return {x0 + H * (b + 1) / 16, H * (a + 2) / 16, x0 + H * (b + 2) / 16, H * (a + 3) / 16};
}

Rect ProgressRowLabelRect(int W, int H, int a) {
  const int x0 = W / 4;
  return {x0, H / 64 + H * (a + 2) / 16, x0 + H / 16, H / 64 + H * (a + 3) / 16};
}

Rect ProgressColumnHeaderRect(int W, int H, int b) {
  const int x0 = W / 4;
  return {x0 + H * (b + 1) / 16, H / 32 + H / 16, x0 + H * (b + 2) / 16, H / 32 + H * 2 / 16};
}

Rect ProgressTitleRect(int W, int H) {
  int32_t left = 0, unused = 0, right = 0;
  GridCell(W, 12, 0, left, unused, 0);
  GridCell(W, 12, 5, unused, right, 0);
  return {left + W / 48, 10, right + W / 48, 10 + H / 20};
}

Rect ProgressStatisticsRect(int W, int H) {
  return {W / 64, 20 + H / 20, W * 15 / 64, 20 + H / 20 + H / 8};
}

Rect ProgressPrizeBoxRect(int W, int H, int i) {
  const int y = 30 + H / 20 + H / 8 + i * (H / 10);
  return {W / 64, y, W * 15 / 64, y + H / 10};
}

// A prize box for every round the cards fill.
int ProgressPrizeBoxCount(const CardTable& cards) {
  return (cards.cardCount + RoundFactLimit - 1) / RoundFactLimit;
}

QString ProgressTitleText(const PlayerRecord& player, ReportView view) {
  const QString name = ListedPlayerName(player);
  switch (view) {
    case ReportView::Speed:
      return QCoreApplication::translate("ProgressReport", "Speed report: %1").arg(name);
    case ReportView::OverTime:
      return QCoreApplication::translate("ProgressReport", "Progress over time: %1").arg(name);
    case ReportView::Mastery: break;
  }
  return QCoreApplication::translate("ProgressReport", "Progress report: %1").arg(name);
}

Rect ProgressLegendRect(int W, int H) {
  const Rect first = ProgressCellRect(W, H, 12, 0);
  const Rect last = ProgressCellRect(W, H, 12, 12);
  const int top = last.bottom + H / 64;
  return {first.left, top, last.right, top + H / 40};
}

Rect ProgressSpeedStatisticsRect(int W, int H) {
  Rect r = ProgressStatisticsRect(W, H);
  r.bottom += H / 40;
  return r;
}

Rect ProgressSpeedNotesRect(int W, int H) {
  const Rect stats = ProgressSpeedStatisticsRect(W, H);
  return {stats.left, stats.bottom + 10, stats.right, stats.bottom + 10 + H / 5};
}

Rect ProgressOverTimeSummaryRect(int W, int H) {
  const Rect stats = ProgressStatisticsRect(W, H);
  return {stats.left, stats.bottom + 10, stats.right, ProgressButtonPlacement(W, H).print.top - 10};
}

std::string ProgressCellText(const PlayerRecord& player, int card) {
  const int correct = player.timesCorrect[card];
  const int asked = player.timesAsked[card];
  return (QStringLiteral("%1/%2\n").arg(correct).arg(asked) +
          PercentText(Percent(correct, asked), 3))
      .toStdString();
}

std::string ProgressStatisticsText(const PlayerRecord& player, const CardTable& cards,
                                   const SpacedReport* spaced) {
  const Statistics s = ComputeStatistics(player, cards.cardCount);
  // Each line in its own words; the figures keep their places in the columns.
  const QString progress[] = {
      QStringLiteral(" ") + QCoreApplication::translate("ProgressReport", "Cards Completed"),
      QStringLiteral("  ") +
          QCoreApplication::translate("ProgressReport", "current round (%1): %2 of %3")
              .arg(QString::number(player.roundIndex + 1), Count(s.roundMastered),
                   Count(s.roundFacts)),
      QStringLiteral("  ") +
          QCoreApplication::translate("ProgressReport", "all rounds: %1 of %2 cards")
              .arg(Count(s.allMastered), Count(s.allFacts)),
  };
  const QString spacedProgress[] = {
      QStringLiteral(" ") + QCoreApplication::translate("ProgressReport", "Spaced practice"),
      QStringLiteral("  ") + QCoreApplication::translate("ProgressReport", "facts mastered: %1 of %2")
                                 .arg(Count(spaced ? spaced->mastered : 0), Count(s.allFacts)),
      QStringLiteral("  ") + QCoreApplication::translate("ProgressReport", "facts due today: %1")
                                 .arg(Count(spaced ? spaced->dueToday : 0)),
  };
  const QString* first = spaced ? spacedProgress : progress;
  const QString lines[] = {
      first[0], first[1], first[2],
      QStringLiteral(" ") + QCoreApplication::translate("ProgressReport", "Correct Responses:"),
      //: %1 answers right of %2 asked, %3 the percentage right.
      QStringLiteral("  ") + QCoreApplication::translate("ProgressReport", "%1 of %2 (%3%)")
                                 .arg(Count(s.totalCorrect), Count(s.totalAsked),
                                      PercentText(Percent(s.totalCorrect, s.totalAsked), 5)),
  };
  return QStringList(std::begin(lines), std::end(lines)).join(QLatin1Char('\n')).toStdString();
}

std::string ProgressSpeedStatisticsText(const PlayerRecord& player, const CardTable& cards,
                                        const SpeedFacts& speed, const SpacedReport* spaced) {
  return ProgressStatisticsText(player, cards, spaced) + "\n " +
         QCoreApplication::translate("ProgressReport", "Fluent facts: %1 of %2")
             .arg(FluentFactCount(speed))
             .arg(cards.cardCount)
             .toStdString();
}

std::string ProgressSpeedNotesText(const SpeedFacts& speed) {
  // Each paragraph's lines are broken where its translation breaks them, for the narrow box.
  return NoteLines(QCoreApplication::translate(
             "ProgressReport",
             "Each fact shows the median\ntime of its last three\nanswers, right or wrong.")) +
         "\n" +
         NoteLines(QCoreApplication::translate("ProgressReport",
                                               "Fluent: right within %1 s\nin two of the last three.")
                       .arg(speed.thresholdSeconds)) +
         "\n" +
         NoteLines(QCoreApplication::translate("ProgressReport",
                                               "Slow: right in two of three,\nbut not that quickly.")) +
         "\n" +
         // An answer the fact shown whole seconds before gave away says nothing of recall.
         NoteLines(QCoreApplication::translate("ProgressReport",
                                               "Answers given just after\nthe fact was shown\nare not counted."));
}

std::optional<std::string> ProgressPrizeText(const PlayerRecord& player,
                                             const SettingsRecord& settings, int i) {
  // The record keeps ten rounds; a box past them has no round to show.
  if (i < 0 || i >= RoundBlockCount || player.roundIndex < i) return std::nullopt;
  const int reward = player.rounds[i].rewardId - FirstRewardBitmap;
  const std::string description =
      reward >= 0 && reward < RewardCount ? RewardDescriptionText(settings, reward) : "";
  // The description is the settings' single-byte text; the report's texts are UTF-8.
  return (QStringLiteral("\n ") +
          QCoreApplication::translate("ProgressReport", "Prize Selected Round %1:").arg(i + 1) +
          QStringLiteral("\n  ") + QString::fromLatin1(description.data(),
                                                       static_cast<int>(description.size())))
      .toStdString();
}

void PaintProgressReport(QPainter& p, int W, int H, const PlayerRecord& player,
                         const SettingsRecord& settings, const CardTable& cards,
                         const SpeedFacts* speed, const SpacedReport* spaced) {
  const QFont fontGrid = CreateGameFont("Times New Roman", H / 32, 500);
  const int cellFont = H / 40, cellSecondFont = H / 52;
  const ReportView view = speed ? ReportView::Speed : ReportView::Mastery;
  const SpeedFacts none;
  const SpeedFacts& speeds = speed ? *speed : none;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);

  // The fact grid: rows are the first factor, columns the second.
  for (int a = 0; a <= 12; ++a) {
    p.setFont(fontGrid);
    char label[16];
    std::snprintf(label, sizeof label, "%d ", a);
    DrawTextIn(p, ProgressRowLabelRect(W, H, a), Qt::AlignRight | Qt::AlignTop, label);
    for (int b = 0; b <= 12; ++b) {
      if (a == 0) {
        std::snprintf(label, sizeof label, "%d", b);
        DrawTextIn(p, ProgressColumnHeaderRect(W, H, b), Qt::AlignHCenter | Qt::AlignTop, label);
      }
      Rect cell = ProgressCellRect(W, H, a, b);
      DrawBox(p, cell, CellStateColour(ReportCellState(view, player, speeds, a, b)));
      cell.top += H / 128;
      cell.bottom += H / 128;
      DrawCellText(p, cell, cellFont, cellSecondFont, ReportCellText(view, player, speeds, a, b));
    }
  }
  DrawLegend(p, ProgressLegendRect(W, H), cellFont, ReportLegend(view, speeds));

  DrawTitle(p, W, H, player, view);

  if (speed) {
    // No prize boxes here: a text of more lines than its box has (a translation's) makes the
    // box taller, down to the line of buttons under the column.
    const std::string statsText = ProgressSpeedStatisticsText(player, cards, *speed, spaced);
    const std::string notesText = ProgressSpeedNotesText(*speed);
    const int line = QFontMetrics(CreateGameFont("Times New Roman", cellFont, 500)).height();
    const auto lines = [](const std::string& text) {
      return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    };
    const int end = ProgressButtonPlacement(W, H).print.top - 10;
    Rect stats = ProgressSpeedStatisticsRect(W, H);
    Rect notes = ProgressSpeedNotesRect(W, H);
    stats.bottom = std::min(std::max(stats.bottom, stats.top + lines(statsText) * line), end);
    const int notesHeight = std::max(notes.height(), lines(notesText) * line);
    notes.top = stats.bottom + 10;
    notes.bottom = std::min(notes.top + notesHeight, std::max(end, notes.top + 1));
    DrawTextBox(p, stats, cellFont, statsText);
    DrawTextBox(p, notes, cellFont, notesText);
    p.restore();
    return;
  }
  DrawTextBox(p, ProgressStatisticsRect(W, H), cellFont, ProgressStatisticsText(player, cards, spaced));

  const int boxes = ProgressPrizeBoxCount(cards);
  for (int i = 0; i < boxes; ++i) {
    const std::string text = ProgressPrizeText(player, settings, i).value_or(std::string());
    // Its last line is the description.
    const std::string ownWords = text.substr(0, text.rfind('\n') + 1);
    DrawTextBox(p, ProgressPrizeBoxRect(W, H, i), cellFont, text, &ownWords);
  }
  p.restore();
}

bool PrintProgressReport(QPagedPaintDevice& printer, int W, int H, const PlayerRecord& player,
                         const SettingsRecord& settings, const CardTable& cards,
                         const SpeedFacts* speed, const SpacedReport* spaced,
                         const QDate& printedOn) {
  return PrintScaled(printer, W, H, printedOn, [&](QPainter& p) {
    PaintProgressReport(p, W, H, player, settings, cards, speed, spaced);
  });
}

void PaintProgressOverTime(QPainter& p, int W, int H, const PlayerRecord& player,
                           const CardTable& cards, const ProgressHistory& history, int64_t today,
                           const SpacedReport* spaced) {
  const int cellFont = H / 40;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  DrawTitle(p, W, H, player, ReportView::OverTime);
  DrawTextBox(p, ProgressStatisticsRect(W, H), cellFont, ProgressStatisticsText(player, cards, spaced));
  // The chart in words, each paragraph broken to the narrow box.
  const Rect summary = ProgressOverTimeSummaryRect(W, H);
  DrawBox(p, summary, Qt::white);
  const QString words = ProgressOverTimeSummary(history, today);
  QFont font = CreateGameFont("Times New Roman", cellFont, 500);
  const QRect inside = ToQRect(summary).adjusted(4, 2, -4, -2);
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  // A long translation is set smaller until it fits the box.
  for (int height = cellFont; height > 6; --height) {
    font = CreateGameFont("Times New Roman", height, 500);
    const QString spaced = QString(words).replace(QLatin1Char('\n'), QStringLiteral("\n\n"));
    if (QFontMetrics(font).boundingRect(inside, flags, spaced).height() <= inside.height()) break;
  }
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(inside, flags, QString(words).replace(QLatin1Char('\n'), QStringLiteral("\n\n")));
  DrawProgressChart(p, ProgressChartRect(W, H), ProgressLegendRect(W, H), cellFont, history);
  p.restore();
}

bool PrintProgressOverTime(QPagedPaintDevice& printer, int W, int H, const PlayerRecord& player,
                           const CardTable& cards, const ProgressHistory& history, int64_t today,
                           const SpacedReport* spaced, const QDate& printedOn) {
  return PrintScaled(printer, W, H, printedOn, [&](QPainter& p) {
    PaintProgressOverTime(p, W, H, player, cards, history, today, spaced);
  });
}

QString SuggestedReportPdf(const PlayerRecord& player, const QDate& printedOn) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  const QString name = QStringLiteral("%1 %2 %3")
                           .arg(QCoreApplication::translate("qb::CProgressDlg", "Progress report"),
                                ListedPlayerName(player), printedOn.toString(Qt::ISODate));
  return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

}  // namespace qb
