// Pixels of the face painter, the lined text styles, transparent stretching and the puzzle pieces.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/RoundFlow.h"
#include "platform/Drawing.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/Resources.h"
#include "tests/support/Pixels.h"
#include "ui/CommandButtons.h"
#include "ui/LinedText.h"
#include "ui/MainPainter.h"

namespace {

using namespace qb;

// The tests compare these colours exactly. kBlue is what the writing lines are searched by, kGrey
// the ruled card's lines, and kPaper stands for a window background nobody has painted on.
const QRgb kBlue = qRgb(64, 64, 255);
const QRgb kGrey = qRgb(196, 196, 196);
const QRgb kPaper = qRgb(192, 192, 192);

// RGB32 pixels read back opaque, as qRgb builds them, so pixel() can be compared with a qRgb value
// directly. With the default fill, a pixel that is no longer kPaper has been painted.
QImage Surface(int w, int h, QRgb fill = kPaper) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

// Rows where at least `minimum` pixels have the colour.
std::vector<int> RowsWith(const QImage& image, QRgb colour, int minimum) {
  // Counts pixels wherever they stand in the row, not runs. The minimum is therefore what tells a
  // solid line from a dotted one, which has about half as many pixels. Rows come out from top to
  // bottom, so index 0 is the upper line.
  std::vector<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    int n = 0;
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    if (n >= minimum) rows.push_back(y);
  }
  return rows;
}

// First and last column of the colour in a row, or {-1, -1}.
std::pair<int, int> Span(const QImage& image, int row, QRgb colour) {
  // Both columns are inclusive. Gaps between them go unnoticed, so a dotted line yields the start
  // of its first dot and the end of its last.
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixel(x, row) != colour) continue;
    if (first < 0) first = x;
    last = x;
  }
  return {first, last};
}

// Bounding box of black-ish (text) pixels.
QRect InkBox(const QImage& image) {
  // The box starts inside out, and r stays -1 when no pixel is dark enough, which gives the null
  // QRect. The limit of 60 leaves out the writing lines, since kBlue has a grey value of 93. A
  // black frame does count, so callers that want only the text must crop it away.
  int l = image.width(), t = image.height(), r = -1, b = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 60) {
        l = std::min(l, x); r = std::max(r, x); t = std::min(t, y); b = std::max(b, y);
      }
  return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

// The box of the pixels where two pictures differ.
QRect DiffBox(const QImage& a, const QImage& b) {
  // Uniting with a null rectangle gives the other one, so the first differing pixel starts the box
  // and equal pictures leave it null. The loops follow a's size, so b must be at least as large.
  QRect box;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

// An answer face's key number: in the top-left corner, readable, and clear of the answer's
// glyphs (the dark pixels inside the face's black frame) on the screens children have.
// The writing lines may run under the cap.
TEST(KeyNumber, SitsInTheTopLeftCornerClearOfTheAnswer) {
  const LinedTextPens pens = MakeLinedTextPens();
  for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080), QSize(768, 1024)}) {
    for (const char* answer : {"144", "100", "121", "0"}) {
      SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()) +
                   " " + answer);
      for (int button = 0; button < 4; ++button) {
        const Rect r = CommandButtonRect(button, screen.width(), screen.height());
        // The face gets the size the button has on this screen, so the limits below are checked at
        // real proportions.
        QImage plain = Surface(r.width(), r.height());
        PaintButtonFace(plain, QString::fromLatin1(answer), FaceGreen, pens);
        // Both pictures share the same painted face, so whatever differs after PaintKeyNumber is
        // the cap alone, and DiffBox finds it without knowing its place.
        QImage keyed = plain;
        PaintKeyNumber(keyed, button + 1, QString::fromLatin1(answer));
        const QRect cap = DiffBox(plain, keyed);
        ASSERT_FALSE(cap.isNull());
        EXPECT_GE(cap.height(), 10);
        // The cap must end within the left quarter and the top third of the face, whatever the
        // answer's length.
        EXPECT_LT(cap.right(), r.width() / 4);
        EXPECT_LT(cap.bottom(), r.height() / 3);
        QRect glyphs;
        // Starting at 1 and stopping one short skips the black frame, which would otherwise
        // stretch the box over the whole face. The brightest channel decides: black text is below
        // 160, while kBlue has 255 and stays out.
        for (int y = 1; y < plain.height() - 1; ++y)
          for (int x = 1; x < plain.width() - 1; ++x)
            if (const QRgb c = plain.pixel(x, y); std::max({qRed(c), qGreen(c), qBlue(c)}) < 160)
              glyphs |= QRect(x, y, 1, 1);  // the black text, not the blue lines
        ASSERT_FALSE(glyphs.isNull());
        // Growing the cap by 2 on every side demands a visible gap, not just the absence of
        // overlap.
        EXPECT_FALSE(cap.adjusted(-2, -2, 2, 2).intersects(glyphs))
            << "cap " << cap.x() << "," << cap.y() << " " << cap.width() << "x" << cap.height()
            << ", answer from x " << glyphs.x();
      }
    }
  }
}

