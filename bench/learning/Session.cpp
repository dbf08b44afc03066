// A session's clock, its time book and the notes of a run.
#include "bench/learning/Session.h"

#include <numeric>

namespace qblearn {

// A Session joins one sitting's clock to notes that outlive it: the constructor opens new
// per-session entries, and later calls write to the last of them. Time moves only through Spend,
// which advances the clock and the time book together. Show and Ask both register a fact's first
// appearance, and shownLast_ links them, so that an answer straight after a showing can be told
// apart.
const char* SpentName(Spent what) {
  switch (what) {
    case Spent::Answering: return "answering";
    case Spent::ShownWhole: return "fact shown whole";
    case Spent::Celebration: return "celebration";
    case Spent::Tip: return "tip";
    case Spent::Companion: return "companion";
    case Spent::Dialogs: return "dialogs";
    case Spent::CardFeedback: return "card feedback";
    case Spent::Count: break;
  }
  return "";
}

// The 64-bit start value sets the type of the sum; a plain 0 would add up in int.
int64_t TimeBook::total() const { return std::accumulate(ms.begin(), ms.end(), int64_t{0}); }

Session::Session(SimulatedChild& child, RunNotes& notes, double startDay, int64_t lengthMs,
                 double minutesBefore)
    : child_(child), notes_(notes), startDay_(startDay), lengthMs_(lengthMs),
      minutesBefore_(minutesBefore) {
  child_.StartSession();
  notes_.newFactsSeen.push_back(0);
  notes_.takenIn.push_back(0);
}

double Session::Day() const { return startDay_ + elapsedMs_ / 86400000.0; }

void Session::Spend(Spent what, int64_t ms) {
  notes_.time[what] += ms;
  elapsedMs_ += ms;
}

void Session::Present(int fact) {
  if (notes_.presented[fact]) return;
  notes_.presented[fact] = true;
  ++notes_.newFactsSeen.back();
}

void Session::Show(int fact) {
  Present(fact);
  child_.See(fact, Day());
  shownLast_ = fact;
  // Overwritten, not added to, as the child's figure already covers the session so far.
  notes_.takenIn.back() = child_.takenInThisSession();
}

Answer Session::Ask(int fact, CardKind kind, bool counted) {
  Present(fact);
  // Taken before the answer's time is spent, so gaps run from card to card: days 0.75 and 1.75
  // give 1.0.
  const double day = Day();
  const bool echo = shownLast_ == fact;
  // Cleared by uncounted answers too, so a second question after one showing is no echo.
  shownLast_ = -1;
  const Answer answer = child_.Respond(fact, kind, day);
  Spend(Spent::Answering, answer.ms);
  if (counted) {
    ++notes_.countedAnswers;
    // Shown whole just before, nothing between: read off the screen.
    if (echo) ++notes_.echoAnswers;
    // Negative means not answered yet, so a fact's first counted answer leaves no gap.
    if (notes_.lastAnswerDay[fact] >= 0) notes_.gapDays.push_back(day - notes_.lastAnswerDay[fact]);
    notes_.lastAnswerDay[fact] = day;
  }
  return answer;
}

void Session::RewardWon() {
  if (notes_.firstRewardMinutes < 0) notes_.firstRewardMinutes = minutesPlayed();
}

}  // namespace qblearn
