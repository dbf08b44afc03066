// The fluency rule over each fact's last three counted answers.
#include "Fluency.h"

#include <algorithm>

namespace qb {
namespace {

// The newest answers of one fact, newest first.
struct Window {
  int count = 0;
  const AnswerRecord* answers[FluencyWindow] = {};
};

// Counts right answers and the quick ones among them, so quick never exceeds right; wrong answers
// still lend their times to the median.
FactSpeed Judge(const Window& w, int32_t thresholdMs) {
  FactSpeed speed;
  speed.answers = w.count;
  // Without answers the defaults stand: a median of -1 and NotYet.
  if (w.count == 0) return speed;
  int32_t times[FluencyWindow];
  int right = 0, quick = 0;
  for (int i = 0; i < w.count; ++i) {
    times[i] = w.answers[i]->responseMs;
    if (w.answers[i]->right) {
      ++right;
      if (w.answers[i]->responseMs <= thresholdMs) ++quick;
    }
  }
  // The middle one of three; of two the mean, so neither answer alone decides it.
  if (w.count == 1) {
    speed.medianMs = times[0];
  } else if (w.count == 2) {
    // The sum is formed in 64 bits because two large int32_t times could overflow; the halved
    // result fits again.
    speed.medianMs = static_cast<int32_t>((int64_t{times[0]} + times[1]) / 2);
  } else {
    // For 1500, 4000 and 2000 the inner terms are 1500 and min(4000, 2000) = 2000, and the larger,
    // 2000, is the median.
    speed.medianMs = std::max(std::min(times[0], times[1]),
                              std::min(std::max(times[0], times[1]), times[2]));
  }
  speed.state = quick >= 2 ? Fluency::Fluent : right >= 2 ? Fluency::RightButSlow : Fluency::NotYet;
  return speed;
}

}  // namespace

bool CountsTowardFluency(const AnswerRecord& answer) {
  return !answer.shownFirst && answer.responseMs >= FastestReadingMs;
}

int ClampFluencySeconds(int seconds) {
  return std::clamp(seconds, MinFluencySeconds, MaxFluencySeconds);
}

FactSpeed FactFluency(std::span<const AnswerRecord> records, int fact, int32_t thresholdMs) {
  Window w;
  // The window points into the caller's records, which must stay alive until Judge returns.
  for (auto it = records.rbegin(); it != records.rend() && w.count < FluencyWindow; ++it)
    if (it->fact() == fact && CountsTowardFluency(*it)) w.answers[w.count++] = &*it;
  return Judge(w, thresholdMs);
}

std::array<FactSpeed, TableFactCount> FluencyOfAllFacts(std::span<const AnswerRecord> records,
                                                        int32_t thresholdMs) {
  std::array<Window, TableFactCount> windows{};
  // Facts whose window is full; once all are, older records can change nothing and the scan stops.
  int full = 0;
  for (auto it = records.rbegin(); it != records.rend() && full < TableFactCount; ++it) {
    const int fact = it->fact();
    if (fact < 0 || fact >= TableFactCount || !CountsTowardFluency(*it)) continue;
    Window& w = windows[fact];
    // Skipping a full window keeps its newest three and keeps it from being counted in full twice.
    if (w.count == FluencyWindow) continue;
    w.answers[w.count++] = &*it;
    if (w.count == FluencyWindow) ++full;
  }
  std::array<FactSpeed, TableFactCount> speeds{};
  for (int k = 0; k < TableFactCount; ++k) speeds[k] = Judge(windows[k], thresholdMs);
  return speeds;
}

void FluencyTracker::Add(const AnswerRecord& answer) {
  const int fact = answer.fact();
  if (fact < 0 || fact >= TableFactCount || !CountsTowardFluency(answer)) return;
  Recent& r = facts_[fact];
  // Shifts from the old end so no entry is overwritten before it is copied; with three held, the
  // oldest drops out.
  for (int i = std::min(r.count, FluencyWindow - 1); i > 0; --i) r.newestFirst[i] = r.newestFirst[i - 1];
  r.newestFirst[0] = answer;
  r.count = std::min(r.count + 1, FluencyWindow);
  // Read before the state is replaced, so fluent_ moves by +1, 0 or -1 as the fact enters or
  // leaves Fluent.
  const Fluency before = states_[fact];
  states_[fact] = speed(fact).state;
  fluent_ += (states_[fact] == Fluency::Fluent) - (before == Fluency::Fluent);
}

// Indexes without a range check: fact must lie in 0..TableFactCount - 1.
FactSpeed FluencyTracker::speed(int fact) const {
  Window w;
  const Recent& r = facts_[fact];
  w.count = r.count;
  for (int i = 0; i < r.count; ++i) w.answers[i] = &r.newestFirst[i];
  return Judge(w, thresholdMs_);
}

const char* FluencyName(Fluency state) {
  switch (state) {
    case Fluency::Fluent: return "fluent";
    case Fluency::RightButSlow: return "right but slow";
    case Fluency::NotYet: break;
  }
  return "not yet";
}

std::string FormatTenths(int32_t ms) {
  // Adding 50 rounds halves up: 2150 gives 22 tenths, "2.2". Negative times, such as the -1 of a
  // missing median, become "0.0".
  const int64_t tenths = (std::max<int64_t>(ms, 0) + 50) / 100;
  return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

std::string FormatSeconds(int32_t ms) { return FormatTenths(ms) + " s"; }

}  // namespace qb