TEST(LinedText, WholeFactAcrossA1024x768Screen) {
  QImage screen = Surface(1024, 768);
  {
    // The inner scope ends the painter before the pixels are read.
    QPainter painter(&screen);
    DrawLinedText(painter, QStringLiteral("6 x 7 = 42"), {0, 0, 1024, 768}, 5, StyleWritingLines,
                  Qt::white, MakeLinedTextPens());
  }
  // 153 is 768 / 5 rounded down, 5 being the number passed to DrawLinedText. The expected rows
  // come from this font's own metrics, so they follow whatever font the machine substitutes.
  const QFont font = CreateGameFont(QStringLiteral("Times New Roman"), 153);
  const TextMetrics tm = MetricsOf(font);
  EXPECT_NEAR(tm.height, 153, 1);
  // The line of text is centred by its full height: at a height of 153 it starts at (768 - 153) /
  // 2 = 307.
  const int top = (768 - tm.height) / 2;
  const int base = top + tm.ascent;
  const std::vector<int> solid = RowsWith(screen, kBlue, 400);
  // Stops the test here if a line is missing, because solid[0] and solid[1] are read next.
  ASSERT_EQ(solid.size(), 2u);
  EXPECT_EQ(solid[0], top + tm.internalLeading + tm.externalLeading);
  EXPECT_EQ(solid[1], base);
  // The margin is 1024 / 10 = 102 at either side. The right end, 1024 - 102 = 922, is itself
  // excluded, so the last blue column is 921.
  for (int row : solid) EXPECT_EQ(Span(screen, row, kBlue), std::make_pair(102, 921));
  // The dotted middle line: three on, three off, from the left end.
  const int middle = (top + base) / 2 + tm.externalLeading;
  EXPECT_EQ(screen.pixel(102, middle), kBlue);
  EXPECT_EQ(screen.pixel(104, middle), kBlue);
  EXPECT_NE(screen.pixel(105, middle), kBlue);
  EXPECT_EQ(screen.pixel(108, middle), kBlue);
  // Dots start every 6 pixels from 102, and 102 + 6 * 136 = 918 starts the last one. Column 921
  // falls in the gap after it, hence one less than the solid lines.
  EXPECT_EQ(Span(screen, middle, kBlue), std::make_pair(102, 920));  // last dot: 918..920
  // The text is centred and stands between the top line and a bit below the base line.
  const QRect ink = InkBox(screen);
  ASSERT_FALSE(ink.isNull());
  const int textWidth = TextWidth(font, QStringLiteral("6 x 7 = 42"));
  // The ink of the first and last glyph need not fill the measured text width, so the ends get
  // some tolerance.
  EXPECT_NEAR(ink.left(), (1024 - textWidth) / 2, 12);
  EXPECT_NEAR(ink.right(), (1024 + textWidth) / 2, 12);
  EXPECT_GE(ink.top(), top);
  EXPECT_LE(ink.bottom(), base + 2);
}

