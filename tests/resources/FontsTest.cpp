// Fonts by face name: the installed stand-ins, cell heights as asked, weights and metrics.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <cstdlib>

#include "platform/Fonts.h"

namespace qb {
namespace {

// Checks what a face name, a cell height and a weight turn into once CreateGameFont has made a
// font of them. The kFaces table pairs the names asked for with the families expected, and both
// the family and the height tests walk it. Results are read through QFontInfo, QFontMetrics and
// QRawFont, which report the font Qt resolved, so these tests depend on the expected families
// being installed.
struct FaceCase {
  const char* face;
  const char* installed;
};

constexpr FaceCase kFaces[] = {
    {"Kidprint", "Andika"},
    {"Times New Roman", "Liberation Serif"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
};

TEST(Fonts, EachFaceResolvesToItsInstalledStandIn) {
  for (const FaceCase& c : kFaces)
    EXPECT_EQ(QFontInfo(CreateGameFont(c.face, 20)).family(), QString(c.installed)) << c.face;
}

// Letters the screens' faces lack come from the faces installed for their scripts, each a
// real glyph (glyph 0 is the empty box of a missing one).
TEST(Fonts, OtherScriptsFallBackToTheirOwnFacesAndNeverToBoxes) {
  const struct {
    const char* text;
    const char* family;  // of every glyph run
  } cases[] = {
      {"\u5C0F\u660E\u7684\u997C\u5E72", "WenQuanYi Micro Hei"},
      {"\u0645\u0628\u0631\u0648\u0643", "DejaVu Sans"},
      {"\u041E\u043B\u0435\u0441\u044F \u0141ucja \u00D6mer", "Andika"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QTextLayout layout(QString::fromUtf8(c.text), CreateGameFont("Kidprint", 28));
    // Glyph runs exist only for text laid out in a line; without this pass the list would be
    // empty.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    ASSERT_FALSE(runs.isEmpty());
    for (const QGlyphRun& run : runs) {
      EXPECT_EQ(run.rawFont().familyName().toLower(), QString::fromUtf8(c.family).toLower());
      for (quint32 glyph : run.glyphIndexes()) EXPECT_NE(glyph, 0u);
    }
  }
}

TEST(Fonts, CellHeightIsTheOneAskedFor) {
  for (const FaceCase& c : kFaces)
    for (int height : {13, 20, 28, 50, 136, 153}) {
      for (int weight : {400, 700}) {
        const QFont font = CreateGameFont(c.face, height, weight);
        // Rounding to whole pixels may miss by one: a request for 20 passes at 19 to 21.
        EXPECT_LE(std::abs(QFontMetrics(font).height() - height), 1)
            << c.face << " at " << height << " weight " << weight;
      }
    }
}

TEST(Fonts, WeightsMapToTheirFontWeights) {
  EXPECT_EQ(CreateGameFont("Kidprint", 28, 700).weight(), QFont::Bold);
  EXPECT_EQ(CreateGameFont("Kidprint", 28, 500).weight(), QFont::Medium);
  EXPECT_EQ(CreateGameFont("Kidprint", 28, 400).weight(), QFont::Normal);
  // Weight 0 means no preference and gives the normal weight, not the thinnest.
  EXPECT_EQ(CreateGameFont("Kidprint", 28, 0).weight(), QFont::Normal);
  // weight() above repeats what the font was asked for; QFontInfo tells whether the matched face
  // is bold.
  EXPECT_TRUE(QFontInfo(CreateGameFont("Times New Roman", 28, 700)).bold());
  EXPECT_FALSE(QFontInfo(CreateGameFont("Times New Roman", 28, 400)).bold());
}

TEST(Fonts, RepeatedRequestsGiveTheSameFont) {
  const QFont a = CreateGameFont("Times New Roman", 40, 700);
  const QFont b = CreateGameFont("Times New Roman", 40, 700);
  EXPECT_EQ(a, b);
  EXPECT_EQ(QFontMetrics(a).height(), QFontMetrics(b).height());
  // Guards the equality above, which would also hold if the weight were ignored.
  EXPECT_NE(CreateGameFont("Times New Roman", 40, 400), a);
}

TEST(Fonts, MetricsDescribeTheTextCell) {
  const QFont font = CreateGameFont("Times New Roman", 136, 700);
  const TextMetrics m = MetricsOf(font);
  const QFontMetrics fm(font);
  EXPECT_EQ(m.ascent, fm.ascent());
  EXPECT_EQ(m.descent, fm.descent());
  EXPECT_EQ(m.height, fm.ascent() + fm.descent());
  EXPECT_LE(std::abs(m.height - 136), 1);
  // The em is smaller than the cell: the difference is the room for accents.
  EXPECT_EQ(m.internalLeading, m.height - font.pixelSize());
  // With the cell at 135 to 137 pixels, a positive leading keeps the pixel size at 136 or less.
  EXPECT_GT(m.internalLeading, 0);
  EXPECT_GE(m.externalLeading, 0);
  EXPECT_GT(TextWidth(font, "12 x 12"), TextWidth(font, "1"));
}

}  // namespace
}  // namespace qb
