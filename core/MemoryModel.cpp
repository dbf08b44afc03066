// The difficulty, stability and retrievability of one fact's memory, and how answers move them.
#include "MemoryModel.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

constexpr double MinDifficulty = 1, MaxDifficulty = 10;

int G(MemoryGrade grade) { return static_cast<int>(grade); }

}  // namespace

MemoryModel::MemoryModel(const MemoryParameters& parameters) : p_(parameters) {}

double MemoryModel::ClampStability(double s) const {
  return std::clamp(s, p_.minStability, p_.maxStability);
}

double MemoryModel::Retrievability(double stability, double elapsedDays) const {
  const double s = ClampStability(stability);
  return std::pow(1 + p_.factor * std::max(elapsedDays, 0.0) / s, p_.decay);
}

double MemoryModel::DaysUntil(double stability, double retention) const {
  const double r = std::clamp(retention, 1e-6, 1 - 1e-9);
  return ClampStability(stability) / p_.factor * (std::pow(r, 1 / p_.decay) - 1);
}

MemoryState MemoryModel::First(MemoryGrade grade) const {
  const int g = G(grade);
  MemoryState state;
  state.stability = ClampStability(p_.w[g - 1]);
  state.difficulty = std::clamp(p_.w[4] - (g - 3) * p_.w[5], MinDifficulty, MaxDifficulty);
  return state;
}

double MemoryModel::NextDifficulty(double difficulty, MemoryGrade grade) const {
  const double moved = difficulty - p_.w[6] * (G(grade) - 3);
  // Reverting a little towards the first difficulty of a Good answer keeps a run of
  // grades from pinning D at either end for good.
  const double reverted = p_.w[7] * p_.w[4] + (1 - p_.w[7]) * moved;
  return std::clamp(reverted, MinDifficulty, MaxDifficulty);
}

double MemoryModel::StabilityAfterSuccess(const MemoryState& state, double retrievability,
                                          MemoryGrade grade) const {
  const double s = ClampStability(state.stability);
  const double bonus = grade == MemoryGrade::Hard ? p_.w[15] : grade == MemoryGrade::Easy ? p_.w[16] : 1;
  const double gain = std::exp(p_.w[8]) * (11 - state.difficulty) * std::pow(s, -p_.w[9]) *
                      (std::exp(p_.w[10] * (1 - retrievability)) - 1) * bonus;
  return ClampStability(s * (1 + gain));
}

double MemoryModel::StabilityAfterLapse(const MemoryState& state, double retrievability) const {
  const double s = ClampStability(state.stability);
  const double after = p_.w[11] * std::pow(state.difficulty, -p_.w[12]) *
                       (std::pow(s + 1, p_.w[13]) - 1) * std::exp(p_.w[14] * (1 - retrievability));
  // Forgetting never leaves a memory stronger than it was.
  return ClampStability(std::min(after, s));
}

MemoryState MemoryModel::Next(const MemoryState& state, double elapsedDays,
                              MemoryGrade grade) const {
  const double r = Retrievability(state.stability, elapsedDays);
  MemoryState next;
  // The new stability is judged by the difficulty the fact had when it was answered.
  next.stability = grade == MemoryGrade::Again ? StabilityAfterLapse(state, r)
                                               : StabilityAfterSuccess(state, r, grade);
  next.difficulty = NextDifficulty(state.difficulty, grade);
  return next;
}

MemoryGrade GradeOfAnswer(bool right, int32_t responseMs, int32_t thresholdMs) {
  if (!right) return MemoryGrade::Again;
  return responseMs <= thresholdMs ? MemoryGrade::Good : MemoryGrade::Hard;
}

}  // namespace qb