TEST(LinedText, EmptyTextStillGetsItsThreeLines) {
  QImage screen = Surface(400, 300);
  {
    QPainter painter(&screen);
    DrawLinedText(painter, QString(), {0, 0, 400, 300}, 5, StyleWritingLines, Qt::white,
                  MakeLinedTextPens());
  }
  // At width 400 the lines run from 40 to 359. A solid one has 320 blue pixels, and one of three
  // on, three off has 161. The minimum of 300 thus finds the two solid lines, and 100 finds the
  // dotted one as well.
  EXPECT_EQ(RowsWith(screen, kBlue, 300).size(), 2u);
  EXPECT_EQ(RowsWith(screen, kBlue, 100).size(), 3u);
  EXPECT_TRUE(InkBox(screen).isNull());
}

TEST(LinedText, RuledCardLinesAndFrame) {
  QImage card = Surface(341, 192);
  {
    QPainter painter(&card);
    DrawLinedText(painter, QStringLiteral("2 x 2 = 4"), {0, 0, 341, 192}, 3, StyleRuledBox,
                  Qt::white, MakeLinedTextPens());
  }
  std::vector<int> expected;
  // The rows are 24, 43, 62 and so on in steps of 19. The ninth is 24 + 8 * 19 = 176, and the
  // next, 195, would fall below the card.
  for (int y = 24; y < 192; y += 19) expected.push_back(y);
  EXPECT_EQ(expected.back(), 176);
  std::vector<int> ruled;
  // Only the two end columns of the lines are read, so the text in the middle cannot hide a row.
  for (int y = 0; y < 192; ++y)
    if (card.pixel(2, y) == kGrey && card.pixel(338, y) == kGrey) ruled.push_back(y);
  EXPECT_EQ(ruled, expected);
  // The ruled lines stop one pixel short of the frame: column 0 is black, 1 is white, and the grey
  // runs from 2 to 338. Column 339 is white again before the frame at 340.
  EXPECT_EQ(card.pixel(1, 24), qRgb(255, 255, 255));
  EXPECT_EQ(card.pixel(339, 24), qRgb(255, 255, 255));
  // Black frame on the outermost pixels, white inside.
  for (QPoint p : {QPoint(0, 0), QPoint(340, 0), QPoint(0, 191), QPoint(340, 191), QPoint(170, 0)})
    EXPECT_EQ(card.pixel(p), qRgb(0, 0, 0));
  EXPECT_EQ(card.pixel(5, 5), qRgb(255, 255, 255));
}

TEST(TransparentStretch, AllKeyLeavesTheDestinationAndNoKeyCoversIt) {
  QImage background = Surface(60, 40);
  // A slanting streak of changing colours makes the background uneven, so a destination that was
  // shifted or resampled would not compare equal.
  for (int x = 0; x < 60; ++x) background.setPixel(x, x % 40, qRgb(x * 4, 10, 200));
  // Stretching 7 by 5 to 50 by 30 is no whole factor across, so source pixels do not map to equal
  // blocks.
  QImage allKey(7, 5, QImage::Format_RGB32);
  allKey.fill(qRgb(255, 255, 255));
  QImage noKey(7, 5, QImage::Format_RGB32);
  noKey.fill(qRgb(10, 120, 30));

  QImage keep = background;
  {
    QPainter painter(&keep);
    TransparentStretchBlt(painter, 5, 5, 50, 30, allKey, qRgb(255, 255, 255));
  }
  // Compares the whole picture, so pixels outside the target rectangle must be untouched too.
  EXPECT_EQ(keep, background);

  QImage covered = background;
  {
    QPainter painter(&covered);
    TransparentStretchBlt(painter, 5, 5, 50, 30, noKey, qRgb(255, 255, 255));
  }
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      // The target is half open: columns 5 to 54 and rows 5 to 34. With a single source colour,
      // the outermost rows and columns must be as pure as the middle, with no blending into the
      // key or the background.
      const bool inside = x >= 5 && x < 55 && y >= 5 && y < 35;
      ASSERT_EQ(covered.pixel(x, y), inside ? qRgb(10, 120, 30) : background.pixel(x, y))
          << x << "," << y;
    }
}

