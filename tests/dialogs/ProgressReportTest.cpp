// The progress report's places, texts and colours in both views, the legend, and the printout.
#include <QDate>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tests/support/TempDir.h"
#include "ui/ProgressReport.h"

namespace qb {
namespace {

// Checks the progress report from its layout rectangles and cell texts through to painted pixels
// and a printed PDF. Each test builds its own record and edits it directly, so no state passes
// between tests. Speed tests feed a fixed answer log to JudgeSpeed and hand the result to the
// text, painting or printing functions; leaving that result out gives the mastery view. Painting
// tests sample single pixels at places taken from the same rectangle functions that the geometry
// test pins to numbers, so a layout change shows up there first. Printing tests write a PDF to a
// temporary directory and read its words back with external tools, skipping that part when
// pdftotext is absent.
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
  // Counted from 0, so 2 is the round the report calls 3.
  r.player.roundIndex = 2;
  for (int k = 0; k < 57; ++k) r.player.mastery[k] = 4;
  r.player.rounds[2].factCount = 25;
  // Facts 50 to 74 are in this round while 0 to 56 are mastered; the overlap 50 to 56 gives the 7
  // of 25, which differs from the total of 57 so that the two counts can't be mixed up unnoticed.
  for (int i = 0; i < 25; ++i) r.player.rounds[2].facts[i] = 50 + i;  // 50..56 mastered
  // 90 facts asked twice make 180 answers; 30 facts right twice and 60 right once make 120, hence
  // 66.7%. Facts from 90 on stay unasked.
  for (int k = 0; k < 90; ++k) {
    r.player.timesAsked[k] = 2;
    r.player.timesCorrect[k] = k < 30 ? 2 : 1;
  }
  // Reward ids start at 300, so these point at descriptions 4, 11 and 0. The third covers the
  // lowest id, which must not be taken for "no reward".
  r.player.rounds[0].rewardId = 304;
  r.player.rounds[1].rewardId = 311;
  r.player.rounds[2].rewardId = 300;
}

// Rectangles are left, top, right, bottom, with right and bottom just outside the box. The three
// top buttons are 102 wide with 10 between them, counted from the right edge.
TEST(ProgressReportGeometry, PlacesOn800x600) {
  const ProgressButtonRects b = ProgressButtonPlacement(800, 600);
  EXPECT_EQ(b.done, (Rect{662, 10, 764, 40}));
  EXPECT_EQ(b.settings, (Rect{550, 10, 652, 40}));
  EXPECT_EQ(b.about, (Rect{438, 10, 540, 40}));
  // Under the last prize box, clear of the title and of the row labels.
  EXPECT_EQ(b.print, (Rect{12, 565, 94, 595}));
  EXPECT_EQ(b.view, (Rect{105, 565, 187, 595}));
  EXPECT_EQ(ProgressTitleRect(800, 600), (Rect{52, 10, 404, 40}));
  EXPECT_EQ(ProgressStatisticsRect(800, 600), (Rect{12, 50, 187, 125}));
  // Prize boxes are 60 high and stacked without a gap: box 6 starts at 135 + 6 * 60 = 495.
  EXPECT_EQ(ProgressPrizeBoxRect(800, 600, 0), (Rect{12, 135, 187, 195}));
  EXPECT_EQ(ProgressPrizeBoxRect(800, 600, 6), (Rect{12, 495, 187, 555}));
  // A cell is 37.5 pixels on each side here, with edges cut down to whole pixels. Column 12 starts
  // at 237.5 + 12 * 37.5 = 687.5, so 687, and row 12 ends at 562.5, so 562. Adding up a rounded
  // width of 37 instead would drift by 6 pixels over the grid.
  EXPECT_EQ(ProgressCellRect(800, 600, 0, 0), (Rect{237, 75, 275, 112}));
  EXPECT_EQ(ProgressCellRect(800, 600, 12, 12), (Rect{687, 525, 725, 562}));
  EXPECT_EQ(ProgressRowLabelRect(800, 600, 0), (Rect{200, 84, 237, 121}));
  EXPECT_EQ(ProgressColumnHeaderRect(800, 600, 0), (Rect{237, 55, 275, 93}));
  EXPECT_EQ(ProgressLegendRect(800, 600), (Rect{237, 571, 725, 586}));  // under the grid
  EXPECT_EQ(ProgressSpeedStatisticsRect(800, 600), (Rect{12, 50, 187, 140}));
  EXPECT_EQ(ProgressSpeedNotesRect(800, 600), (Rect{12, 150, 187, 270}));
  Records r;
  // Seven boxes, so index 6 used above and in the painting tests is the last one.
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
    // The name is copied as raw bytes, so the accented letters occupy two bytes each and the title
    // must decode them as UTF-8 to match.
    std::strcpy(r.player.playerName, c.recordName);
    EXPECT_EQ(ProgressTitleText(r.player, ReportView::Mastery), QString::fromUtf8(c.title)) << c.title;
  }
}

