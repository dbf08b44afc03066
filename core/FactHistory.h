// Each fact's memory as the answer log tells it: replayed from the whole log when a child starts, then kept up answer by answer.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "AnswerLog.h"
#include "Fluency.h"
#include "MemoryModel.h"
#include "ProgressHistory.h"  // SessionGapSeconds: the report's sessions are these too

namespace qb {

// The day an answer belongs to: the local calendar day, turning at three in the morning,
// so a session played late in the evening stays on one day.
int32_t PracticeDay(const TimeStamp& t);

struct FactMemory {
  bool seen = false;          // answered at all, echoes included
  bool hasMemory = false;     // recalled once: from then on it has a memory
  MemoryState memory;         // valid with hasMemory
  int64_t lastSeconds = 0;    // the last answer that counts, seconds since 1970
  int32_t learntDay = -1;     // the day of its first right answer since its last lapse
  int32_t lastRightDay = -1;  // the last day it was answered right
  bool mastered = false;      // fluent on a later day than it was learnt, and not missed since
  int32_t firstSession = -1;  // the session it was first answered (or first taught) in
  int32_t lastSession = -1;   // the session of its latest answer
  bool knownAtFirst = false;  // its first answer was fluent and right without being shown
  bool taught = false;        // shown whole, or asked twice, in the session it came in
  bool resolved = false;      // taught, then answered (counting) in a later session
  // Known at once, or recalled in a later session than its answer before: the child holds
  // it. A fact not held is still to be learnt, whatever memory the same-day answers gave it.
  bool held = false;
};

// One answer that came at least half a day after the one before: what fitting the
// forgetting curve to a child looks at.
struct SpacedOutcome {
  float stability = 0;    // the model's stability before the answer
  float elapsedDays = 0;  // since the answer before
  bool right = false;
};

// The new facts a session introduced, and what became of them at their next session.
struct SessionIntake {
  int32_t introduced = 0;  // facts taught in it: not known at once, shown or asked again
  int32_t resolved = 0;    // of those, answered (counting) in a later session
  int32_t recalled = 0;    // of those, right at that answer
  // A fact missed there is taught again later as a new fact of that later session: it
  // takes as much of the child's intake as one never seen.
};

class FactHistory {
 public:
  // `fluencyMs`: a right answer slower than this is a weaker success than a quick one.
  FactHistory(const MemoryModel& model, int32_t fluencyMs);

  // One answer, in the order the log holds them. An echo (shownFirst), given just after
  // the fact was shown whole, is read off the screen: it counts nothing toward memory.
  void Add(const AnswerRecord& answer);
  // Every answer of a log, oldest first.
  void AddAll(const std::vector<AnswerRecord>& answers);

  const FactMemory& fact(int f) const { return facts_[f]; }
  const MemoryModel& model() const { return model_; }
  int32_t fluencyMs() const { return fluencyMs_; }
  // The predicted chance of recalling fact `f` at `nowSeconds`, its stability scaled by
  // the child's forgetting scale; 0 for a fact without memory.
  double Recall(int f, int64_t nowSeconds, double forgettingScale = 1) const;

  const std::vector<SpacedOutcome>& spacedOutcomes() const { return outcomes_; }
  const std::vector<SessionIntake>& sessions() const { return sessions_; }
  int64_t lastAnswerSeconds() const { return lastAnswer_; }
  bool empty() const { return sessions_.empty(); }
  // Facts answered right on a day, each fact once a day: the puzzle's pieces.
  int32_t rightFactDays() const { return rightFactDays_; }
  int32_t masteredCount() const;

 private:
  MemoryModel model_;
  int32_t fluencyMs_;
  std::array<FactMemory, TableFactCount> facts_{};
  std::vector<SpacedOutcome> outcomes_;
  std::vector<SessionIntake> sessions_;
  int64_t lastAnswer_ = 0;
  int32_t rightFactDays_ = 0;
};

}  // namespace qb
