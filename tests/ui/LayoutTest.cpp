// Where the game window puts its buttons, answer box, panel, pieces, title and banner, on two screen sizes.
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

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

TEST(BoardGeometry, TitlePanelPiecesAndBannerAt1024x768) {
  EXPECT_EQ(TitleRect(1024, 768), (Rect{16, 3, 304, 51}));
  const Rect panel = RewardPanelRect(1024);
  EXPECT_EQ(Inflate(panel, 4), (Rect{812, 68, 980, 236}));
  EXPECT_EQ(PieceRect(panel, 0), (Rect{816, 72, 848, 104}));
  EXPECT_EQ(PieceRect(panel, 1).left - PieceRect(panel, 0).left, 32);
  EXPECT_EQ(PieceRect(panel, 24), (Rect{944, 200, 976, 232}));
  EXPECT_EQ(DescriptionFontHeight(panel), 20);
  EXPECT_EQ(ReviewBannerRect(panel), (Rect{824, 112, 968, 192}));
  EXPECT_EQ(NewCardRepaintRect(1024), (Rect{768, 72, 976, 280}));
}

TEST(BoardGeometry, ShrinkByQuartersHalvesEachStep) {
  const Rect piece{816, 72, 848, 104};
  EXPECT_EQ(ShrinkByQuarters(piece, 0), piece);
  EXPECT_EQ(ShrinkByQuarters(piece, -2), piece);
  EXPECT_EQ(ShrinkByQuarters(piece, 1), (Rect{824, 80, 840, 96}));
  EXPECT_EQ(ShrinkByQuarters(piece, 2), (Rect{828, 84, 836, 92}));
}

TEST(BoardGeometry, PanelAt800x600IsOneWiderThanHigh) {
  const Rect panel = RewardPanelRect(800);
  EXPECT_EQ(panel.width(), 127);
  EXPECT_EQ(panel.height(), 126);
}

}  // namespace
