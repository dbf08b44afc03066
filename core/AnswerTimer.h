// The response time of one card: from the moment it can be answered to the answer, less
// every stretch in which something else held the child's attention.
#pragma once
#include <cstdint>
#include <optional>

namespace qb {

// What stops the timer: only what keeps the child from answering the card. Several can
// hold at once (the window may lose the focus while a tip is open); the timer runs only
// while none holds. A question read aloud is none of them: the card takes its answer
// meanwhile, and a child who reads faster than the voice answers before it has finished.
enum class TimerHold : unsigned {
  Companion = 1u << 0,  // the companion's reaction and its pause, which drop all input
  Tip = 1u << 1,        // the tip dialog is open over the card
  FocusLost = 1u << 2,  // the game window does not have the keyboard focus
};

// A value the round flow drives with the monotonic clock's readings; it reads no clock
// itself. Holds outlive a card: the window that lost the focus before a card became
// answerable keeps the next card's timer stopped until the focus returns.
class AnswerTimer {
 public:
  // The card can be answered: counting starts from zero (at once unless a hold is on).
  void Start(int64_t nowMs);
  void Hold(TimerHold why, int64_t nowMs);
  void Release(TimerHold why, int64_t nowMs);
  // The answer: the milliseconds counted since Start, and the timer is idle again.
  // Nothing when it was not started.
  std::optional<int64_t> Stop(int64_t nowMs);

  int64_t ElapsedMs(int64_t nowMs) const;
  bool started() const { return started_; }
  bool running() const { return started_ && holds_ == 0; }

 private:
  void Bank(int64_t nowMs);  // adds the running stretch up to now

  bool started_ = false;
  unsigned holds_ = 0;
  int64_t bankedMs_ = 0;
  int64_t sinceMs_ = 0;  // start of the running stretch
};

}  // namespace qb
