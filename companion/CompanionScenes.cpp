// The companion's stands and animation choices for each roll.
#include "companion/CompanionScenes.h"

#include "core/Languages.h"

namespace qb {

// Turns a language code, screen percentages and rolls into the ids, points and animation names the
// companion uses. Nothing is kept between calls. A language without a table row gets the same US
// English id as an empty one.
int CompanionLanguageFor(std::string_view language) {
  const Language* row = language.empty() ? nullptr : FindLanguage(language);
  return row ? row->languageId : CompanionLanguage;
}

// Only right and bottom count; left and top are ignored. A right edge of 1366 at 60 percent gives
// 13 * 60 = 780, not 819.
ScreenPoint PercentOfScreen(const ScreenArea& area, int32_t xPercent, int32_t yPercent) {
  const int32_t x = (area.right / 100) * xPercent;
  const int32_t y = (area.bottom / 100) * yPercent;
  return ScreenPoint{static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

// One roll decides stand and animation by separate tests, and the first match wins: 30 stands at
// 60, 5 and plays Congratulate. Even multiples of 7 stop at the test for 2, so 14 stands at 80,
// 45.
PraiseScene ChoosePraiseScene(int32_t praiseRoll) {
  PraiseScene scene{};
  if (praiseRoll % 5 == 0) {
    scene.xPercent = 60, scene.yPercent = 5;
  } else if (praiseRoll % 2 == 0) {
    scene.xPercent = 80, scene.yPercent = 45;
  } else if (praiseRoll % 7 == 0) {
    scene.xPercent = 5, scene.yPercent = 30;
  } else {
    scene.xPercent = 60, scene.yPercent = 30;
  }
  if (praiseRoll % 3 == 0) {
    scene.animation = "Congratulate", scene.returnAnimation = "CongratulateReturn";
  } else if (praiseRoll % 2 == 0) {
    scene.animation = "Pleased", scene.returnAnimation = "PleasedReturn";
  } else {
    scene.animation = "Read", scene.returnAnimation = "ReadReturn";
  }
  return scene;
}

MistakeScene ChooseMistakeScene(int32_t wrongAnswerRoll) {
  if (wrongAnswerRoll % 3 == 0) return {"Uncertain", "UncertainReturn"};
  if (wrongAnswerRoll % 2 == 0) return {"Confused", "ConfusedReturn"};
  return {"Write", "WriteReturn"};
}

}  // namespace qb
