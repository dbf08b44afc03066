// The answer timer: banked running stretches, stopped by any hold.
#include "AnswerTimer.h"

namespace qb {

void AnswerTimer::Bank(int64_t nowMs) {
  // A reading earlier than the last one (a caller that mixed clocks) adds nothing
  // rather than taking time away.
  if (running() && nowMs > sinceMs_) bankedMs_ += nowMs - sinceMs_;
  sinceMs_ = nowMs;
}

void AnswerTimer::Start(int64_t nowMs) {
  started_ = true;
  bankedMs_ = 0;
  sinceMs_ = nowMs;
}

void AnswerTimer::Hold(TimerHold why, int64_t nowMs) {
  Bank(nowMs);
  holds_ |= static_cast<unsigned>(why);
}

void AnswerTimer::Release(TimerHold why, int64_t nowMs) {
  Bank(nowMs);
  holds_ &= ~static_cast<unsigned>(why);
}

std::optional<int64_t> AnswerTimer::Stop(int64_t nowMs) {
  if (!started_) return std::nullopt;
  Bank(nowMs);
  started_ = false;
  return bankedMs_;
}

int64_t AnswerTimer::ElapsedMs(int64_t nowMs) const {
  if (!started_) return 0;
  return bankedMs_ + (running() && nowMs > sinceMs_ ? nowMs - sinceMs_ : 0);
}

}  // namespace qb