TEST(TransparentStretch, MixedPictureKeepsBackgroundOnlyUnderKeyPixels) {
  // Stretched to 20 by 10, each source pixel covers ten columns. Column 4 lies under the key pixel
  // and column 15 under the blue one, both well away from the seam at 10.
  QImage picture(2, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(255, 255, 255));
  picture.setPixel(1, 0, qRgb(0, 0, 255));
  QImage dest = Surface(20, 10, qRgb(9, 9, 9));
  {
    QPainter painter(&dest);
    TransparentStretchBlt(painter, 0, 0, 20, 10, picture, qRgb(255, 255, 255));
  }
  EXPECT_EQ(dest.pixel(4, 5), qRgb(9, 9, 9));
  EXPECT_EQ(dest.pixel(15, 5), qRgb(0, 0, 255));
}

TEST(ButtonFace, EachRoleHasItsColour) {
  // Answer and Blink share one colour, so a test that reads pixels cannot tell these two roles
  // apart.
  const std::pair<FaceRole, QRgb> cases[] = {
      {FaceRole::Plain, qRgb(184, 184, 184)},      {FaceRole::Question, qRgb(184, 184, 255)},
      {FaceRole::Answer, qRgb(184, 255, 184)},     {FaceRole::RightAnswer, qRgb(0, 255, 0)},
      {FaceRole::Blink, qRgb(184, 255, 184)},
  };
  for (const auto& [role, colour] : cases)
    EXPECT_EQ(FaceColour(role).rgb(), colour) << static_cast<int>(role);
}

TEST(ButtonFace, TextOnWritingLinesInAFramedBox) {
  // A QImage made this way holds undefined pixels until painted, so PaintButtonFace has to cover
  // the whole face itself.
  QImage face(352, 156, QImage::Format_RGB32);
  PaintButtonFace(face, QStringLiteral("42"), FaceColour(FaceRole::Answer), MakeLinedTextPens());
  const QRgb green = qRgb(184, 255, 184);
  EXPECT_EQ(face.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(face.pixel(351, 155), qRgb(0, 0, 0));
  EXPECT_EQ(face.pixel(1, 1), green);
  // On a button the text is half the face's height, 156 / 2 = 78.
  const QFont font = CreateGameFont(QStringLiteral("Times New Roman"), 78);
  const TextMetrics tm = MetricsOf(font);
  const int top = (156 - tm.height) / 2;
  // A solid line has 282 blue pixels here and a dotted one about 141, so 200 keeps the dotted line
  // out.
  const std::vector<int> solid = RowsWith(face, kBlue, 200);
  ASSERT_EQ(solid.size(), 2u);
  EXPECT_EQ(solid[0], top + tm.internalLeading + tm.externalLeading);
  EXPECT_EQ(solid[1], top + tm.ascent);
  // Lines from W / 10 to W - W / 10, the end pixel excluded.
  EXPECT_EQ(Span(face, solid[0], kBlue), std::make_pair(35, 316));
  // Cropping 2 pixels all round removes the black frame, which InkBox would take for text. The
  // crop shifts the columns, so 2 is added back before comparing with the middle, 352 / 2 = 176.
  const QRect ink = InkBox(face.copy(2, 2, 348, 152));
  ASSERT_FALSE(ink.isNull());
  EXPECT_NEAR(ink.center().x() + 2, 176, 6);
}

TEST(ButtonFace, EmptyTextIsAPlainFramedBox) {
  QImage face(100, 60, QImage::Format_RGB32);
  PaintButtonFace(face, QString(), FaceColour(FaceRole::Plain), MakeLinedTextPens());
  // Checking every pixel also shows that an empty face gets no writing lines, whereas
  // DrawLinedText called directly with StyleWritingLines draws them for empty text.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 100; ++x) {
      const bool edge = x == 0 || y == 0 || x == 99 || y == 59;
      ASSERT_EQ(face.pixel(x, y), edge ? qRgb(0, 0, 0) : qRgb(184, 184, 184)) << x << "," << y;
    }
}

