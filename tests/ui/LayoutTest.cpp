// Where the game window puts its buttons, answer box, panel, pieces, title and banner, on two screen sizes.
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "ui/CommandButtons.h"
#include "ui/GameDlg.h"
#include "core/FreePlace.h"
#include "ui/MainPainter.h"
#include "ui/StartIntro.h"

namespace {

using namespace qb;

QRect Q(int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); }

struct ScreenCase {
  int width, height;
  QRect buttons[CommandButtonCount];
  QRect answerBox;
  int answerFont;
  Rect panel;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class WindowLayout : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void TearDown() override { SetScreenSizeForTesting({}); }
};

TEST_P(WindowLayout, ButtonsAndAnswerBoxLieOnTheGrid) {
  const ScreenCase& c = GetParam();
  SetScreenSizeForTesting(QSize(c.width, c.height));
  CGameDlg game;
  game.CreateCommandButtons();
  for (int i = 0; i < CommandButtonCount; ++i) {
    if (c.buttons[i].isNull()) continue;
    EXPECT_EQ(game.commandButton(i)->geometry(), c.buttons[i]) << "button " << i;
    EXPECT_EQ(game.faceImage(i).size(), c.buttons[i].size()) << "face " << i;
  }
  EXPECT_EQ(game.commandButton(ButtonOk)->geometry(), game.commandButton(3)->geometry());
  EXPECT_FALSE(game.commandButton(ButtonOk)->isVisibleTo(&game));
  EXPECT_EQ(game.answerBox()->geometry(), c.answerBox);
  EXPECT_FALSE(game.answerBox()->isVisibleTo(&game));
  EXPECT_NEAR(MetricsOf(game.answerBox()->font()).height, c.answerFont, 1);
  EXPECT_EQ(RewardPanelRect(c.width), c.panel);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowLayout,
    ::testing::Values(
        ScreenCase{1024, 768,
                   {Q(48, 414, 400, 570), Q(432, 414, 784, 570), Q(48, 594, 400, 750),
                    Q(432, 594, 784, 750), Q(816, 549, 976, 660), Q(48, 54, 784, 390),
                    Q(432, 594, 784, 750)},
                   Q(48, 414, 784, 570), 136, Rect{816, 72, 976, 232}},
        ScreenCase{800, 600,
                   {Q(36, 322, 312, 445), Q(336, 322, 613, 445)},
                   Q(36, 322, 613, 445), 107, Rect{637, 54, 764, 180}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) {
      return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

bool Inside(Rect inner, Rect outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// What the board's geometry must do on any screen, small, common or large.
// "Who is playing?" and the names, for one child to eight, cover neither the prize box nor
// the banner, and stay on the screen.
TEST(StartScreenGeometry, TheNamesKeepOffThePrizeBoxAndTheBanner) {
  for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1920, 1080}}) {
    for (int count = 1; count <= 8; ++count) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + ", " + std::to_string(count));
      std::vector<Rect> asked{WhoIsPlayingRect(w, h, count)};
      for (int i = 0; i < count; ++i) asked.push_back(PlayerButtonRect(w, h, i, count));
      for (const Rect& r : asked) {
        EXPECT_FALSE(Overlaps(r, IntroPrizeBoxRect(w, h)));
        EXPECT_FALSE(Overlaps(r, IntroBannerRect(w, h)));
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= w && r.bottom <= h);
        EXPECT_GT(r.width(), w / 6);
      }
    }
  }
}

TEST(BoardGeometry, ThePuzzleTilesThePanelAndEverythingKeepsItsPlace) {
  for (const QSize size : {QSize(640, 480), QSize(800, 600), QSize(1024, 768),
                           QSize(1920, 1080), QSize(2560, 1440)}) {
    const int W = size.width(), H = size.height();
    SCOPED_TRACE(std::to_string(W) + "x" + std::to_string(H));
    const Rect screen{0, 0, W, H};
    const Rect panel = RewardPanelRect(W);
    // The reward panel: square to a pixel, in the top right, right of the title.
    EXPECT_TRUE(Inside(Inflate(panel, 4), screen));
    EXPECT_LE(std::abs(panel.width() - panel.height()), 1);
    EXPECT_GT(panel.left, W / 2);
    const Rect title = TitleRect(W, H);
    EXPECT_TRUE(Inside(title, screen));
    EXPECT_LT(title.right, panel.left);
    // The pieces, row by row, tile the panel: inside it (its edges inclusive), none over its
    // neighbour, no gap wider than a pixel, from corner to corner.
    const Rect whole{panel.left, panel.top, panel.right + 1, panel.bottom + 1};
    for (int i = 0; i < RoundFactLimit; ++i) {
      const Rect p = PieceRect(panel, i);
      ASSERT_TRUE(Inside(p, whole)) << "piece " << i;
      if (i % PuzzleSide != PuzzleSide - 1) {
        const Rect next = PieceRect(panel, i + 1);
        EXPECT_EQ(next.top, p.top) << i;
        EXPECT_GE(next.left, p.right) << i;
        EXPECT_LE(next.left - p.right, 1) << i;
      }
      if (i + PuzzleSide < RoundFactLimit) {
        const Rect below = PieceRect(panel, i + PuzzleSide);
        EXPECT_GE(below.top, p.bottom) << i;
        EXPECT_LE(below.top - p.bottom, 1) << i;
      }
    }
    EXPECT_EQ(PieceRect(panel, 0).left, panel.left);
    EXPECT_EQ(PieceRect(panel, 0).top, panel.top);
    EXPECT_LE(whole.right - PieceRect(panel, RoundFactLimit - 1).right, 1);
    EXPECT_LE(whole.bottom - PieceRect(panel, RoundFactLimit - 1).bottom, 1);
    // The review banner lies on the panel; a new card's repaint covers the panel.
    EXPECT_TRUE(Inside(ReviewBannerRect(panel), panel));
    EXPECT_TRUE(Inside(panel, NewCardRepaintRect(W)));
    EXPECT_GT(DescriptionFontHeight(panel), 0);
  }
}

// Each step takes a quarter off every edge, centred, so a piece's mastery shows as a
// smaller square inside the last; no step or fewer keeps the piece whole.
TEST(BoardGeometry, ShrinkByQuartersNestsCentredSquares) {
  for (const Rect piece : {Rect{816, 72, 848, 104}, Rect{637, 54, 662, 79}, Rect{0, 0, 64, 64}}) {
    EXPECT_EQ(ShrinkByQuarters(piece, 0), piece);
    EXPECT_EQ(ShrinkByQuarters(piece, -2), piece);
    for (int n = 1; n <= 3; ++n) {
      const Rect outer = ShrinkByQuarters(piece, n - 1), inner = ShrinkByQuarters(piece, n);
      EXPECT_TRUE(Inside(inner, outer)) << n;
      EXPECT_LT(inner.width(), outer.width()) << n;
      EXPECT_EQ(inner.left - outer.left, outer.right - inner.right) << n;
      EXPECT_EQ(inner.top - outer.top, outer.bottom - inner.bottom) << n;
    }
  }
}

}  // namespace
