// Carries out the queued requests in order: each show, hide, animation, speech and
// glide runs its length on the queue's clock before the next one begins.
#include "companion/service/Director.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "companion/service/Alternatives.h"

namespace qb::service {
namespace {

struct AnimationEntry {
  const char* name;
  int lengthMs;
};

constexpr AnimationEntry Animations[] = {
    {"Greet", 1600},        {"GreetReturn", 800},      {"Wave", 1800},
    {"WaveReturn", 800},    {"Congratulate", 1800},    {"CongratulateReturn", 800},
    {"Pleased", 1600},      {"PleasedReturn", 800},    {"Read", 1800},
    {"ReadReturn", 800},    {"Uncertain", 1600},       {"UncertainReturn", 800},
    {"Confused", 1600},     {"ConfusedReturn", 800},   {"Write", 1800},
    {"WriteReturn", 800},
};

const AnimationEntry* FindAnimation(std::string_view name) {
  for (const AnimationEntry& entry : Animations) {
    std::string_view known(entry.name);
    if (known.size() == name.size() &&
        std::equal(known.begin(), known.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        }))
      return &entry;
  }
  return nullptr;
}

double EaseInOut(double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }

// The game's own glides go at speed 2; a glide the screen asks for goes as fast.
constexpr int DriftSpeed = 2;

double GlideMs(double fromX, double fromY, double toX, double toY, int speed) {
  const double distance = std::hypot(toX - fromX, toY - fromY);
  if (speed <= 0 || distance <= 0.5) return 0;
  return std::max(150.0, 1000 * distance / (GlidePixelsPerSecondPerSpeed * speed));
}

double Heading(double t, double dx) { return t < 1 && dx != 0 ? std::sin(t * M_PI) * (dx > 0 ? 1 : -1) : 0; }

}  // namespace

int AnimationLength(std::string_view name) {
  const AnimationEntry* entry = FindAnimation(name);
  return entry ? entry->lengthMs : 0;
}

std::string AnimationName(std::string_view name) {
  const AnimationEntry* entry = FindAnimation(name);
  return entry ? entry->name : "";
}

Director::Director(Voice& voice, int screenWidth, int screenHeight, int frameSize,
                   Random random)
    : voice_(voice),
      screenWidth_(screenWidth),
      screenHeight_(screenHeight),
      frameSize_(frameSize),
      random_(random) {
  // Until it is told where to go the character waits near the upper left.
  state_.x = screenWidth / 20;
  state_.y = screenHeight / 10;
  // Until the game shows a screen, all of it is free.
  screen_.width = screenWidth;
  screen_.height = screenHeight;
}

void Director::Receive(const Request& request) {
  switch (request.kind) {
    case RequestKind::Language:
      voice_.SetLanguage(request.first);
      return;
    case RequestKind::Screen:
      ShowScreen(request.screen);
      return;
    case RequestKind::Play:
      if (AnimationLength(request.text) == 0) return;  // a name the character lacks
      break;
    case RequestKind::Show:
      visibleAfterQueue_ = true;
      break;
    case RequestKind::Hide:
      visibleAfterQueue_ = false;
      break;
    case RequestKind::Speak:
    case RequestKind::Move:
    case RequestKind::Say:
      break;
    default:
      return;
  }
  queue_.push_back(request);
  if (!busy_) Advance(0);
}

void Director::Advance(double ms) {
  double now = state_.clockMs + std::max(0.0, ms);
  // Requests whose time is over hand the rest of the step to the next one, so a long
  // step (a slow frame) does not stretch the queue.
  for (;;) {
    if (busy_) {
      const double endsAt = beganMs_ + lengthMs_;
      if (now < endsAt) break;
      state_.clockMs = endsAt;
      Progress();
      Finish();
    }
    if (queue_.empty()) break;
    Request next = queue_.front();
    queue_.pop_front();
    if (Begin(next)) {
      busy_ = true;
    }
  }
  state_.clockMs = now;
  if (busy_) {
    Progress();
  } else {
    // Idle: the last animation's closing pose has been held long enough.
    state_.animation.clear();
    state_.animationTime = 0;
  }
  ProgressDrift();
}