TEST(ButtonFace, AtTwoDevicePixelsPerPixelItIsLaidOutAlikeAndDrawnSharp) {
  QImage plain(352, 156, QImage::Format_RGB32);
  PaintButtonFace(plain, QStringLiteral("42"), FaceColour(FaceRole::Answer), MakeLinedTextPens());
  QImage face = MakeScaledImage(QSize(352, 156), 2);
  // QImage::size() counts device pixels, while LogicalSize gives back the size the face is laid
  // out in.
  ASSERT_EQ(face.size(), QSize(704, 312));
  EXPECT_EQ(LogicalSize(face), QSize(352, 156));
  PaintButtonFace(face, QStringLiteral("42"), FaceColour(FaceRole::Answer), MakeLinedTextPens());
  const QRgb green = qRgb(184, 255, 184);
  // The 1-pixel frame is two device pixels, crisp: black, black, then the face's colour.
  for (int x : {100, 600}) {
    EXPECT_EQ(face.pixel(x, 0), qRgb(0, 0, 0));
    EXPECT_EQ(face.pixel(x, 1), qRgb(0, 0, 0));
    EXPECT_EQ(face.pixel(x, 2), green);
    EXPECT_EQ(face.pixel(x, 311), qRgb(0, 0, 0));
    EXPECT_EQ(face.pixel(x, 310), qRgb(0, 0, 0));
    EXPECT_EQ(face.pixel(x, 309), green);
  }
  // The writing lines lie where they lie at scale 1, each two device pixels thick.
  std::vector<int> doubled;
  // Row r at scale 1 becomes rows 2r and 2r + 1. The minimum doubles along with the width, from
  // 200 to 400, so the dotted line stays out of both lists.
  for (int row : RowsWith(plain, kBlue, 200)) doubled.insert(doubled.end(), {2 * row, 2 * row + 1});
  ASSERT_EQ(doubled.size(), 4u);
  EXPECT_EQ(RowsWith(face, kBlue, 400), doubled);
  // The text is drawn at the device pixels, not the scale-1 face stretched.
  const QRect ink = InkBox(plain.copy(2, 2, 348, 152)).translated(2, 2);
  ASSERT_FALSE(ink.isNull());
  // Doubling the corner and the size, not the inclusive far corner, makes the box start on even
  // device pixels. A face enlarged pixel by pixel would show 2 by 2 blocks of a single colour
  // there.
  const QRect inkTwice(ink.topLeft() * 2, ink.size() * 2);
  EXPECT_NEAR(InkBox(face).center().x(), inkTwice.center().x(), 4);
  EXPECT_GT(qbtest::MixedBlocks(face.copy(inkTwice)), ink.width());
}

// A player, settings and card table from which a test paints the whole board off screen. Tests
// change player first, then call Paint, and compare the picture with the rectangles that the
// layout functions return.
class BoardPaint : public ::testing::Test {
 protected:
  BoardPaint() {
    ResetPlayerRecord(player);
    SetDefaults(settings);
    BuildCardTable(cards, tips);
    // The same picture number the tests try with LoadBitmap(304) before they start, so they are
    // skipped when the board would have nothing to show.
    player.rounds[0].rewardId = 304;
  }
  // Paints a 1024 by 768 board on a kPaper surface. A currentCard that is not among the round's
  // facts, such as 99 when they are 0 to 24, leaves the board without a current piece.
  QImage Paint(int32_t currentCard, bool pulseOn, bool review = false) {
    RoundState round;
    round.currentCard = currentCard;
    round.isReview = review;
    round.pulseOn = pulseOn;
    QImage screen = Surface(1024, 768);
    QPainter painter(&screen);
    PaintMain(painter, Board(round));
    return screen;
  }
  // The 220 grey brush is what fills the current piece while the pulse is off, so tests look for
  // that very colour.
  BoardState Board(const RoundState& round) const {
    return BoardState{player, settings, cards, round, 1024, 768, QBrush(QColor(220, 220, 220)),
                      MakeLinedTextPens()};
  }
  // Pixels of the panel that are not the window's background.
  int Painted(const QImage& screen, Rect r) {
    // The right and bottom edges of r are excluded. A picture pixel that happened to equal kPaper
    // would not be counted, so the exact totals below depend on the reward picture having none in
    // the places checked.
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += screen.pixel(x, y) != kPaper;
    return n;
  }
  PlayerRecord player{};
  SettingsRecord settings{};
  CardTable cards;
  TipTable tips;
};

