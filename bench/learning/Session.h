// One practice session of the learning benchmark: its clock and budget, where its time
// goes, and what is noted of the child's answers across a whole run of sessions.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "bench/learning/SimulatedChild.h"

namespace qblearn {

// Where play time goes.
enum class Spent : uint8_t {
  Answering,     // from the card up to the child's answer
  ShownWhole,    // the game's whole fact before its choices (a new or just-missed fact)
  Celebration,   // the game's blink of the right answer
  Tip,           // reading the game's tip after a wrong answer
  Companion,     // the companion's pauses after praise and mistakes
  Dialogs,       // the reward choice and the reward won page
  CardFeedback,  // a flash card's answer read after the child's
  Count
};
const char* SpentName(Spent what);

struct TimeBook {
  std::array<int64_t, static_cast<int>(Spent::Count)> ms{};
  int64_t total() const;
  int64_t& operator[](Spent what) { return ms[static_cast<int>(what)]; }
  int64_t operator[](Spent what) const { return ms[static_cast<int>(what)]; }
};

// What one child's run of sessions under one schedule left noted.
struct RunNotes {
  TimeBook time;
  int countedAnswers = 0;            // first answers to a card, as the game counts them
  int echoAnswers = 0;               // of them, given straight after the fact was shown whole
  std::vector<double> gapDays;       // between consecutive answers to the same fact
  std::vector<int> newFactsSeen;     // per session: facts the schedule put up for the first time
  std::vector<int> takenIn;          // per session: facts the child took in
  double firstRewardMinutes = -1;    // minutes played to the first reward won, -1: none
  std::array<double, FactCount> lastAnswerDay{};
  std::array<bool, FactCount> presented{};
  RunNotes() { lastAnswerDay.fill(-1); }
};

class Session {
 public:
  // A session of `lengthMs` starting at `startDay` (days since the first session's
  // midnight), after `minutesBefore` minutes of earlier sessions.
  Session(SimulatedChild& child, RunNotes& notes, double startDay, int64_t lengthMs,
          double minutesBefore);

  SimulatedChild& child() { return child_; }
  // The moment now, in the model's days.
  double Day() const;
  int64_t elapsedMs() const { return elapsedMs_; }
  // The session's time is up: no new card is started.
  bool Over() const { return elapsedMs_ >= lengthMs_; }
  double minutesPlayed() const { return minutesBefore_ + elapsedMs_ / 60000.0; }

  void Spend(Spent what, int64_t ms);
  // The child sees fact `fact` whole now.
  void Show(int fact);
  // The child answers `fact` now; its time is spent answering. `counted`: a first answer
  // to the card, which the gaps between a fact's answers are measured on.
  Answer Ask(int fact, CardKind kind, bool counted = true);
  // The schedule's first reward is won now.
  void RewardWon();

 private:
  void Present(int fact);

  SimulatedChild& child_;
  RunNotes& notes_;
  double startDay_;
  int64_t lengthMs_;
  double minutesBefore_;
  int64_t elapsedMs_ = 0;
  int shownLast_ = -1;  // the fact the child saw whole last, when nothing came after it
};

}  // namespace qblearn