bool Director::Begin(const Request& request) {
  current_ = request;
  beganMs_ = state_.clockMs;
  lengthMs_ = 0;
  Performance performance{std::string(), beganMs_};
  switch (request.kind) {
    case RequestKind::Show:
      performance.what = request.first ? "show 1" : "show 0";
      if (!state_.onScreen || state_.presence < 1) {
        state_.onScreen = true;
        lengthMs_ = request.first ? 0 : ShowingMs * (1 - state_.presence);
        fromX_ = state_.presence;
      }
      break;
    case RequestKind::Hide:
      performance.what = request.first ? "hide 1" : "hide 0";
      if (state_.onScreen) {
        lengthMs_ = request.first ? 0 : HidingMs * state_.presence;
        fromX_ = state_.presence;
      }
      break;
    case RequestKind::Play:
      current_.text = AnimationName(request.text);
      performance.what = "play " + current_.text;
      state_.animation = current_.text;
      state_.animationTime = 0;
      lengthMs_ = AnimationLength(current_.text);
      break;
    case RequestKind::Speak: {
      const std::string said = PickAlternative(request.text, random_);
      performance.what = "speak " + said;
      if (!said.empty()) {
        state_.balloon = said;
        state_.speaking = true;
        lengthMs_ = std::max(voice_.Say(said), 0) + BalloonHoldMs;
      }
      break;
    }
    case RequestKind::Say:
      // Only the voice: the bee neither opens a balloon nor moves its mouth, and whatever
      // pose it holds stays.
      performance.what = "say " + request.text;
      if (!request.text.empty()) lengthMs_ = std::max(voice_.Say(request.text), 0);
      break;
    case RequestKind::Move: {
      performance.what = "move " + std::to_string(request.first) + " " + std::to_string(request.second) +
                         " " + std::to_string(request.third);
      // The queue's glide takes over from wherever a glide of the screen has got to.
      drifting_ = false;
      fromX_ = state_.x, fromY_ = state_.y;
      FreeNear(request.first, request.second, toX_, toY_);
      lengthMs_ = CrossesRead(fromX_, fromY_, toX_, toY_)
                      ? 0
                      : GlideMs(fromX_, fromY_, toX_, toY_, request.third);
      break;
    }
    default:
      return false;
  }
  performed_.push_back(performance);
  if (lengthMs_ <= 0) {
    Progress();
    Finish();
    return false;
  }
  return true;
}

void Director::Progress() {
  const double t = lengthMs_ > 0 ? std::clamp((state_.clockMs - beganMs_) / lengthMs_, 0.0, 1.0) : 1.0;
  switch (current_.kind) {
    case RequestKind::Show:
      state_.presence = current_.first ? 1 : fromX_ + (1 - fromX_) * t;
      break;
    case RequestKind::Hide:
      state_.presence = current_.first ? 0 : fromX_ * (1 - t);
      break;
    case RequestKind::Play:
      state_.animationTime = t;
      break;
    case RequestKind::Move: {
      const double eased = EaseInOut(t);
      state_.x = fromX_ + (toX_ - fromX_) * eased;
      state_.y = fromY_ + (toY_ - fromY_) * eased;
      state_.heading = Heading(t, toX_ - fromX_);
      break;
    }
    default:
      break;
  }
}

void Director::Finish() {
  busy_ = false;
  switch (current_.kind) {
    case RequestKind::Hide:
      state_.presence = 0;
      state_.onScreen = false;
      state_.balloon.clear();
      voice_.Silence();
      break;
    case RequestKind::Play:
      // The closing pose holds through the speech or glide that follows, as a
      // character's last frame does, until the next animation or the queue runs dry.
      state_.animationTime = 1;
      break;
    case RequestKind::Speak:
      state_.balloon.clear();
      state_.speaking = false;
      break;
    case RequestKind::Move:
      state_.heading = 0;
      break;
    case RequestKind::Say:
      ++saidCount_;
      break;
    default:
      break;
  }
  if (!performed_.empty()) performed_.back().endedMs = state_.clockMs;
}

