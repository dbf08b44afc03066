// One session of spaced practice: which fact comes next, and how it is asked, from each fact's memory and the session so far.
#pragma once
#include <array>
#include <cstdint>
#include <deque>

#include "ChildRates.h"
#include "FactHistory.h"

namespace qb {

// Reviews come when the predicted recall has fallen to this.
inline constexpr double TargetRecall = 0.9;
// Facts being learnt at once: a new fact comes in only while fewer are.
inline constexpr int MaxLearningAtOnce = 3;
// Other cards before a fact just shown whole comes back, then between its next answers.
inline constexpr std::array<int, 3> LearningGaps = {2, 5, 10};

enum class CardKind : uint8_t {
  New,         // a fact not learnt yet, shown whole first
  QuickCheck,  // an easy fact not seen before, asked cold: known, or taught from here
  Learning,    // a fact shown whole this session, back after other cards
  Review,      // due: its predicted recall has fallen to the target
  Extra,       // nothing is due: the fact with the lowest predicted recall
};

struct PlannedCard {
  int32_t fact = 0;
  CardKind kind = CardKind::New;
  bool showWhole = false;  // the fact is shown whole before it can be answered
  bool typed = false;      // answered in the box rather than by the four buttons
  bool operator==(const PlannedCard&) const = default;
};

// The facts a child is likely to know already (0, 1, 2, 5 and 10 times anything, and the
// small squares): a new one of these is checked before it is taught.
bool QuickCheckFact(int fact);

// Facts with a memory whose predicted recall is at or below the target at `seconds`.
int32_t FactsDueAt(const FactHistory& history, double forgettingScale, int64_t seconds);
// The moment today's practice day ends (PracticeDay turns): "due today" is due by then.
int64_t EndOfPracticeDay(const TimeStamp& now);

class SpacedSession {
 public:
  // Plays on `history`, which each answer then moves on.
  SpacedSession(FactHistory& history, const ChildRates& rates);

  // The next card at `now`. Never the card just asked while another can come.
  PlannedCard Next(const TimeStamp& now);
  // The counted answer to the card Next returned last (shownFirst when it was read off
  // the fact shown whole).
  void Answered(const AnswerRecord& answer);

  int32_t newFactsLimit() const { return newLimit_; }
  int32_t newFacts() const { return newFacts_; }
  int32_t learningCount() const;
  const ChildRates& rates() const { return rates_; }

 private:
  struct Step {
    bool active = false;
    int32_t step = 0;      // index into LearningGaps of the gap now running
    int64_t dueCard = 0;   // the card number at which it comes back
    bool asked = false;    // asked this session
    bool deferred = false; // missed while the session could teach no more: left to a later one
  };
  bool Due(int f, int64_t now) const;
  int32_t NextUnlearnt() const;
  // The next easy fact never asked, for a quick check, or -1.
  int32_t NextUnchecked() const;
  // Another new fact can be taught now.
  bool CanTeach() const;
  bool RecentlyAsked(int f) const;
  void StartLearning(int f, int32_t step);

  FactHistory& history_;
  ChildRates rates_;
  int32_t newLimit_;
  int32_t newFacts_ = 0;
  int64_t cardNumber_ = 0;  // cards picked this session
  std::array<Step, TableFactCount> steps_{};
  std::deque<int32_t> recent_;  // the facts of the last few cards, newest last
  PlannedCard last_{-1};
  bool hasLast_ = false;
};

}  // namespace qb
