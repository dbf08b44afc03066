// A model of how well one fact is remembered: difficulty, stability and retrievability
// (the DSR model of the FSRS-4.5 scheduler), with time in days.
//
// A fact's memory is two numbers. Stability S is the number of days after which the
// chance of recalling it has fallen to 90 %; difficulty D, 1 to 10, says how hard it is
// for this learner to make it stick. Retrievability R, the chance of recalling it now,
// follows from S and the days since the fact was last answered:
//
//     R(t, S) = (1 + F t / S) ^ C,   C = -0.5,  F = 19 / 81  (so R(S, S) = 0.9)
//
// Each answer moves S and D by its grade. A success raises S the more the lower R was
// when it came, so answers minutes apart (R still near 1) barely strengthen memory and
// answers days apart do; a lapse drops S to a fraction of what it was.
//
// The model is a pure function of its parameters: the learning benchmark's simulated
// children remember with it, and a practice plan can estimate each fact with it. A set
// of parameters fitted to one child's answers can be passed in place of the defaults.
#pragma once
#include <array>
#include <cstdint>

namespace qb {

// How an answer went, in the scheduler's four grades.
enum class MemoryGrade : uint8_t { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// The model's parameters: the 17 weights w0..w16 and the forgetting curve's shape. The
// defaults are FSRS-4.5's published ones, fitted by its authors to some 20,000 learners'
// review logs.
struct MemoryParameters {
  // w0..w3: the first stability after Again, Hard, Good, Easy.
  // w4, w5: the first difficulty, w4 - (G - 3) w5.
  // w6: how far a grade moves the difficulty; w7: its reversion towards w4.
  // w8..w10: the stability a success gains (scale, damping by S, weight of 1 - R).
  // w11..w14: the stability after a lapse (scale, D, S and R exponents).
  // w15, w16: the gain of a Hard and an Easy success against a Good one.
  std::array<double, 17> w = {0.4872, 1.4003, 3.7145, 13.8206, 5.1618, 1.2298,
                              0.8975, 0.031,  1.6474, 0.1367,  1.0461, 2.1072,
                              0.0793, 0.3246, 1.587,  0.2272,  2.8755};
  double decay = -0.5;          // C, the forgetting curve's power
  double factor = 19.0 / 81.0;  // F, so that R is 0.9 after S days
  double minStability = 0.01;   // days, about a quarter of an hour
  double maxStability = 36500;  // days, a hundred years
  bool operator==(const MemoryParameters&) const = default;
};

// One fact's memory after at least one answer.
struct MemoryState {
  double stability = 0;   // days until R falls to 0.9
  double difficulty = 0;  // 1 (easy) .. 10 (hard)
  bool operator==(const MemoryState&) const = default;
};

class MemoryModel {
 public:
  explicit MemoryModel(const MemoryParameters& parameters = {});
  const MemoryParameters& parameters() const { return p_; }

  // The chance of recalling a fact of stability `stability` `elapsedDays` after its
  // last answer: 1 at once, 0.9 after `stability` days, falling ever more slowly.
  double Retrievability(double stability, double elapsedDays) const;
  // The days after the last answer at which R has fallen to `retention` (0 < r < 1).
  double DaysUntil(double stability, double retention) const;

  // The memory a fact's first answer leaves.
  MemoryState First(MemoryGrade grade) const;
  // The memory after one more answer, `elapsedDays` after the one before.
  MemoryState Next(const MemoryState& state, double elapsedDays, MemoryGrade grade) const;

  // The parts of Next, for those who want them apart.
  double NextDifficulty(double difficulty, MemoryGrade grade) const;
  double StabilityAfterSuccess(const MemoryState& state, double retrievability,
                               MemoryGrade grade) const;
  double StabilityAfterLapse(const MemoryState& state, double retrievability) const;

 private:
  double ClampStability(double s) const;
  MemoryParameters p_;
};

// The grade a counted answer earns: wrong is Again, right but slower than the fluency
// threshold is Hard, right within it Good. (Easy is left to a fact the learner says is
// trivial; an answer alone never says that.)
MemoryGrade GradeOfAnswer(bool right, int32_t responseMs, int32_t thresholdMs);

// Days between two moments given in seconds, as the model counts time.
inline constexpr double SecondsPerDay = 86400.0;
inline double DaysBetween(int64_t fromSeconds, int64_t toSeconds) {
  return static_cast<double>(toSeconds - fromSeconds) / SecondsPerDay;
}

}  // namespace qb