TEST(ProgressReportText, NeverPlayedRecordReadsZerosPadded) {
  Records r;
  // With nothing asked the percentage must come out as 0.0 rather than a division by zero. Counts
  // are padded to three places so that the columns line up.
  EXPECT_EQ(ProgressStatisticsText(r.player, r.cards),
            " Cards Completed\n  current round (1):   0 of   0\n  all rounds:   0 of 169 cards\n"
            " Correct Responses:\n    0 of   0 (  0.0%)");
  // The first, middle and last of the 169 facts.
  for (int k : {0, 84, 168}) EXPECT_EQ(ProgressCellText(r.player, k), "0/0\n0.0");
}

TEST(ProgressReportText, SpacedPracticeSaysItsFactsMasteredAndDueTodayInPlaceOfTheRounds) {
  Records r;
  FillThreeRounds(r);
  // 12 mastered and 5 due. The record itself has 57 mastered facts, so seeing 12 proves that the
  // figure comes from this struct, while the correct responses still come from the record.
  const SpacedReport spaced{12, 5};
  EXPECT_EQ(ProgressStatisticsText(r.player, r.cards, &spaced),
            " Spaced practice\n  facts mastered:  12 of 169\n  facts due today:   5\n"
            " Correct Responses:\n  120 of 180 ( 66.7%)");
}

TEST(ProgressReportText, ThirdRoundWithTwoThirdsRight) {
  Records r;
  FillThreeRounds(r);
  EXPECT_EQ(ProgressStatisticsText(r.player, r.cards),
            " Cards Completed\n  current round (3):   7 of  25\n  all rounds:  57 of 169 cards\n"
            " Correct Responses:\n  120 of 180 ( 66.7%)");
  EXPECT_EQ(ProgressCellText(r.player, 30), "1/2\n50.0");
  // Fact 5 already has 2 right answers, so a third asking makes 2 of 3, a share that has to be
  // rounded to 66.7.
  r.player.timesAsked[5] = 3;
  EXPECT_EQ(ProgressCellText(r.player, 5), "2/3\n66.7");
}

TEST(ProgressReportText, PrizeBoxesUpToTheCurrentRound) {
  Records r;
  FillThreeRounds(r);
  // Slot 4 belongs to reward id 304, chosen in round 1. Replacing the default text shows that the
  // box reads the settings, not a fixed list.
  std::strcpy(r.settings.rewardDescription[4], "a cookie with sprinkles");
  EXPECT_EQ(ProgressPrizeText(r.player, r.settings, 0), "\n Prize Selected Round 1:\n  a cookie with sprinkles");
  EXPECT_EQ(ProgressPrizeText(r.player, r.settings, 1),
            "\n Prize Selected Round 2:\n  " + RewardDescriptionText(r.settings, 11));
  EXPECT_EQ(ProgressPrizeText(r.player, r.settings, 2),
            "\n Prize Selected Round 3:\n  " + RewardDescriptionText(r.settings, 0));
  // Rounds after the current one have no text at all, which differs from the current round without
  // a reward, whose text has an empty last line.
  for (int i = 3; i < 7; ++i) EXPECT_FALSE(ProgressPrizeText(r.player, r.settings, i)) << i;
}

