// The game's screens as the companion sees them (what each paints and places where), and the scope of a screen opened over the rest.
#pragma once
#include <cstdint>

#include "companion/Companion.h"
#include "core/RoundState.h"

class QWidget;

namespace qb {

// The game window in a state of the round: in every state the title, the reward's panel
// and description; in the answering states every command button and the answer box, and
// the tip that may open over them at any answer; while the answer is shown, the fact;
// while a right answer is celebrated, the question.
CompanionScreen BoardScreen(GameState state, int32_t width, int32_t height);

// The board while the companion's reaction holds the game and no input is taken (after a
// wrong answer, and while it says goodbye): the bee and its balloon may pass over the
// answers then, but keep off the question, the tip that opens next, the title, the
// reward's picture and its caption.
CompanionScreen PausedBoardScreen(int32_t width, int32_t height);

// The tip dialog's box, centred on a screen of width x height.
Rect TipBoxRect(int32_t width, int32_t height);

// The reward won page: "Congratulations!", the reward's picture, "you win ... !" and Done.
CompanionScreen RewardWonScreen(int32_t width, int32_t height);

// The start screen: the title banner, the prize box and its buttons, with the names of
// `asking` children when it asks who is playing. The flash cards it deals are left out:
// a pile of random cards under the banner, there to look at.
CompanionScreen StartScreen(int32_t width, int32_t height, int asking = 0);

// While it lives, `screen` is shown over whatever was shown before, and the companion
// stands on it or keeps away from it; when it ends the companion goes back. A full-screen
// `page` the companion stands on is where it is drawn meanwhile, and when the scope ends it
// is drawn in the window under the page (its parent's) again.
class CompanionScreenScope {
 public:
  CompanionScreenScope(Companion* companion, const CompanionScreen& screen, QWidget* page = nullptr);
  ~CompanionScreenScope();
  CompanionScreenScope(const CompanionScreenScope&) = delete;
  CompanionScreenScope& operator=(const CompanionScreenScope&) = delete;

 private:
  Companion* companion_;
  QWidget* page_;
};

}  // namespace qb
