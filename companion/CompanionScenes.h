// The companion's choices: where it stands, which animation it plays, what it says.
#pragma once
#include <cstdint>

namespace qb {

inline constexpr const char* PraisePhraseList0 =
    "You have the magic touch! | The right answer again, good job! | "
    "Awesome! | You are learning quickly!";
inline constexpr const char* PraisePhraseList1 =
    "No problem is too difficult for you! | Math rocks 98.5% of the time! | "
    "You are improving! | You should be proud of yourself!";
inline constexpr const char* PraisePhraseList2 =
    "You are a Math Master! | Do you know how great you are? Sooooo, GREAT! | "
    "We're learning math today! | Quillbee, when you learn math.";

inline constexpr const char* GreetingFormat =
    "Quillbee when you learn math! You have been asked: %d questions and got: %d correct!";
inline constexpr const char* FarewellText =
    "This just doesn't add up! Why would you want to leave? Come back soon to finish the game!";

inline constexpr int CompanionLanguage = 0x409;  // English (United States)
inline constexpr int CompanionMoveSpeed = 2;
inline constexpr int CompanionReactionPause = 8000;  // ms, after praise and after a mistake
inline constexpr int CompanionFarewellPause = 11500;

struct ScreenArea {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

struct ScreenPoint {
  int16_t x;
  int16_t y;
};

// x = (right / 100) * xPercent, y = (bottom / 100) * yPercent: the hundredth is truncated
// before it is multiplied, and the results are 16-bit like the character's frame position.
ScreenPoint PercentOfScreen(const ScreenArea& area, int32_t xPercent, int32_t yPercent);

struct PraiseScene {
  int32_t xPercent;
  int32_t yPercent;
  const char* animation;
  const char* returnAnimation;
};

// The stand and the animation for a praise roll of 1..100.
PraiseScene ChoosePraiseScene(int32_t praiseRoll);

struct MistakeScene {
  const char* animation;
  const char* returnAnimation;
};

// The animation for a wrong-answer roll of 1..100 (the stands are fixed).
MistakeScene ChooseMistakeScene(int32_t wrongAnswerRoll);

inline constexpr int32_t MistakeStandX = 20, MistakeStandY = 40;
inline constexpr int32_t MistakeRestX = 5, MistakeRestY = 10;

}  // namespace qb