bool Director::FreeNear(double x, double y, double& toX, double& toY) const {
  const std::optional<Rect> place = FreePlace(screen_, frameSize_, static_cast<int32_t>(std::lround(x)),
                                              static_cast<int32_t>(std::lround(y)));
  if (place) {
    toX = place->left, toY = place->top;
    return true;
  }
  toX = std::clamp(x, 0.0, double(std::max(0, screenWidth_ - frameSize_)));
  toY = std::clamp(y, 0.0, double(std::max(0, screenHeight_ - frameSize_)));
  return false;
}

void Director::ShowScreen(const CompanionScreen& shown) {
  screen_.read = shown.read;
  screen_.seen = shown.seen;
  double x, y;
  if (!FreeNear(state_.x, state_.y, x, y)) {
    // Nowhere to stand: the character stays where it is, out of sight, and its queue goes on.
    state_.away = true;
    drifting_ = false;
    return;
  }
  const bool unseen = state_.away || !state_.onScreen;
  state_.away = false;
  if (unseen) {
    // Back where it was, or put on this screen's nearest free place while nobody sees it.
    state_.x = x, state_.y = y;
    drifting_ = false;
  }
  if (busy_ && current_.kind == RequestKind::Move) {
    // The glide under way ends on this screen's free place nearest its own point.
    fromX_ = state_.x, fromY_ = state_.y;
    FreeNear(current_.first, current_.second, toX_, toY_);
    beganMs_ = state_.clockMs;
    lengthMs_ = CrossesRead(fromX_, fromY_, toX_, toY_)
                    ? 0
                    : GlideMs(fromX_, fromY_, toX_, toY_, current_.third);
    Progress();
    return;
  }
  if (!unseen) Drift(x, y);
}

void Director::Drift(double toX, double toY) {
  const double length = GlideMs(state_.x, state_.y, toX, toY, DriftSpeed);
  if (length <= 0 || CrossesRead(state_.x, state_.y, toX, toY)) {
    // Off what is read at once rather than over it for a moment.
    state_.x = toX, state_.y = toY;
    state_.heading = 0;
    drifting_ = false;
    return;
  }
  drifting_ = true;
  driftBeganMs_ = state_.clockMs;
  driftLengthMs_ = length;
  driftFromX_ = state_.x, driftFromY_ = state_.y;
  driftToX_ = toX, driftToY_ = toY;
}

void Director::ProgressDrift() {
  if (!drifting_) return;
  const double t = std::clamp((state_.clockMs - driftBeganMs_) / driftLengthMs_, 0.0, 1.0);
  const double eased = EaseInOut(t);
  state_.x = driftFromX_ + (driftToX_ - driftFromX_) * eased;
  state_.y = driftFromY_ + (driftToY_ - driftFromY_) * eased;
  state_.heading = Heading(t, driftToX_ - driftFromX_);
  if (t >= 1) drifting_ = false;
}

bool Director::CrossesRead(double fromX, double fromY, double toX, double toY) const {
  return GlideOverlaps(fromX, fromY, toX, toY, frameSize_, frameSize_, screen_.read);
}

bool Director::Resting() const {
  return Idle() && !drifting_ && state_.onScreen && !state_.away && state_.presence >= 1 &&
         state_.balloon.empty();
}

Rect Director::balloonRoom() const {
  double x = state_.x, y = state_.y;
  if (drifting_) {
    x = driftToX_, y = driftToY_;
  } else if (busy_ && current_.kind == RequestKind::Move) {
    x = toX_, y = toY_;
  }
  const auto left = static_cast<int32_t>(std::lround(x));
  const auto top = static_cast<int32_t>(std::lround(y));
  return BalloonRoom(screen_, {left, top, left + frameSize_, top + frameSize_});
}

}  // namespace qb::service
