// The simulated child's memory, taking in of new facts, and answers.
#include "bench/learning/SimulatedChild.h"

#include <algorithm>
#include <cmath>

#include "core/CardTable.h"
#include "core/RoundState.h"

namespace qblearn {
namespace {

// Keeps one learner's state for each fact and plays its answers from a single random stream, so
// the order and number of draws decide every later result. The constructor draws the learning rate
// and the facts known at the start. StartSession must run before See can take in a new fact,
// because the cap is 0 until then. Respond draws an answer and updates the memory, while
// ChanceParts works out the odds of a test without drawing or changing anything.
constexpr double SecondsPerDay = 86400;

bool Either(int fact, int factor) {
  return qb::FirstFactor(fact) == factor || qb::SecondFactor(fact) == factor;
}

// The chance that a log-normal time of median `medianMs` is at most `ms`.
double WithinChance(double ms, double medianMs, double spread) {
  if (ms <= 0) return 0;
  // The normal distribution function of the log time: at the median the log is 0 and the result
  // 0.5. A 3000 ms limit against a 4500 ms median with spread 0.3 gives about 0.09.
  return 0.5 * std::erfc(-std::log(ms / medianMs) / (spread * std::sqrt(2.0)));
}

}  // namespace

bool IsEasyFact(int fact) {
  for (const int factor : {0, 1, 2, 5, 10})
    if (Either(fact, factor)) return true;
  return false;
}

SimulatedChild::SimulatedChild(const ChildParameters& parameters, uint64_t seed)
    : p_(parameters), model_(parameters.memory), random_(seed) {
  std::normal_distribution<double> rate(p_.acquisitionMean, p_.acquisitionSd);
  rate_ = p_.acquisitionSd > 0 ? std::max(0.5, rate(random_)) : p_.acquisitionMean;
  std::uniform_real_distribution<double> unit(0, 1);
  std::normal_distribution<double> spread(0, 0.5);
  for (int k = 0; k < FactCount; ++k) {
    const int a = qb::FirstFactor(k), b = qb::SecondFactor(k);
    double known = 0;
    // The first match wins, so 2×5 gets the chance for 2 and 10, and only 3×3 and 4×4 reach the
    // small squares.
    if (Either(k, 0) || Either(k, 1)) known = p_.knownTimes0or1;
    else if (Either(k, 2) || Either(k, 10)) known = p_.knownTimes2or10;
    else if (Either(k, 5)) known = p_.knownTimes5;
    else if (a == b && a <= 5) known = p_.knownSmallSquare;
    // Both draws are made for every fact, so one prior changed leaves the others alone.
    const double u = unit(random_), s = p_.priorStability * std::exp(spread(random_));
    if (u < known) {
      Fact& f = facts_[k];
      f.known = true;
      f.memory = {s, 4.0};
      f.lastDay = -p_.priorDaysAgo;
    }
  }
}

void SimulatedChild::StartSession() {
  takenIn_ = 0;
  const double whole = std::floor(rate_);
  // A rate of 4.05 gives a cap of 4, or 5 with chance 0.05.
  cap_ = static_cast<int>(whole) +
         (std::uniform_real_distribution<double>(0, 1)(random_) < rate_ - whole ? 1 : 0);
}

void SimulatedChild::See(int fact, double day) {
  Fact& f = facts_[fact];
  // Set before the known check, so a known fact's trace is refreshed too, though its long-term
  // memory stays as it was.
  f.seenDay = day;
  if (f.known) return;
  if (takenIn_ >= cap_ || std::uniform_real_distribution<double>(0, 1)(random_) >= p_.takeInChance)
    return;
  // Taken in once: as weak as a first answer the learner got wrong.
  f.known = true;
  f.memory = model_.First(qb::MemoryGrade::Again);
  f.lastDay = day;
  ++takenIn_;
}

double SimulatedChild::RecallMedianMs(double stability) const {
  return p_.quickMs + (p_.slowMs - p_.quickMs) * std::exp(-stability / p_.stabilityScale);
}

int32_t SimulatedChild::Time(double medianMs) {
  std::normal_distribution<double> z(0, p_.timeSpread);
  return static_cast<int32_t>(std::lround(medianMs * std::exp(z(random_))));
}

double SimulatedChild::Retrievability(int fact, double day) const {
  const Fact& f = facts_[fact];
  return f.known ? model_.Retrievability(f.memory.stability, day - f.lastDay) : 0;
}

Answer SimulatedChild::Respond(int fact, CardKind kind, double day) {
  Fact& f = facts_[fact];
  std::uniform_real_distribution<double> unit(0, 1);
  // The clamp keeps the trace at most 1 if `day` falls before the sighting.
  const double trace = std::exp(-std::max(0.0, day - f.seenDay) * SecondsPerDay / p_.traceSeconds);
  Answer answer;
  if (f.known) {
    const double elapsed = day - f.lastDay;
    const double r = model_.Retrievability(f.memory.stability, elapsed);
    // Recall fails only if memory and trace both fail: 0.5 and 0.4 give 1 - 0.5 × 0.6 = 0.7.
    const double recall = 1 - (1 - r) * (1 - trace);
    const bool recalled = unit(random_) < recall;
    // Read before the review below replaces the stability, so the time reflects the memory that
    // produced the answer.
    const double median = RecallMedianMs(f.memory.stability);
    f.memory = model_.Next(f.memory, elapsed,
                           recalled ? qb::MemoryGrade::Good : qb::MemoryGrade::Again);
    f.lastDay = day;
    if (recalled) {
      answer = {true, Time(trace > r ? std::min(median, p_.traceMs) : median), true};
      return answer;
    }
  } else if (unit(random_) < trace) {
    // The fact stays unknown: only See takes one in.
    return {true, Time(p_.traceMs), true};
  }
  // A known fact whose recall failed lands here too.
  if (IsEasyFact(fact)) return {unit(random_) < p_.deriveRight, Time(p_.deriveMs), false};
  if (kind == CardKind::Choice)
    return {unit(random_) < 1.0 / qb::AnswerChoiceCount, Time(p_.guessMs), false};
  return {false, Time(p_.wrongMs), false};
}

double SimulatedChild::ChanceRightWithin(int fact, double day, double withinMs) const {
  return ChanceParts(fact, day, withinMs).right;
}

SimulatedChild::TestParts SimulatedChild::ChanceParts(int fact, double day, double withinMs) const {
  const Fact& f = facts_[fact];
  const double derive =
      IsEasyFact(fact) ? p_.deriveRight * WithinChance(withinMs, p_.deriveMs, p_.timeSpread) : 0;
  if (!f.known) return {derive, 1 - derive, 0, 0};
  const double r = model_.Retrievability(f.memory.stability, day - f.lastDay);
  const double within = WithinChance(withinMs, RecallMedianMs(f.memory.stability), p_.timeSpread);
  // With r 0.8, within 0.9 and derive 0.1: right 0.74, forgotten 0.18, slow 0.08. The short-term
  // trace is left out.
  return {r * within + (1 - r) * derive, 0, (1 - r) * (1 - derive), r * (1 - within)};
}

}  // namespace qblearn
