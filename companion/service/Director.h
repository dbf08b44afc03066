// The service's queue: carries out the character's requests one after another in time.
#pragma once
#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "companion/service/Request.h"
#include "companion/service/Voice.h"
#include "core/FreePlace.h"
#include "core/Random.h"

namespace qb::service {

// Everything the windows need to draw the character at this moment.
struct CharacterState {
  bool onScreen = false;    // the character's window is up
  double presence = 0;      // 0 gone .. 1 fully there: the showing and hiding animations
  double x = 0, y = 0;      // top left of the character's frame on the screen
  double heading = 0;       // -1 .. 1 while gliding left or right, 0 at rest
  std::string animation;    // the animation playing, empty when idle
  double animationTime = 0; // 0 .. 1 through it
  std::string balloon;      // the text being said, empty when the balloon is closed
  bool speaking = false;
  bool away = false;        // the screen shown has no free place: nothing of the character is up
  double clockMs = 0;       // time since start, for the wings and the hovering
};

// One request the queue has carried out, on the queue's own clock.
struct Performance {
  std::string what;  // "show 0", "play Greet", "speak Awesome!", "move 600 35 2", "say seven times eight", ...
  double beganMs;
  double endedMs = -1;
};

// The length of each animation the character has, in milliseconds; 0 for names it lacks.
int AnimationLength(std::string_view name);
// The canonical spelling of an animation name matched without regard to case, or "".
std::string AnimationName(std::string_view name);

inline constexpr int ShowingMs = 700;
inline constexpr int HidingMs = 700;
inline constexpr int BalloonHoldMs = 600;   // the balloon lingers after the last word
inline constexpr double GlidePixelsPerSecondPerSpeed = 300;

class Director {
 public:
  // screenWidth/Height bound every move so the frame (frameSize square) stays on screen;
  // the alternative a text says is drawn from `random` (by default seeded from the clock
  // at its first draw).
  Director(Voice& voice, int screenWidth, int screenHeight, int frameSize,
           Random random = Random());

  // Takes one request: show, hide, play, speak, move and say join the queue; language and
  // screen act at once; the others are the caller's to answer. Unknown animations are
  // dropped.
  void Receive(const Request& request);
  // Moves the queue's clock on by `ms`, finishing and starting requests as their time comes.
  void Advance(double ms);

  // Whether the character is on screen once everything queued so far has been done.
  bool VisibleAfterQueue() const { return visibleAfterQueue_; }
  bool Idle() const { return !busy_ && queue_.empty(); }
  // The character only hovers where it stands: on screen and fully there, with nothing
  // under way or queued, no glide and no balloon.
  bool Resting() const;
  // How long the request under way has still to run on the queue's clock; 0 when none is.
  double RemainingMs() const { return busy_ ? std::max(0.0, beganMs_ + lengthMs_ - state_.clockMs) : 0; }
  // How many say requests have been carried out to their end since the start.
  int saidCount() const { return saidCount_; }
  const CharacterState& state() const { return state_; }
  const std::vector<Performance>& performed() const { return performed_; }
  // Where the balloon keeps inside: beside the frame where it stands or is gliding to,
  // clear of what the screen shown has to be read.
  Rect balloonRoom() const;

 private:
  bool Begin(const Request& request);  // false when it finished at once
  void Progress();                     // applies the current request at the clock's time
  void Finish();
  // The screen the game shows now: the character glides off what it uses at once.
  void ShowScreen(const CompanionScreen& shown);
  // The top left of the free frame nearest x, y on the screen shown; false when it has
  // none, and then x, y kept on the screen.
  bool FreeNear(double x, double y, double& toX, double& toY) const;
  // Whether the frame gliding straight from one top left to the other would pass over
  // anything the screen shown has to be read or clicked: such a glide is made at once
  // instead, so the bee is never over a live control, at rest or in flight.
  bool CrossesRead(double fromX, double fromY, double toX, double toY) const;
  // A glide the screen asked for, beside the queue, and its progress at the clock's time.
  void Drift(double toX, double toY);
  void ProgressDrift();

  Voice& voice_;
  int screenWidth_, screenHeight_, frameSize_;
  Random random_;
  CharacterState state_;
  std::deque<Request> queue_;
  bool visibleAfterQueue_ = false;

  bool busy_ = false;
  Request current_;
  double beganMs_ = 0, lengthMs_ = 0;
  double fromX_ = 0, fromY_ = 0, toX_ = 0, toY_ = 0;
  CompanionScreen screen_;
  bool drifting_ = false;
  double driftBeganMs_ = 0, driftLengthMs_ = 0;
  double driftFromX_ = 0, driftFromY_ = 0, driftToX_ = 0, driftToY_ = 0;
  std::vector<Performance> performed_;
  int saidCount_ = 0;
};

}  // namespace qb::service
