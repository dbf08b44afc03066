// The companion's choices: where it stands, which animation it plays, what it says.
#pragma once
#include <cstdint>
#include <string_view>

#include "core/Translatable.h"

namespace qb {

// What the companion says. Each praise list holds alternatives apart by " | ", one of which is
// said; every alternative, the greeting and the farewell are said in the player's language
// (the wrapper looks each up in "Companion"). The marks join into the one English text.
inline constexpr const char* PraisePhraseList0 =
    QT_TRANSLATE_NOOP("Companion", "You have the magic touch!") " | "
    QT_TRANSLATE_NOOP("Companion", "The right answer again, good job!") " | "
    QT_TRANSLATE_NOOP("Companion", "Awesome!") " | "
    QT_TRANSLATE_NOOP("Companion", "You are learning quickly!");
inline constexpr const char* PraisePhraseList1 =
    QT_TRANSLATE_NOOP("Companion", "No problem is too difficult for you!") " | "
    QT_TRANSLATE_NOOP("Companion", "Math rocks 98.5% of the time!") " | "
    QT_TRANSLATE_NOOP("Companion", "You are improving!") " | "
    QT_TRANSLATE_NOOP("Companion", "You should be proud of yourself!");
inline constexpr const char* PraisePhraseList2 =
    QT_TRANSLATE_NOOP("Companion", "You are a Math Master!") " | "
    QT_TRANSLATE_NOOP("Companion", "Do you know how great you are? Sooooo, GREAT!") " | "
    QT_TRANSLATE_NOOP("Companion", "We're learning math today!") " | "
    QT_TRANSLATE_NOOP("Companion", "Quillbee, when you learn math.");
// The separator of the alternatives, as the service reads them.
inline constexpr const char* PhraseSeparator = " | ";

// %1 the questions asked, %2 those answered right; translated in the plural form of %1.
inline constexpr const char* GreetingFormat = QT_TRANSLATE_N_NOOP(
    "Companion",
    "Quillbee when you learn math! You have been asked: %1 questions and got: %2 correct!");
inline constexpr const char* FarewellText = QT_TRANSLATE_NOOP(
    "Companion",
    "This just doesn't add up! Why would you want to leave? Come back soon to finish the game!");

// The language id the service is asked to speak in, for the language the companion's texts
// are in (the code of its row in the language table: "de", "pt_BR"); US English for English
// and any other.
inline constexpr int CompanionLanguage = 0x409;  // English (United States)
int CompanionLanguageFor(std::string_view language);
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