TEST(ProgressReportText, FirstRunShowsRoundOneWithoutAPrize) {
  Records r;  // no reward chosen yet: rewardId 0 is no reward
  EXPECT_EQ(ProgressPrizeText(r.player, r.settings, 0), "\n Prize Selected Round 1:\n  ");
  // Valid ids run from 300 to 311, so 312 must be treated like 0 and not be used to look up a
  // thirteenth description.
  r.player.rounds[0].rewardId = 312;  // just past the last reward
  EXPECT_EQ(ProgressPrizeText(r.player, r.settings, 0), "\n Prize Selected Round 1:\n  ");
  // The record is still in its first round, so the second box has no text.
  EXPECT_FALSE(ProgressPrizeText(r.player, r.settings, 1));
}

// Answers of four facts, oldest first: 3 x 4 quick twice, 2 x 3 right but mostly slow,
// 5 x 5 once, and 7 x 8 slow and wrong long ago but quick in its last three.
std::vector<AnswerRecord> SpeedLog() {
  // The order of the add calls matters, because a fact is judged on its latest three answers. The
  // times shown in the tests below match the median of those three: 3 x 4 has 2100, 1900 and 5000,
  // shown as 2.1 s; 2 x 3 has 4000, 5000 and 1000, shown as 4.0 s.
  std::vector<AnswerRecord> log;
  auto add = [&](int a, int b, bool right, int32_t ms) {
    AnswerRecord r;
    r.a = a;
    r.b = b;
    r.right = right;
    r.responseMs = ms;
    log.push_back(r);
  };
  // These two fall outside the last three answers of 7 x 8. If they counted, the fact could not
  // show 1.3 s, the middle of 1200, 1500 and 1300.
  add(7, 8, false, 9000);
  add(7, 8, false, 9000);
  add(3, 4, true, 2100);
  add(2, 3, true, 4000);
  add(3, 4, true, 1900);
  add(2, 3, true, 5000);
  // A wrong answer among the last three does not by itself cost fluency: the other two were right
  // within 3 s.
  add(3, 4, false, 5000);
  add(2, 3, true, 1000);
  // A single quick answer shows its time, 0.9 s, but is not enough to be called fluent.
  add(5, 5, true, 900);
  add(7, 8, true, 1200);
  add(7, 8, true, 1500);
  add(7, 8, true, 1300);
  return log;
}

// Mastery level 4 is mastered, 1 and 2 are learning, 0 is not introduced. The level decides and
// not the answer counts, so 5 x 5 is learning at 0/0. Factors go from 0 to 12, so 13 x 0 must give
// an empty text instead of another fact's figures.
TEST(ReportCells, TextsAndStatesOfBothViews) {
  Records r;
  r.player.mastery[CardIndex(3, 4)] = 4;
  r.player.timesAsked[CardIndex(3, 4)] = 6;
  r.player.timesCorrect[CardIndex(3, 4)] = 5;
  r.player.mastery[CardIndex(2, 3)] = 2;
  r.player.timesAsked[CardIndex(2, 3)] = 2;
  r.player.timesCorrect[CardIndex(2, 3)] = 1;
  r.player.mastery[CardIndex(5, 5)] = 1;  // introduced, not asked yet
  // One log judged with two limits: 2 x 3 has only one answer within 3 s, but all three within 5
  // s.
  const SpeedFacts at3 = JudgeSpeed(SpeedLog(), 3);
  const SpeedFacts at5 = JudgeSpeed(SpeedLog(), 5);
  struct Case {
    ReportView view;
    const SpeedFacts* speed;
    int a, b;
    const char* text;
    CellState state;
  };
  constexpr ReportView M = ReportView::Mastery, S = ReportView::Speed;
  const Case cases[] = {
      {M, &at3, 3, 4, "5/6\n83.3 \u2713", CellState::Mastered},
      {M, &at3, 2, 3, "1/2\n50.0 \u2192", CellState::Learning},
      {M, &at3, 5, 5, "0/0\n0.0 \u2192", CellState::Learning},
      {M, &at3, 12, 12, "0/0\n0.0 \u2013", CellState::NotIntroduced},
      {S, &at3, 3, 4, "2.1 s\nfluent", CellState::Fluent},
      {S, &at3, 2, 3, "4.0 s\nslow", CellState::RightButSlow},
      {S, &at5, 2, 3, "4.0 s\nfluent", CellState::Fluent},  // the threshold decides
      {S, &at3, 5, 5, "0.9 s\nnot yet", CellState::NotYet},  // one answer says too little
      {S, &at3, 7, 8, "1.3 s\nfluent", CellState::Fluent},   // only the last three count
      {S, &at3, 12, 12, "\u2013\nnot yet", CellState::NotYet},
      {S, &at3, 13, 0, "", CellState::NotYet},  // no such fact
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.view == S ? "speed " : "mastery ") << c.a << " x " << c.b);
    EXPECT_EQ(ReportCellText(c.view, r.player, *c.speed, c.a, c.b), c.text);
    EXPECT_EQ(ReportCellState(c.view, r.player, *c.speed, c.a, c.b), c.state);
  }
  // 3 x 4 and 7 x 8 at 3 s; the 5 s limit adds 2 x 3.
  EXPECT_EQ(FluentFactCount(at3), 2);
  EXPECT_EQ(FluentFactCount(at5), 3);
}

