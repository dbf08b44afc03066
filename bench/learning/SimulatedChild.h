// The simulated child of the learning benchmark: what it knows of each fact, how it takes in
// new ones, and how it answers.
#pragma once
#include <array>
#include <cstdint>
#include <random>

#include "core/Fluency.h"
#include "core/MemoryModel.h"

namespace qblearn {

inline constexpr int FactCount = qb::TableFactCount;

// Every number the child is made of, with where it comes from (the README lists them).
struct ChildParameters {
  // New facts taken in per session: drawn per child from N(mean, sd), incremental-rehearsal
  // studies of children of 8 to 9. A fixed rate (sd 0) for the sensitivity runs.
  double acquisitionMean = 4.05, acquisitionSd = 0.71;
  // The chance that seeing an unknown fact's answer makes it stick, while the child has
  // taken in fewer than its cap this session; then none. The cap is the whole part of the
  // rate, and one more with the chance of its fraction, drawn each session, so a session
  // with enough new facts takes in the rate on average.
  double takeInChance = 0.35;
  // A fact just seen is held in the short-term trace for a while: right with
  // exp(-seconds / traceSeconds) whether or not it was taken in.
  double traceSeconds = 20;
  // Prior knowledge at the start: the chance that a fact of each kind is known, and the
  // stability it then has (days, as if last practised `priorDaysAgo` days before).
  double knownTimes0or1 = 0.85, knownTimes2or10 = 0.75, knownTimes5 = 0.6, knownSmallSquare = 0.5;
  double priorStability = 12, priorDaysAgo = 3;
  // Response times, log-normal. A retrieval's median falls with stability from slowMs
  // towards quickMs (scale stabilityScale days); the short-term trace answers in traceMs.
  double slowMs = 3000, quickMs = 1200, stabilityScale = 4, traceMs = 1500, timeSpread = 0.3;
  // A failed retrieval: an easy fact is worked out (right with deriveRight, slowly), a
  // choice card is a guess among the four after guessMs, a typed card is wrong after wrongMs.
  double deriveMs = 4500, deriveRight = 0.9, guessMs = 4000, wrongMs = 6000;
  qb::MemoryParameters memory;
};

enum class CardKind : uint8_t { Choice, Typed };

struct Answer {
  bool right = false;
  int32_t ms = 0;
  bool recalled = false;  // from memory (long-term or the short-term trace), not worked out or guessed
};

// ×0, ×1, ×2, ×5 and ×10, which a child can work out when recall fails.
bool IsEasyFact(int fact);

// One child. Time is in days since the first session's midnight.
class SimulatedChild {
 public:
  // The child's own draws (its rate, what it knows at the start) come from `seed`, so the
  // same seed is the same child in every schedule; its answers draw from the same stream.
  SimulatedChild(const ChildParameters& parameters, uint64_t seed);

  double acquisitionRate() const { return rate_; }
  // A new session starts: the count of facts taken in starts again.
  void StartSession();
  int takenInThisSession() const { return takenIn_; }

  // The child sees fact `fact` whole at `day` (a new fact, a fact put back, the answer
  // after a card): an unknown fact may be taken in, and the short-term trace is fresh.
  void See(int fact, double day);
  // The child answers `fact` shown at `day`: recalls it with its memory's chance, or
  // works it out, guesses or misses; the memory takes the answer as a review.
  Answer Respond(int fact, CardKind kind, double day);

  // What a test at `day` would find without practising: the chance of answering `fact`
  // right within `withinMs` on a typed card (recall, or working out an easy fact).
  double ChanceRightWithin(int fact, double day, double withinMs) const;
  // The same test's chance for `fact` split four ways, summing to 1: right within the limit,
  // wrong or slow because never taken in, forgotten (known but not recalled, nor worked out
  // in time), recalled but slower than the limit.
  struct TestParts {
    double right = 0, notTakenIn = 0, forgotten = 0, slow = 0;
  };
  TestParts ChanceParts(int fact, double day, double withinMs) const;

  bool knows(int fact) const { return facts_[fact].known; }
  double Retrievability(int fact, double day) const;
  const qb::MemoryModel& model() const { return model_; }

 private:
  struct Fact {
    bool known = false;
    qb::MemoryState memory;
    double lastDay = 0;        // the last review or sight
    double seenDay = -1e9;     // the last time its answer was seen
  };
  double RecallMedianMs(double stability) const;
  int32_t Time(double medianMs);

  ChildParameters p_;
  qb::MemoryModel model_;
  std::mt19937_64 random_;
  double rate_ = 0;
  int takenIn_ = 0;
  int cap_ = 0;  // facts this session can take in
  std::array<Fact, FactCount> facts_{};
};

}  // namespace qblearn