TEST_F(BoardPaint, PiecesGrowWithMasteryAndTheCurrentOnePulses) {
  if (LoadBitmap(304).isNull()) GTEST_SKIP() << "reward pictures not built in";
  const Rect panel = RewardPanelRect(1024);
  // No facts yet: the whole picture.
  EXPECT_EQ(Painted(Paint(0, false), panel), panel.width() * panel.height());

  RoundBlock& round = player.rounds[0];
  round.factCount = 25;
  // Fact i sits at piece i, so mastery[i] directly controls what piece i shows.
  for (int i = 0; i < 25; ++i) round.facts[i] = i;
  // Card 99 is not in the round, so no piece is drawn as the current one, and the untouched
  // mastery levels hide all the others.
  const QImage hidden = Paint(99, false);
  EXPECT_EQ(Painted(hidden, panel), 0);

  player.mastery[0] = 4;   // whole piece
  player.mastery[1] = 3;   // half
  player.mastery[2] = 2;   // a quarter
  player.mastery[3] = 1;   // still hidden
  const QImage grown = Paint(99, false);
  EXPECT_EQ(Painted(grown, PieceRect(panel, 3)), 0);
  // Level 4 means no shrinking, level 3 one step and level 2 two. A piece 32 pixels wide goes to
  // 16 and then to 8.
  const Rect half = ShrinkByQuarters(PieceRect(panel, 1), 1);
  const Rect quarter = ShrinkByQuarters(PieceRect(panel, 2), 2);
  // Copied pieces include their right and bottom edges, hence the + 1: a 16 pixel square paints 17
  // by 17 = 289 pixels.
  EXPECT_EQ(Painted(grown, Rect{half.left, half.top, half.right + 1, half.bottom + 1}),
            (half.width() + 1) * (half.height() + 1));
  // Counting over the whole piece, not just the small square, also proves that nothing around the
  // square is painted.
  EXPECT_EQ(Painted(grown, PieceRect(panel, 2)), (quarter.width() + 1) * (quarter.height() + 1));

  // The current card (level 1) shows its piece at a quarter, light grey when the pulse is off,
  // framed in black either way.
  const Rect q = ShrinkByQuarters(PieceRect(panel, 3), 2);
  const QImage off = Paint(3, false);
  EXPECT_EQ(off.pixel(q.left + 2, q.top + 2), qRgb(220, 220, 220));
  EXPECT_EQ(off.pixel(q.left, q.top), qRgb(0, 0, 0));
  EXPECT_EQ(off.pixel(q.right - 1, q.bottom - 1), qRgb(0, 0, 0));
  // The framed square ends before q.right and q.bottom, unlike a copied piece, which covers them
  // too.
  EXPECT_EQ(off.pixel(q.right, q.bottom), kPaper);
  const QImage on = Paint(3, true);
  EXPECT_NE(on.pixel(q.left + 2, q.top + 2), qRgb(220, 220, 220));
  EXPECT_EQ(on.pixel(q.left, q.top), qRgb(0, 0, 0));
}