TEST(ProgressReportText, SpeedViewAddsFluentFactsTitleNotesAndLegend) {
  Records r;
  FillThreeRounds(r);
  const SpeedFacts speed = JudgeSpeed(SpeedLog(), 3);
  // Compared with the mastery text plus one line, so a change to the shared statistics needs no
  // edit here.
  EXPECT_EQ(ProgressSpeedStatisticsText(r.player, r.cards, speed),
            ProgressStatisticsText(r.player, r.cards) + "\n Fluent facts: 2 of 169");
  std::strcpy(r.player.playerName, "Ben");
  EXPECT_EQ(ProgressTitleText(r.player, ReportView::Speed), QStringLiteral("Speed report: Ben"));
  EXPECT_EQ(ProgressTitleText(r.player, ReportView::Mastery), QStringLiteral("Progress report: Ben"));
  // An empty log still carries its limit. Using 4 here and 7 below shows that the texts take it
  // from the judged facts and not from a constant.
  EXPECT_NE(ProgressSpeedNotesText(JudgeSpeed({}, 4)).find("right within 4 s"), std::string::npos);

  // Reduces legend entries to state and text pairs, which can be compared with == in one go, order
  // included.
  auto texts = [](const std::vector<LegendEntry>& legend) {
    std::vector<std::pair<CellState, std::string>> out;
    for (const LegendEntry& e : legend) out.emplace_back(e.state, e.text);
    return out;
  };
  using Entries = std::vector<std::pair<CellState, std::string>>;
  EXPECT_EQ(texts(ReportLegend(ReportView::Speed, JudgeSpeed({}, 7))),
            (Entries{{CellState::Fluent, "fluent = right within 7 s"},
                     {CellState::RightButSlow, "slow = right but slow"},
                     {CellState::NotYet, "not yet"}}));
  // The speed facts are passed but must leave no trace in the mastery legend.
  EXPECT_EQ(texts(ReportLegend(ReportView::Mastery, speed)),
            (Entries{{CellState::Mastered, "\u2713 mastered"},
                     {CellState::Learning, "\u2192 learning"},
                     {CellState::NotIntroduced, "\u2013 not introduced yet"}}));
}

