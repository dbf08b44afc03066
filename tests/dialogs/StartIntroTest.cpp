// The start screen's intro step by step: its timeline, its sounds and where it draws.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "core/Random.h"
#include "null/NullPorts.h"
#include "ui/StartIntro.h"

namespace qb {
namespace {

// Steps the start screen's intro one call at a time on an 800 x 600 canvas and checks what a call
// plays, draws and leaves in the intro's state. That state, cardsLeft and IntroStep, lives outside
// the fixture, so building an Intro resets it and the random numbers before the first step. The
// canvas is kept between steps, so the banner and box land on cards already dealt, and the silent
// sound port records the plays that the timeline is read from.
const QRgb kBackground = qRgb(192, 192, 192);

struct Intro {
  CardTable cards;
  TipTable tips;
  LinedTextPens pens = MakeLinedTextPens();
  SilentSounds sounds;
  std::vector<std::pair<int, int>>& played = sounds.played;
  QImage canvas{800, 600, QImage::Format_RGB32};
  IntroState state;
  Random random = Random::Seeded(7);

  Intro() {
    BuildCardTable(cards, tips);
    canvas.fill(kBackground);
  }
  IntroStepResult Step(bool firstRun = false) {
    QPainter p(&canvas);
    return StepIntro(p, IntroScene{800, 600, cards, sounds, pens, random, firstRun}, state);
  }
};

bool Inside(Rect inner, Rect outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// What the intro's geometry must do on any screen: every dealt card, the banner, the box
// and the buttons on the screen; the banner above the box; the two buttons side by side
// under it, Settings on the left.
TEST(StartIntroGeometry, EverythingLiesOnTheScreenInItsPlace) {
  for (const QSize size : {QSize(640, 480), QSize(800, 600), QSize(1024, 768),
                           QSize(2560, 1440)}) {
    const int W = size.width(), H = size.height();
    SCOPED_TRACE(std::to_string(W) + "x" + std::to_string(H));
    const Rect screen{0, 0, W, H};
    const QSize card = IntroCardSize(W, H);
    EXPECT_GT(card.width(), W / 4);
    EXPECT_GT(card.height(), H / 5);
    for (int r1 = 0; r1 < 10; ++r1)
      for (int r2 = 0; r2 < 10; ++r2) {
        const QPoint at = IntroCardPosition(W, H, r1, r2);
        ASSERT_TRUE(Inside({at.x(), at.y(), at.x() + card.width(), at.y() + card.height()},
                           screen))
            << r1 << "," << r2;
      }
    EXPECT_LT(IntroCardPosition(W, H, 0, 0).x(), IntroCardPosition(W, H, 9, 0).x());
    EXPECT_LT(IntroCardPosition(W, H, 0, 0).y(), IntroCardPosition(W, H, 0, 9).y());
    const Rect banner = IntroBannerRect(W, H), box = IntroPrizeBoxRect(W, H);
    const Rect play = PlayGameButtonRect(W, H), settings = SettingsButtonRect(W, H);
    for (const Rect r : {banner, box, play, settings}) EXPECT_TRUE(Inside(r, screen));
    EXPECT_LE(banner.bottom, box.top);
    EXPECT_LT(settings.right, play.left);
    EXPECT_EQ(settings.top, play.top);
    EXPECT_EQ(settings.bottom, play.bottom);
  }
}

// Which call of StepIntro did what, with a sound per dealt card, the banner and the box.
TEST(StartIntroTimeline, SixteenCardsBannerBoxThenButtonsDue) {
  Intro intro;
  for (int call = 1; call <= 60; ++call) {
    const size_t soundsBefore = intro.played.size();
    const IntroStepResult r = intro.Step();
    EXPECT_FALSE(r.close);
    const bool card = call <= 16, banner = call == 19, box = call == 22;
    ASSERT_EQ(intro.played.size(), soundsBefore + ((card || banner || box) ? 1 : 0)) << call;
    if (card || banner) {
      EXPECT_EQ(intro.played.back(), std::make_pair(601, 5)) << call;
    }
    if (box) {
      EXPECT_EQ(intro.played.back(), std::make_pair(500, 11));
    }
    if (card) {
      EXPECT_EQ(intro.state.cardsLeft, 16 - call);
      EXPECT_EQ(r.changed.size(), QSize(266, 150)) << call;
    }
    const int expectedStep = call < 16 ? 0 : call < 18 ? 1 : call < 19 ? 2 : call < 21 ? 3
                             : call < 22 ? 4 : call < 38 ? 5 : 6;
    EXPECT_EQ(intro.state.step, expectedStep) << call;
  }
  EXPECT_EQ(intro.state.cardsLeft, 0);
}

TEST(StartIntroTimeline, FirstRunClosesSixteenCallsAfterThePrizeBox) {
  Intro intro;
  int boxCall = 0, closeCall = 0;
  for (int call = 1; call <= 60; ++call) {
    const size_t before = intro.played.size();
    const IntroStepResult r = intro.Step(true);
    if (intro.played.size() > before && intro.played.back().first == 500) boxCall = call;
    if (r.close) {
      EXPECT_EQ(closeCall, 0) << "closed twice";
      closeCall = call;
    }
  }
  EXPECT_EQ(boxCall, 22);
  EXPECT_EQ(closeCall, boxCall + 16);
  EXPECT_EQ(intro.state.step, IntroDone);  // the buttons never become due
}

TEST(StartIntroTimeline, MissingPraiseSoundsStillPlayTheGroupsFirst) {
  Intro intro;
  SilentSounds none(0);
  for (int call = 1; call <= 22; ++call) {
    QPainter p(&intro.canvas);
    StepIntro(p, IntroScene{800, 600, intro.cards, none, intro.pens, intro.random, false},
              intro.state);
  }
  EXPECT_EQ(none.played.back(), std::make_pair(500, 0));
}

TEST(StartIntroDealing, CardLandsOpaqueWhereTheRandomDrawsSay) {
  Intro intro;
  // The draws of one card, in order: the card, then r1, then r2.
  Random draws = Random::Seeded(99);
  draws.Below(169);
  const int r1 = draws.Below(10), r2 = draws.Below(10);
  intro.random = Random::Seeded(99);
  const IntroStepResult r = intro.Step();
  const QPoint at = IntroCardPosition(800, 600, r1, r2);
  EXPECT_EQ(r.changed, QRect(at, QSize(266, 150)));
  const QImage& c = intro.canvas;
  // A black-framed white card, nothing drawn around it.
  EXPECT_EQ(c.pixel(at), qRgb(0, 0, 0));
  EXPECT_EQ(c.pixel(at + QPoint(265, 149)), qRgb(0, 0, 0));
  EXPECT_EQ(c.pixel(at + QPoint(3, 3)), qRgb(255, 255, 255));
  EXPECT_EQ(c.pixel(at - QPoint(1, 1)), kBackground);
  EXPECT_EQ(c.pixel(at + QPoint(266, 150)), kBackground);
  int dark = 0;  // the fact's text in the middle of the card
  for (int y = at.y() + 40; y < at.y() + 110; ++y)
    for (int x = at.x() + 20; x < at.x() + 246; ++x) dark += qGray(c.pixel(x, y)) < 64;
  EXPECT_GT(dark, 100);
}

// The banner and the prize box go onto what is there, white left out, inside their rectangles.
TEST(StartIntroPictures, BannerAndBoxAreKeyedIntoTheirRectangles) {
  Intro intro;
  struct Case { int call; Rect r; };
  for (int call = 1; call <= 22; ++call) {
    const QImage before = intro.canvas.copy();
    const IntroStepResult result = intro.Step();
    for (const Case c : {Case{19, IntroBannerRect(800, 600)}, Case{22, IntroPrizeBoxRect(800, 600)}}) {
      if (call != c.call) continue;
      const QRect r(c.r.left, c.r.top, c.r.width(), c.r.height());
      ASSERT_EQ(result.changed, r) << call;
      int changedInside = 0, changedOutside = 0;
      for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
          const bool changed = before.pixel(x, y) != intro.canvas.pixel(x, y);
          (r.contains(x, y) ? changedInside : changedOutside) += changed;
        }
      EXPECT_EQ(changedOutside, 0) << call;
      // A twentieth of the area is 4687 pixels for the banner and 7031 for the box, enough to tell
      // a drawn picture from a stray mark.
      EXPECT_GT(changedInside, r.width() * r.height() / 20) << call;
      // The pictures' white surround is transparent: the corners show what was under them.
      EXPECT_EQ(intro.canvas.pixel(r.topLeft()), before.pixel(r.topLeft())) << call;
      EXPECT_EQ(intro.canvas.pixel(r.bottomRight()), before.pixel(r.bottomRight())) << call;
    }
  }
}

}  // namespace
}  // namespace qb