TEST_F(BoardPaint, CurrentCardAtLevelThreePulsesItsWholePiece) {
  if (LoadBitmap(304).isNull()) GTEST_SKIP() << "reward pictures not built in";
  RoundBlock& round = player.rounds[0];
  round.factCount = 25;
  for (int i = 0; i < 25; ++i) round.facts[i] = i;
  player.mastery[6] = 3;
  // Level 3 shows half a piece otherwise, but the current card's piece is drawn here without
  // shrinking.
  const Rect p = PieceRect(RewardPanelRect(1024), 6);
  const QImage on = Paint(6, true);
  // Leaves out the one-pixel black frame on each side, so the count is about the picture inside
  // it.
  EXPECT_EQ(Painted(on, Rect{p.left + 1, p.top + 1, p.right - 1, p.bottom - 1}),
            (p.width() - 2) * (p.height() - 2));
  const QImage off = Paint(6, false);
  EXPECT_EQ(off.pixel(p.left + 1, p.top + 1), qRgb(220, 220, 220));
  EXPECT_EQ(off.pixel(p.right - 2, p.bottom - 2), qRgb(220, 220, 220));
  for (QPoint corner : {QPoint(p.left, p.top), QPoint(p.right - 1, p.bottom - 1)})
    EXPECT_EQ(off.pixel(corner), qRgb(0, 0, 0));
}

TEST_F(BoardPaint, ReviewCardDoesNotPulseAndTheBannerLiesOverThePanel) {
  const QImage banner = LoadBitmap(350);
  if (LoadBitmap(304).isNull() || banner.isNull()) GTEST_SKIP() << "pictures not built in";
  RoundBlock& round = player.rounds[0];
  round.factCount = 25;
  for (int i = 0; i < 25; ++i) round.facts[i] = i;
  player.mastery[0] = 0;
  const Rect panel = RewardPanelRect(1024);
  const QImage review = Paint(0, false, true);
  // A review card must paint the same board whether the pulse is on or off, or it would blink.
  EXPECT_EQ(review, Paint(0, true, true));
  // Even at level 0 the review card's piece is copied, at a sixteenth of its size, unframed.
  const Rect q = ShrinkByQuarters(PieceRect(panel, 0), 4);
  EXPECT_EQ(Painted(review, PieceRect(panel, 0)), (q.width() + 1) * (q.height() + 1));
  EXPECT_NE(review.pixel(q.left, q.top), qRgb(0, 0, 0));
  EXPECT_NE(review.pixel(q.left, q.top), qRgb(220, 220, 220));
  // The banner, whole and rendered at the size it is drawn, over the middle of the panel.
  const QRect b = ToQRect(ReviewBannerRect(panel));
  EXPECT_EQ(review.copy(b), LoadBitmap(350, b.size()));
}

// The device pixels that logical rectangle r covers on a surface.
QImage DevicePart(const QImage& surface, Rect r) {
  // The copy is taken in device pixels but inherits the surface's ratio, which is set back to 1 so
  // that the part is a plain picture like those it is compared with. The scale is rounded, so only
  // whole factors suit.
  const int s = qRound(surface.devicePixelRatio());
  QImage part = surface.copy(r.left * s, r.top * s, r.width() * s, r.height() * s);
  part.setDevicePixelRatio(1);
  return part;
}