// CIE L* of an sRGB colour, and the colour as an eye without one kind of cone sees it
// (the full-severity matrices of Machado, Oliveira and Fernandes, 2009, on linear RGB).
double Linear(double c) {
  // Takes a channel from 0 to 255 and gives 0 to 1. Dark values use the straight part of the sRGB
  // curve: 10 becomes 0.039, then about 0.003.
  c /= 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
// Expects linear values, since luminance is a weighted sum only before the sRGB curve is applied.
// White gives 116 * 1 - 16 = 100. The straight branch near black makes black come out as 0, where
// the cube root formula would give -16.
double Lightness(const std::array<double, 3>& linear) {
  const double y = 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
  return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389.0 / 27;
}
using Matrix = std::array<std::array<double, 3>, 3>;
// Undoes the sRGB curve first, then applies the matrix, then takes the lightness. The clamp is
// needed because some factors are negative: pure blue under deuteranopia gives a red of -0.228,
// which no screen can show.
double SeenLightness(QColor c, const Matrix& m) {
  const std::array<double, 3> in{Linear(c.red()), Linear(c.green()), Linear(c.blue())};
  std::array<double, 3> out{};
  for (int i = 0; i < 3; ++i)
    out[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
  return Lightness(out);
}

TEST(ReportCells, EachViewsStatesDifferInLightnessAlsoWithoutOneKindOfCone) {
  // The identity matrix stands for typical sight, so one loop serves all four eyes. Each row of
  // the others adds up to about 1, so greys pass through unchanged.
  const std::pair<const char*, Matrix> eyes[] = {
      {"typical", Matrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
      {"deuteranopia", Matrix{{{0.367322, 0.860646, -0.227968},
                               {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}}},
      {"protanopia", Matrix{{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}}},
      {"tritanopia", Matrix{{{1.255528, -0.076749, -0.178779},
                             {-0.078411, 0.930809, 0.147602},
                             {0.004733, 0.691367, 0.303900}}}},
  };
  // Only states that share a view are compared, as those are the ones seen side by side; colours
  // may be alike across views.
  const std::array<CellState, 3> views[] = {
      {CellState::NotIntroduced, CellState::Learning, CellState::Mastered},
      {CellState::NotYet, CellState::RightButSlow, CellState::Fluent}};
  for (const auto& [eye, matrix] : eyes) {
    for (const auto& states : views) {
      for (int i = 0; i < 3; ++i) {
        for (int j = i + 1; j < 3; ++j) {
          const double li = SeenLightness(CellStateColour(states[i]), matrix);
          const double lj = SeenLightness(CellStateColour(states[j]), matrix);
          // At least 15 of the 100 lightness steps must separate each pair, so that the states can
          // be told apart without hue. A new colour has to pass for all four eyes.
          EXPECT_GE(std::abs(li - lj), 15.0)
              << eye << ": " << CellStateName(states[i]) << " L* " << li << ", "
              << CellStateName(states[j]) << " L* " << lj;
        }
      }
    }
  }
}

QImage Paint(const Records& r, int W, int H, const SpeedFacts* speed = nullptr) {
  QImage image(W, H, QImage::Format_RGB32);
  // A new QImage has undefined content, so it is filled first. Tests also read this grey as
  // "nothing painted here".
  image.fill(QColor(192, 192, 192));
  QPainter p(&image);
  PaintProgressReport(p, W, H, r.player, r.settings, r.cards, speed);
  return image;
}

TEST(ProgressReportPainting, CellsAreColouredByMastery) {
  Records r;
  r.player.mastery[CardIndex(3, 4)] = 4;
  r.player.mastery[CardIndex(5, 6)] = 2;
  r.player.mastery[CardIndex(7, 8)] = 1;
  const QImage image = Paint(r, 800, 600);
  // Levels 2 and 1 share the white of learning, level 4 is green, and untouched facts are grey.
  struct Case { int a, b; QRgb fill; };
  for (const Case c : {Case{3, 4, qRgb(80, 160, 80)}, Case{5, 6, qRgb(255, 255, 255)},
                       Case{7, 8, qRgb(255, 255, 255)}, Case{0, 0, qRgb(192, 192, 192)},
                       Case{12, 12, qRgb(192, 192, 192)}}) {
    const Rect cell = ProgressCellRect(800, 600, c.a, c.b);
    // The bottom right corner inside the outline holds no text.
    EXPECT_EQ(image.pixel(cell.right - 3, cell.bottom - 3), c.fill) << c.a << " x " << c.b;
    // The grey of a fact not introduced equals the background, so only the outline proves that
    // such a cell was drawn.
    EXPECT_EQ(image.pixel(cell.left, cell.top), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(cell.right - 1, cell.bottom - 1), qRgb(0, 0, 0));
  }
  const Rect legend = ProgressLegendRect(800, 600);  // mastered first
  EXPECT_EQ(image.pixel(legend.left + 5, legend.top + 5), qRgb(80, 160, 80));
}

TEST(ProgressReportPainting, SpeedCellsAndTheLegendsSwatchesAreColouredByState) {
  Records r;
  const SpeedFacts speed = JudgeSpeed(SpeedLog(), 3);
  const QImage image = Paint(r, 800, 600, &speed);
  const Rect fluent = ProgressCellRect(800, 600, 3, 4);
  const Rect slow = ProgressCellRect(800, 600, 2, 3);
  const Rect none = ProgressCellRect(800, 600, 12, 12);
  // Compared with CellStateColour instead of literal values: what matters here is that cells and
  // swatches use the colour of the state, whichever it is.
  EXPECT_EQ(image.pixel(fluent.right - 3, fluent.bottom - 3), CellStateColour(CellState::Fluent).rgb());
  EXPECT_EQ(image.pixel(slow.right - 3, slow.bottom - 3),
            CellStateColour(CellState::RightButSlow).rgb());
  EXPECT_EQ(image.pixel(none.right - 3, none.bottom - 3), CellStateColour(CellState::NotYet).rgb());
  // The legend's first swatch is fluent's, outlined, at the legend's left; no prize boxes.
  const Rect legend = ProgressLegendRect(800, 600);
  EXPECT_EQ(image.pixel(legend.left, legend.top), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(legend.left + 5, legend.top + 5), CellStateColour(CellState::Fluent).rgb());
  const Rect lastPrize = ProgressPrizeBoxRect(800, 600, 6);
  // The notes box ends at 270, far above this point at 554, so plain grey here means that the
  // prize boxes were left out.
  EXPECT_EQ(image.pixel(lastPrize.left, lastPrize.bottom - 1), qRgb(192, 192, 192));
  const Rect notes = ProgressSpeedNotesRect(800, 600);
  EXPECT_EQ(image.pixel(notes.left, notes.bottom - 1), qRgb(0, 0, 0));
}

TEST(ProgressReportPainting, BoxesHaveOutlinesInsideTheirRectangles) {
  Records r;
  const QImage image = Paint(r, 800, 600);
  // Steps outwards across the lower right corner: white inside, black on the last pixel that
  // belongs to the box, background grey on the first one past it.
  for (const Rect box : {ProgressTitleRect(800, 600), ProgressStatisticsRect(800, 600)}) {
    EXPECT_EQ(image.pixel(box.left, box.top), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(box.right - 1, box.bottom - 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(box.right - 2, box.bottom - 2), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(box.right, box.bottom), qRgb(192, 192, 192));
  }
  // The last box is used because the others touch their neighbour below. It is painted white
  // although the record is only in round 1 and has no text for it.
  const Rect last = ProgressPrizeBoxRect(800, 600, 6);
  EXPECT_EQ(image.pixel(last.right - 2, last.bottom - 2), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(last.left + 5, last.bottom), qRgb(192, 192, 192));
  // The statistics text is black inside the white box.
  const Rect stats = ProgressStatisticsRect(800, 600);
  bool black = false;
  // Starts and ends one pixel inside, since the black outline would otherwise satisfy the search.
  // The limit of 64 also accepts dark grey from smoothed letters.
  for (int y = stats.top + 1; y < stats.bottom - 1 && !black; ++y)
    for (int x = stats.left + 1; x < stats.right - 1 && !black; ++x)
      black = qGray(image.pixel(x, y)) < 64;
  EXPECT_TRUE(black);
}

// The page objects of a PDF file: "/Type /Page" but not "/Type /Pages".
int PdfPageCount(const std::string& pdf) {
  int pages = 0;
  // The shorter name is also the beginning of "/Type /Pages", the page tree node, so 12 characters
  // are compared to drop those matches. Only this spelling, with one space, is counted.
  for (size_t at = pdf.find("/Type /Page"); at != std::string::npos;
       at = pdf.find("/Type /Page", at + 1))
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  return pages;
}

// A fixed day, handed to the printing function, so the date expected on the page does not depend
// on when the test runs.
const QDate PrintedOn(2027, 1, 3);

// Prints the report of a 1024x768 screen as a landscape PDF at `file`, on PrintedOn.
bool PrintToPdf(const std::string& file, const Records& r, const SpeedFacts* speed = nullptr) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file));
  // Set before printing starts, because the page layout decides the area the report is fitted to.
  printer.setPageOrientation(QPageLayout::Landscape);
  return PrintProgressReport(printer, 1024, 768, r.player, r.settings, r.cards, speed, nullptr,
                             PrintedOn);
}

// The text `pdftotext` finds in a PDF file, its white space folded; empty when it did not finish.
QString PdfText(const QString& pdftotext, const std::string& file) {
  QProcess tool;
  // The "-" sends the text to standard output, so no second file is needed.
  tool.start(pdftotext, {QString::fromStdString(file), QStringLiteral("-")});
  if (!tool.waitForFinished(20000)) return {};
  // Folding the white space turns the padded "7 of  25" into "7 of 25", and line breaks into
  // spaces, which is why expected texts have single spaces.
  return QString::fromUtf8(tool.readAllStandardOutput()).simplified();
}

TEST(ProgressReportPrinting, OneLandscapePageWithTheGridAndTheStatistics) {
  qbtest::TempDir dir;
  const std::string file = dir.file("report.pdf");
  Records r;
  FillThreeRounds(r);
  std::strcpy(r.settings.rewardDescription[4], "a cookie with sprinkles");
  ASSERT_TRUE(PrintToPdf(file, r));

  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // Searching backwards from position 0 can only match at the very start, which makes this a
  // prefix test.
  ASSERT_EQ(bytes.str().rfind("%PDF", 0), 0u);
  EXPECT_EQ(PdfPageCount(bytes.str()), 1);

  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  // The file checks above need no tool and have already run by now; only what follows is skipped.
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QString text = PdfText(pdftotext, file);
  ASSERT_FALSE(text.isEmpty());
  // The cell texts cover the three kinds of fact in the record: 2/2 for the first 30, 1/2 up to
  // fact 89, and 0/0 for the rest.
  for (const char* expected : {"Progress report", "Cards Completed", "current round (3): 7 of 25",
                               "all rounds: 57 of 169 cards", "120 of 180 ( 66.7%)",
                               "Prize Selected Round 1:", "a cookie with sprinkles", "2/2",
                               "100.0", "1/2", "50.0", "0/0", "12"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
  // The day it was printed on, as the user's language writes it.
  EXPECT_TRUE(text.contains(QStringLiteral("January 3, 2027")) ||
              text.contains(QStringLiteral("3 January 2027")))
      << text.toStdString();

  QProcess info;
  info.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {QString::fromStdString(file)});
  ASSERT_TRUE(info.waitForFinished(20000));
  const QString facts = QString::fromUtf8(info.readAllStandardOutput());
  // The word boundary keeps a count such as 10 or 12 from passing as 1.
  EXPECT_TRUE(facts.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))));
  // Captures width and height as numbers; comparing them proves the orientation without fixing a
  // paper size.
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(facts);
  ASSERT_TRUE(size.hasMatch());
  EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());  // landscape
}

TEST(ProgressReportPrinting, TheSpeedViewPrintsAsShown) {
  qbtest::TempDir dir;
  const std::string file = dir.file("speed.pdf");
  Records r;
  // Gives the record chosen rewards, which the mastery printout would list; without them the
  // missing prize text checked at the end would prove nothing.
  FillThreeRounds(r);
  const SpeedFacts speed = JudgeSpeed(SpeedLog(), 3);
  ASSERT_TRUE(PrintToPdf(file, r, &speed));

  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QString text = PdfText(pdftotext, file);
  ASSERT_FALSE(text.isEmpty());
  for (const char* expected : {"Speed report: ", "Fluent facts: 2 of 169", "2.1 s", "fluent",
                               "4.0 s", "slow", "not yet", "fluent = right within 3 s"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  EXPECT_FALSE(text.contains(QStringLiteral("Prize Selected")));
}

}  // namespace
}  // namespace qb
