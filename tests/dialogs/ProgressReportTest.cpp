// The progress report's places, texts and colours, and its printout.
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "tests/support/TempDir.h"
#include "ui/ProgressReport.h"

namespace qb {
namespace {

struct Records {
  PlayerRecord player{};
  SettingsRecord settings{};
  CardTable cards;
  TipTable tips;
  Records() {
    BuildCardTable(cards, tips);
    SetDefaults(settings);
  }
};

// Round 3 in progress: 7 of its 25 facts and 57 facts in all mastered, 120 of 180 right.
void FillThreeRounds(Records& r) {
  r.player.roundIndex = 2;
  for (int k = 0; k < 57; ++k) r.player.mastery[k] = 4;
  r.player.rounds[2].factCount = 25;
  for (int i = 0; i < 25; ++i) r.player.rounds[2].facts[i] = 50 + i;  // 50..56 mastered
  for (int k = 0; k < 90; ++k) {
    r.player.timesAsked[k] = 2;
    r.player.timesCorrect[k] = k < 30 ? 2 : 1;
  }
  r.player.rounds[0].rewardId = 304;
  r.player.rounds[1].rewardId = 311;
  r.player.rounds[2].rewardId = 300;
}

TEST(ProgressReportGeometry, PlacesOn800x600) {
  const ProgressButtonRects b = ProgressButtonPlacement(800, 600);
  EXPECT_EQ(b.done, (Rect{662, 10, 764, 40}));
  EXPECT_EQ(b.settings, (Rect{550, 10, 652, 40}));
  EXPECT_EQ(b.about, (Rect{438, 10, 540, 40}));
  EXPECT_EQ(b.print, (Rect{12, 565, 114, 595}));  // under the last prize box, clear of the title
  EXPECT_EQ(ProgressTitleRect(800, 600), (Rect{52, 10, 404, 40}));
  EXPECT_EQ(ProgressStatisticsRect(800, 600), (Rect{12, 50, 187, 125}));
  EXPECT_EQ(ProgressPrizeBoxRect(800, 600, 0), (Rect{12, 135, 187, 195}));
  EXPECT_EQ(ProgressPrizeBoxRect(800, 600, 6), (Rect{12, 495, 187, 555}));
  EXPECT_EQ(ProgressCellRect(800, 600, 0, 0), (Rect{237, 75, 275, 112}));
  EXPECT_EQ(ProgressCellRect(800, 600, 12, 12), (Rect{687, 525, 725, 562}));
  EXPECT_EQ(ProgressRowLabelRect(800, 600, 0), (Rect{200, 84, 237, 121}));
  EXPECT_EQ(ProgressColumnHeaderRect(800, 600, 0), (Rect{237, 55, 275, 93}));
  Records r;
  EXPECT_EQ(ProgressPrizeBoxCount(r.cards), 7);
}

TEST(ProgressReportText, TheTitleNamesTheChildWhoseRecordItShows) {
  struct Case {
    const char* recordName;
    const char* title;
  };
  const Case cases[] = {
      {"Ben", "Progress report: Ben"},
      {"Zo\xC3\xAB Lef\xC3\xA8vre", "Progress report: Zo\u00EB Lef\u00E8vre"},  // UTF-8, as profiles keep it
      {"", "Progress report: player"},  // the name the game gives an unnamed record
  };
  for (const Case& c : cases) {
    Records r;
    std::strcpy(r.player.playerName, c.recordName);
    EXPECT_EQ(ProgressTitleText(r.player), QString::fromUtf8(c.title)) << c.title;
  }
}

TEST(ProgressReportText, NeverPlayedRecordReadsZerosPadded) {
  Records r;
  EXPECT_EQ(ProgressStatisticsText(r.player, r.cards),
            " Cards Completed\n  current round (1):   0 of   0\n  all rounds:   0 of 169 cards\n"
            " Correct Responses:\n    0 of   0 (  0.0%)");
  for (int k : {0, 84, 168}) EXPECT_EQ(ProgressCellText(r.player, k), "0/0\n0.0");
}

TEST(ProgressReportText, ThirdRoundWithTwoThirdsRight) {
  Records r;
  FillThreeRounds(r);
  EXPECT_EQ(ProgressStatisticsText(r.player, r.cards),
            " Cards Completed\n  current round (3):   7 of  25\n  all rounds:  57 of 169 cards\n"
            " Correct Responses:\n  120 of 180 ( 66.7%)");
  EXPECT_EQ(ProgressCellText(r.player, 30), "1/2\n50.0");
  r.player.timesAsked[5] = 3;
  EXPECT_EQ(ProgressCellText(r.player, 5), "2/3\n66.7");
}

TEST(ProgressReportText, PrizeBoxesUpToTheCurrentRound) {
  Records r;
  FillThreeRounds(r);
  std::strcpy(r.settings.rewardDescription[4], "a cookie with sprinkles");
  EXPECT_EQ(ProgressPrizeText(r.player, r.settings, 0), "\n Prize Selected Round 1:\n  a cookie with sprinkles");
  EXPECT_EQ(ProgressPrizeText(r.player, r.settings, 1),
            "\n Prize Selected Round 2:\n  " + RewardDescriptionText(r.settings, 11));
  EXPECT_EQ(ProgressPrizeText(r.player, r.settings, 2),
            "\n Prize Selected Round 3:\n  " + RewardDescriptionText(r.settings, 0));
  for (int i = 3; i < 7; ++i) EXPECT_FALSE(ProgressPrizeText(r.player, r.settings, i)) << i;
}

TEST(ProgressReportText, FirstRunShowsRoundOneWithoutAPrize) {
  Records r;  // no reward chosen yet: rewardId 0 is no reward
  EXPECT_EQ(ProgressPrizeText(r.player, r.settings, 0), "\n Prize Selected Round 1:\n  ");
  r.player.rounds[0].rewardId = 312;  // just past the last reward
  EXPECT_EQ(ProgressPrizeText(r.player, r.settings, 0), "\n Prize Selected Round 1:\n  ");
  EXPECT_FALSE(ProgressPrizeText(r.player, r.settings, 1));
}

QImage Paint(const Records& r, int W, int H) {
  QImage image(W, H, QImage::Format_RGB32);
  image.fill(QColor(192, 192, 192));
  QPainter p(&image);
  PaintProgressReport(p, W, H, r.player, r.settings, r.cards);
  return image;
}

TEST(ProgressReportPainting, CellsAreColouredByMastery) {
  Records r;
  r.player.mastery[CardIndex(3, 4)] = 4;
  r.player.mastery[CardIndex(5, 6)] = 2;
  r.player.mastery[CardIndex(7, 8)] = 1;
  const QImage image = Paint(r, 800, 600);
  struct Case { int a, b; QRgb fill; };
  for (const Case c : {Case{3, 4, qRgb(190, 255, 190)}, Case{5, 6, qRgb(255, 255, 255)},
                       Case{7, 8, qRgb(255, 255, 255)}, Case{0, 0, qRgb(192, 192, 192)},
                       Case{12, 12, qRgb(192, 192, 192)}}) {
    const Rect cell = ProgressCellRect(800, 600, c.a, c.b);
    // The bottom right corner inside the outline holds no text.
    EXPECT_EQ(image.pixel(cell.right - 3, cell.bottom - 3), c.fill) << c.a << " x " << c.b;
    EXPECT_EQ(image.pixel(cell.left, cell.top), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(cell.right - 1, cell.bottom - 1), qRgb(0, 0, 0));
  }
}

TEST(ProgressReportPainting, BoxesHaveOutlinesInsideTheirRectangles) {
  Records r;
  const QImage image = Paint(r, 800, 600);
  for (const Rect box : {ProgressTitleRect(800, 600), ProgressStatisticsRect(800, 600)}) {
    EXPECT_EQ(image.pixel(box.left, box.top), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(box.right - 1, box.bottom - 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(box.right - 2, box.bottom - 2), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(box.right, box.bottom), qRgb(192, 192, 192));
  }
  const Rect last = ProgressPrizeBoxRect(800, 600, 6);
  EXPECT_EQ(image.pixel(last.right - 2, last.bottom - 2), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(last.left + 5, last.bottom), qRgb(192, 192, 192));
  // The statistics text is black inside the white box.
  const Rect stats = ProgressStatisticsRect(800, 600);
  bool black = false;
  for (int y = stats.top + 1; y < stats.bottom - 1 && !black; ++y)
    for (int x = stats.left + 1; x < stats.right - 1 && !black; ++x)
      black = qGray(image.pixel(x, y)) < 64;
  EXPECT_TRUE(black);
}

// The page objects of a PDF file: "/Type /Page" but not "/Type /Pages".
int PdfPageCount(const std::string& pdf) {
  int pages = 0;
  for (size_t at = pdf.find("/Type /Page"); at != std::string::npos;
       at = pdf.find("/Type /Page", at + 1))
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  return pages;
}

TEST(ProgressReportPrinting, OneLandscapePageWithTheGridAndTheStatistics) {
  qbtest::TempDir dir;
  const std::string file = dir.file("report.pdf");
  Records r;
  FillThreeRounds(r);
  std::strcpy(r.settings.rewardDescription[4], "a cookie with sprinkles");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file));
  printer.setPageOrientation(QPageLayout::Landscape);
  ASSERT_TRUE(PrintProgressReport(printer, 1024, 768, r.player, r.settings, r.cards));

  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  ASSERT_EQ(bytes.str().rfind("%PDF", 0), 0u);
  EXPECT_EQ(PdfPageCount(bytes.str()), 1);

  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  QProcess tool;
  tool.start(pdftotext, {QString::fromStdString(file), QStringLiteral("-")});
  ASSERT_TRUE(tool.waitForFinished(20000));
  const QString text = QString::fromUtf8(tool.readAllStandardOutput()).simplified();
  for (const char* expected : {"Progress report", "Cards Completed", "current round (3): 7 of 25",
                               "all rounds: 57 of 169 cards", "120 of 180 ( 66.7%)",
                               "Prize Selected Round 1:", "a cookie with sprinkles", "2/2",
                               "100.0", "1/2", "50.0", "0/0", "12"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;

  QProcess info;
  info.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {QString::fromStdString(file)});
  ASSERT_TRUE(info.waitForFinished(20000));
  const QString facts = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(facts.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))));
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(facts);
  ASSERT_TRUE(size.hasMatch());
  EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());  // landscape
}

}  // namespace
}  // namespace qb
