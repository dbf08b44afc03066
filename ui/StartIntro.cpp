// The intro's steps and the places of its cards, pictures and buttons.
#include "ui/StartIntro.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/Drawing.h"
#include "platform/Pictures.h"
#include "ui/CoreTexts.h"

namespace qb {

namespace {

// Plays the start screen's intro one call at a time and lays out its cards, pictures and buttons
// as fractions of the screen. StepIntro moves the caller's IntroState from dealing through the
// banner and the prize box to a linger, and each result tells which area was painted. DrawIntroEnd
// paints the same two pictures without touching that state. Both draw through this helper, which
// leaves white see-through and returns an empty area when there is no picture; the intro then
// still moves on.
QRect DrawKeyedPicture(QPainter& surface, int bitmap, const Rect& r) {
  const QImage picture = BitmapFor(surface, bitmap, r);
  if (picture.isNull()) return {};
  TransparentStretchBlt(surface, r.left, r.top, r.width(), r.height(), picture,
                        qRgb(255, 255, 255));
  return ToQRect(r);
}

}  // namespace

QSize IntroCardSize(int W, int H) { return QSize(W / 3, H / 4); }

QPoint IntroCardPosition(int W, int H, int r1, int r2) {
  // At 640 x 480 the steps are 37 and 33 pixels, so places run from (53, 30) to (386, 327) and a
  // 213 x 120 card stays on the screen even at the last one.
  return QPoint(W / 12 + r1 * ((W * 7 / 12) / 10), H / 16 + r2 * ((H * 11 / 16) / 10));
}

Rect IntroBannerRect(int W, int H) {
  return {W * 20 / 640, H * 70 / 480, W * 620 / 640, H * 170 / 480};
}

Rect IntroPrizeBoxRect(int W, int H) {
  return {W * 170 / 640, H * 170 / 480, W * 470 / 640, H * 470 / 480};
}

Rect PlayGameButtonRect(int W, int H) {
  return {W * 10 / 16, H * 17 / 20, W * 15 / 16, H * 17 / 20 + H / 8};
}

Rect SettingsButtonRect(int W, int H) {
  return {W / 16, H * 17 / 20, W * 5 / 16, H * 17 / 20 + H / 8};
}

namespace {

// Where the names may go: from under the banner and the question above them to the bottom
// of "Play Game", with a small gap between two names.
int PlayerGap(int H) { return H / 60; }
int PlayersTop(int W, int H) { return IntroBannerRect(W, H).bottom + 2 * PlayerGap(H) + H / 12; }
int PlayerButtonHeight(int W, int H, int count) {
  const Rect last = PlayGameButtonRect(W, H);
  if (count <= 1) return last.height();
  // At 640 x 480 three names have 226 pixels, 75 each, and keep the full height of 60; four have
  // 218 and shrink to 54. The lower limit of 1 keeps a crowded list from giving empty or negative
  // heights.
  const int room = last.bottom - PlayersTop(W, H) - (count - 1) * PlayerGap(H);
  return std::max(std::min(last.height(), room / count), 1);
}

}  // namespace

Rect PlayerButtonRect(int W, int H, int index, int count) {
  const Rect last = PlayGameButtonRect(W, H);
  const int h = PlayerButtonHeight(W, H, count);
  // Counted up from the bottom, so the last name stays on the bottom edge of "Play Game" whatever
  // the count.
  const int bottom = last.bottom - (count - 1 - index) * (h + PlayerGap(H));
  // The column of names keeps right of the prize box, so the box stays whole beside it.
  return {IntroPrizeBoxRect(W, H).right + W / 64, bottom - h, W - W / 64, bottom};
}

Rect WhoIsPlayingRect(int W, int H, int count) {
  // A count of 0 is taken as 1, which puts the question above a single full-size button.
  const Rect first = PlayerButtonRect(W, H, 0, std::max(count, 1));
  return {first.left, first.top - PlayerGap(H) - H / 12, first.right, first.top - PlayerGap(H)};
}

QRect DealIntroCard(QPainter& surface, const IntroScene& scene) {
  const QSize size = IntroCardSize(scene.width, scene.height);
  if (size.isEmpty()) return {};
  // At the canvas's device pixel ratio, so the card's text is as sharp as the canvas.
  QImage card = MakeScaledImage(size, DeviceScale(surface));
  card.fill(Qt::white);
  const int k = scene.random.Below(scene.cards.cardCount);
  {
    // The inner block ends this painter before the card image is drawn on the surface.
    QPainter p(&card);
    DrawLinedText(p, FactText(scene.cards.cards[k]), Rect{0, 0, size.width(), size.height()}, 3,
                  StyleRuledBox, QColor(255, 255, 255), scene.pens);
  }
  const int r1 = scene.random.Below(10);
  const int r2 = scene.random.Below(10);
  const QPoint at = IntroCardPosition(scene.width, scene.height, r1, r2);
  surface.drawImage(at, card);
  return QRect(at, size);
}

QRect DrawIntroEnd(QPainter& surface, const IntroScene& scene) {
  return DrawKeyedPicture(surface, TitleBannerBitmap, IntroBannerRect(scene.width, scene.height)) |
         DrawKeyedPicture(surface, PrizeBoxBitmap, IntroPrizeBoxRect(scene.width, scene.height));
}

IntroStepResult StepIntro(QPainter& surface, const IntroScene& scene, IntroState& state) {
  IntroStepResult result;
  ++state.ticks;
  switch (state.step) {
    case IntroDealing: {
      // With 16 cards or fewer b is 1 and the wait 1 / 10 = 0, so each call deals a card. Waiting
      // starts only at 30 cards left: b = 5, 25 / 10 = 2 calls.
      int b = (state.cardsLeft - 20) / 2;
      if (b < 1) b = 1;
      if (state.ticks < b * b / 10) break;
      --state.cardsLeft;
      state.ticks = 0;
      result.changed = DealIntroCard(surface, scene);
      scene.sounds.PlaySoundEffect(DealSoundFirst, DealSoundCount);
      if (state.cardsLeft < 1) state.step = IntroPauseBeforeBanner;
      break;
    }
    case IntroPauseBeforeBanner:
      // Ticks were zeroed by the last card, so the second call here changes the step and the
      // banner is drawn on the call after it.
      if (state.ticks >= 2) state.step = IntroBanner;
      break;
    case IntroBanner:
      result.changed = DrawKeyedPicture(surface, TitleBannerBitmap,
                                        IntroBannerRect(scene.width, scene.height));
      scene.sounds.PlaySoundEffect(DealSoundFirst, DealSoundCount);
      state.ticks = 0;
      state.step = IntroPauseBeforeBox;
      break;
    case IntroPauseBeforeBox:
      if (state.ticks >= 2) state.step = IntroPrizeBox;
      break;
    case IntroPrizeBox:
      result.changed = DrawKeyedPicture(surface, PrizeBoxBitmap,
                                        IntroPrizeBoxRect(scene.width, scene.height));
      scene.sounds.PlaySoundEffect(PraiseSoundFirst, scene.sounds.praiseSoundCount());
      state.step = IntroLinger;
      state.ticks = 0;
      break;
    case IntroLinger:
      // Reached on call 38 of a full intro: 16 cards, 2 of pause, the banner, 2 of pause, the box,
      // 16 of linger.
      if (state.ticks >= 16) {
        if (scene.firstRun) {
          state.step = IntroDone;
          // Set in this one result only, since later calls fall to the default case; the caller
          // must act on it now.
          result.close = true;
        } else {
          // No step here leads on from this one, so the caller has to notice it in the state and
          // bring up the buttons.
          state.step = IntroButtonsDue;
        }
      }
      break;
    default:  // buttons due, or done
      break;
  }
  return result;
}

}  // namespace qb