// Width and height are in layout pixels and stay the same at any scale; the image behind them is
// scale times larger each way.
struct ScreenScale {
  int width, height;
  int scale;  // device pixels per pixel of the surface painted on
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter of a
// failing case.
void PrintTo(const ScreenScale& c, std::ostream* os) {
  *os << c.width << "x" << c.height << " at scale " << c.scale;
}

// BoardPaint is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class BoardPictures : public BoardPaint, public ::testing::WithParamInterface<ScreenScale> {};

// Each picture on the board is copied one device pixel for one from a render at the
// size it covers there; none is a listed-size render stretched.
TEST_P(BoardPictures, AreRenderedAtTheDevicePixelsTheyCover) {
  if (LoadBitmap(304).isNull() || LoadBitmap(350).isNull() || LoadBitmap(144).isNull())
    GTEST_SKIP() << "pictures not built in";
  const auto [width, height, scale] = GetParam();
  RoundBlock& round = player.rounds[0];
  round.factCount = 25;
  for (int i = 0; i < 25; ++i) round.facts[i] = i;
  player.mastery[24] = 4;  // a whole piece, the last one drawn
  player.mastery[2] = 3;   // a half piece, above the banner
  QImage screen = MakeScaledImage(QSize(width, height), scale);
  screen.fill(kPaper);
  {
    RoundState review;
    // With no current piece, pieces 24 and 2 are drawn by their mastery alone, while isReview
    // still brings up the banner.
    review.currentCard = 99;
    review.isReview = true;
    QPainter painter(&screen);
    PaintMain(painter, BoardState{player, settings, cards, review, width, height,
                                  QBrush(QColor(220, 220, 220)), MakeLinedTextPens()});
  }
  const Rect panel = RewardPanelRect(width);
  struct Piece { int index; Rect q; };
  for (const auto [piece, q] : {Piece{24, PieceRect(panel, 24)},
                                Piece{2, ShrinkByQuarters(PieceRect(panel, 2), 1)}}) {
    // Follows the inclusive edges: a whole 32 pixel piece covers 33 device pixels at scale 1 and
    // 66 at scale 2.
    const QSize d((q.width() + 1) * scale, (q.height() + 1) * scale);
    // The full picture is rendered five pieces wide and high at this piece's drawn size. At 33
    // pixels that is 165 by 165, and piece 24, in column 4 and row 4, is cut from (132, 132). A
    // half piece of 17 needs its own render of 85, with piece 2 cut from (34, 0).
    const QImage picture = LoadBitmap(304, d * 5);
    const QPoint corner(piece % 5 * d.width(), piece / 5 * d.height());
    const QImage expected = picture.copy(QRect(corner, d));
    EXPECT_EQ(DevicePart(screen, {q.left, q.top, q.right + 1, q.bottom + 1}), expected) << piece;
  }
  const Rect banner = ReviewBannerRect(panel);
  EXPECT_EQ(DevicePart(screen, banner),
            LoadBitmap(350, QSize(banner.width(), banner.height()) * scale));
  // The title banner is keyed: its white shows the window, everything else is the render.
  const Rect title = TitleRect(width, height);
  const QImage keyed = LoadBitmap(144, QSize(title.width(), title.height()) * scale);
  const QImage shown = DevicePart(screen, title);
  // The sizes must agree before the loop, which reads both pictures at the same coordinates.
  ASSERT_EQ(shown.size(), keyed.size());
  // Mismatches are added up, so a bad title gives one failure with a total instead of one for each
  // pixel.
  int wrong = 0;
  for (int y = 0; y < keyed.height(); ++y)
    for (int x = 0; x < keyed.width(); ++x) {
      const QRgb k = keyed.pixel(x, y);
      // Only pure white is the key; a nearly white pixel must appear as rendered.
      wrong += shown.pixel(x, y) != (k == qRgb(255, 255, 255) ? kPaper : k);
    }
  EXPECT_EQ(wrong, 0);
}

// The same layout at scales 1 and 2 separates device pixels from layout pixels, and the third case
// is large in layout pixels themselves.
INSTANTIATE_TEST_SUITE_P(Screens, BoardPictures,
                         ::testing::Values(ScreenScale{1024, 768, 1}, ScreenScale{1024, 768, 2},
                                           ScreenScale{2560, 1440, 1}));

TEST_F(BoardPaint, NothingButBackgroundWhileCelebratingOrStartingARound) {
  // The round has no facts, for which Paint shows the whole reward picture. An empty board here is
  // therefore due to the game state, even with the pulse on.
  for (GameState s : {StateCelebrating, StateStartingRound}) {
    RoundState round;
    round.gameState = s;
    round.pulseOn = true;
    QImage screen = Surface(1024, 768);
    {
      QPainter painter(&screen);
      PaintMain(painter, Board(round));
    }
    // Compares the entire window, so the title must be absent as well as the panel.
    EXPECT_EQ(screen, Surface(1024, 768)) << "state " << s;
  }
}

}  // namespace
