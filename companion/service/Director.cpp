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

}  // namespace

int AnimationLength(std::string_view name) {
  const AnimationEntry* entry = FindAnimation(name);
  return entry ? entry->lengthMs : 0;
}

std::string AnimationName(std::string_view name) {
  const AnimationEntry* entry = FindAnimation(name);
  return entry ? entry->name : "";
}

Director::Director(Voice& voice, int screenWidth, int screenHeight, int frameSize)
    : voice_(voice), screenWidth_(screenWidth), screenHeight_(screenHeight), frameSize_(frameSize) {
  // Until it is told where to go the character waits near the upper left.
  state_.x = screenWidth / 20;
  state_.y = screenHeight / 10;
}

void Director::Receive(const Request& request) {
  switch (request.kind) {
    case RequestKind::Language:
      voice_.SetLanguage(request.first);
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
      const std::string said = PickAlternative(request.text);
      performance.what = "speak " + said;
      if (!said.empty()) {
        state_.balloon = said;
        state_.speaking = true;
        lengthMs_ = std::max(voice_.Say(said), 0) + BalloonHoldMs;
      }
      break;
    }
    case RequestKind::Move: {
      performance.what = "move " + std::to_string(request.first) + " " + std::to_string(request.second) +
                         " " + std::to_string(request.third);
      fromX_ = state_.x, fromY_ = state_.y;
      toX_ = std::clamp(request.first, 0, std::max(0, screenWidth_ - frameSize_));
      toY_ = std::clamp(request.second, 0, std::max(0, screenHeight_ - frameSize_));
      const double distance = std::hypot(toX_ - fromX_, toY_ - fromY_);
      if (request.third > 0 && distance > 0.5) {
        lengthMs_ = std::max(150.0, 1000 * distance / (GlidePixelsPerSecondPerSpeed * request.third));
      }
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
      const double dx = toX_ - fromX_;
      state_.heading = t < 1 && dx != 0 ? std::sin(t * M_PI) * (dx > 0 ? 1 : -1) : 0;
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
    default:
      break;
  }
  if (!performed_.empty()) performed_.back().endedMs = state_.clockMs;
}

}  // namespace qb::service
