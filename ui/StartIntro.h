// The start screen's intro: dealt flash cards, the title banner and the prize box, one step per call.
#pragma once
#include "core/CardTable.h"
#include "core/Grid.h"
#include "core/Ports.h"
#include "core/Random.h"
#include "resources/ResourceNames.h"
#include "ui/LinedText.h"

#include <QRect>

class QPainter;

namespace qb {

// Where the intro stands.
enum IntroStepValue {
  IntroDealing = 0,
  IntroPauseBeforeBanner = 1,
  IntroBanner = 2,
  IntroPauseBeforeBox = 3,
  IntroPrizeBox = 4,
  IntroLinger = 5,
  IntroButtonsDue = 6,
  IntroDone = 10,
};

inline constexpr int IntroCardCount = 16;

// Where the intro stands. It plays once per program start, so the game window keeps it for
// the whole run rather than the start screen.
struct IntroState {
  int step = IntroDealing;
  int ticks = 0;                   // calls since the last thing drawn
  int cardsLeft = IntroCardCount;  // cards still to deal
};


// What one step draws with and on.
struct IntroScene {
  int width = 0, height = 0;   // the screen
  const CardTable& cards;
  SoundEffects& sounds;
  const LinedTextPens& pens;
  Random& random;  // where the cards and their places are drawn from
  bool firstRun = false;
};

// The intro's last picture (the banner and the prize box) drawn at once, without a sound:
// a screen opened again after the intro has played shows it. What was drawn.
QRect DrawIntroEnd(QPainter& surface, const IntroScene& scene);

struct IntroStepResult {
  QRect changed;       // what was drawn, empty when nothing was
  bool close = false;  // a first run's intro has ended: the screen closes by itself
};

// One call of the intro on `surface` (the whole screen, origin at the window's corner).
IntroStepResult StepIntro(QPainter& surface, const IntroScene& scene, IntroState& state);
// Deals one random card at one of 10 x 10 random places; returns where it went.
QRect DealIntroCard(QPainter& surface, const IntroScene& scene);

// Geometry for a W x H screen.
QSize IntroCardSize(int W, int H);
QPoint IntroCardPosition(int W, int H, int r1, int r2);  // r1, r2 in 0..9
Rect IntroBannerRect(int W, int H);
Rect IntroPrizeBoxRect(int W, int H);
Rect PlayGameButtonRect(int W, int H);
Rect SettingsButtonRect(int W, int H);
// "Who is playing?": the children's names in place of "Play Game", one above the other and
// the last where "Play Game" stands, each as big as "Play Game" while `count` of them fit
// under the title banner, smaller when more must; the question stands above the first.
Rect PlayerButtonRect(int W, int H, int index, int count);
Rect WhoIsPlayingRect(int W, int H, int count);

}  // namespace qb
