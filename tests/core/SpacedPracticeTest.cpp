// Spaced practice's core on a test clock: the memory the log replays into, the session's picks and fitting a child's rates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "core/ChildRates.h"
#include "core/FactHistory.h"
#include "core/SpacedSession.h"

namespace {

using namespace qb;

constexpr int64_t Day = 86400;
// 2026-12-18T17:00:00+01:00: a school day's afternoon.
constexpr TimeStamp Start{1797609600, 3600};
// Against this limit the 1500 ms that Answer uses by default is fluent, while the 5000 and 6000 ms
// given to hesitant answers are slow.
constexpr int32_t FluentMs = 3000;

// Test times are seconds from Start, negative for the past. The offset is carried along, so local
// hours can be read off: six hours on is 23:00 and eight hours on is 01:00 of the next date.
TimeStamp At(int64_t seconds) { return {Start.unixSeconds + seconds, Start.utcOffsetSeconds}; }

AnswerRecord Answer(int fact, int64_t seconds, bool right, int32_t ms = 1500) {
  AnswerRecord r;
  r.time = At(seconds);
  r.a = FirstFactor(fact);
  r.b = SecondFactor(fact);
  r.right = right;
  r.responseMs = ms;
  r.mode = AnswerMode::Choice;
  return r;
}

// Works on its own copy and marks the answer as given just after the fact was shown whole, which
// the history must not take as proof of remembering.
AnswerRecord Echo(AnswerRecord r) {
  r.shownFirst = true;
  return r;
}

// Every easy fact answered quickly and right an hour before the session: known, not due.
void KnowEasyFacts(FactHistory& history) {
  // Facts that QuickCheckFact turns down stay unseen, and they are what a later session can bring
  // in as new.
  for (int f = 0; f < TableFactCount; ++f) {
    if (QuickCheckFact(f)) history.Add(Answer(f, -3600, true));
  }
}

// Plays `cards` cards of one session at `t`, four seconds a card, the child answering as
// `answer` says; returns what was asked.
template <class Child>
std::vector<PlannedCard> Play(SpacedSession& session, int64_t t, int cards, Child&& answer) {
  // The order matters: a card is planned, the child answers it, and the answer goes back to the
  // session before the next card is planned, so each pick can depend on the answers so far. Forty
  // cards cover 160 seconds, well within one session.
  std::vector<PlannedCard> asked;
  for (int i = 0; i < cards; ++i, t += 4) {
    const PlannedCard card = session.Next(At(t));
    asked.push_back(card);
    AnswerRecord r = answer(card, t);
    // Set from the planned card, replacing whatever the child filled in, so an answer function
    // need not mark its own echoes.
    r.shownFirst = card.showWhole;
    session.Answered(r);
  }
  return asked;
}

auto AlwaysRight = [](const PlannedCard& card, int64_t t) { return Answer(card.fact, t, true); };

TEST(SpacedPractice, ANewFactComesBackAfterOtherCardsAtWideningGaps) {
  FactHistory history(MemoryModel{}, FluentMs);
  KnowEasyFacts(history);
  SpacedSession session(history, ChildRates{});
  const std::vector<PlannedCard> asked = Play(session, 0, 40, AlwaysRight);

  ASSERT_EQ(asked[0].kind, CardKind::New);
  EXPECT_TRUE(asked[0].showWhole);
  const int first = asked[0].fact;
  std::vector<int> at;
  for (int i = 0; i < static_cast<int>(asked.size()); ++i) {
    if (asked[i].fact == first) at.push_back(i);
  }
  ASSERT_GE(at.size(), 4u);
  int gapBefore = 0;
  // The first three returns are checked. Showings at positions 0 and 3 have two other cards
  // between them, the least allowed, and each later gap must be strictly wider than the one
  // before.
  for (size_t k = 1; k < 4; ++k) {
    const int others = at[k] - at[k - 1] - 1;
    EXPECT_GE(others, 2) << "showing " << k;
    EXPECT_GT(others, gapBefore) << "showing " << k;
    EXPECT_EQ(asked[at[k]].kind, CardKind::Learning);
    EXPECT_FALSE(asked[at[k]].showWhole);
    gapBefore = others;
  }
  for (size_t i = 1; i < asked.size(); ++i) EXPECT_NE(asked[i].fact, asked[i - 1].fact) << i;
}

TEST(SpacedPractice, ADueReviewComesBeforeFactsRecalledWell) {
  FactHistory history(MemoryModel{}, FluentMs);
  const int stale = CardIndex(6, 7), fresh = CardIndex(7, 6), older = CardIndex(8, 7);
  history.Add(Answer(stale, -20 * Day, true));
  history.Add(Answer(older, -40 * Day, true));
  history.Add(Answer(fresh, -3600, true));
  const int64_t now = At(0).unixSeconds;
  // These checks fix the setting the picks rely on: the longer ago a fact was answered, the lower
  // its recall, with the 40 and 20 day old facts below the target and the hour old one above it.
  // That makes exactly two facts due.
  EXPECT_LT(history.Recall(older, now), history.Recall(stale, now));
  EXPECT_LT(history.Recall(stale, now), TargetRecall);
  EXPECT_GT(history.Recall(fresh, now), TargetRecall);
  EXPECT_EQ(FactsDueAt(history, 1, now), 2);

  SpacedSession session(history, ChildRates{});
  const PlannedCard first = session.Next(At(0));
  EXPECT_EQ(first, (PlannedCard{older, CardKind::Review, false, true}));
  session.Answered(Answer(older, 0, true));
  // The second card may bring a new fact in; the stale fact is asked before the fresh one.
  std::vector<PlannedCard> next = Play(session, 4, 6, AlwaysRight);
  // -1 means not asked yet, and only the first showing is noted. The fresh fact need not turn up
  // in these six cards, but if it does it must come after the stale one.
  int staleAt = -1, freshAt = -1;
  for (int i = 0; i < static_cast<int>(next.size()); ++i) {
    if (next[i].fact == stale && staleAt < 0) staleAt = i;
    if (next[i].fact == fresh && freshAt < 0) freshAt = i;
  }
  ASSERT_GE(staleAt, 0);
  EXPECT_EQ(next[staleAt].kind, CardKind::Review);
  EXPECT_TRUE(freshAt < 0 || freshAt > staleAt);
}

TEST(SpacedPractice, NewFactsStopAtTheSessionsLimit) {
  for (const double rate : {2.0, 4.2, 6.0}) {
    FactHistory history(MemoryModel{}, FluentMs);
    KnowEasyFacts(history);
    ChildRates rates;
    rates.acquisitionRate = rate;
    SpacedSession session(history, rates);
    const std::vector<PlannedCard> asked = Play(session, 0, 150, AlwaysRight);
    int fresh = 0;
    for (const PlannedCard& c : asked) fresh += c.kind == CardKind::New ? 1 : 0;
    // The limit is the rate rounded to the nearest whole, so 4.2 allows four new facts. Only a
    // fact's introduction has the kind New; its returns are Learning cards and do not add to the
    // count.
    EXPECT_EQ(fresh, static_cast<int>(std::lround(rate))) << rate;
    EXPECT_EQ(session.newFacts(), fresh) << rate;
  }
}

TEST(SpacedPractice, QuickChecksConfirmKnownFactsAndTeachTheRest) {
  FactHistory history(MemoryModel{}, FluentMs);
  SpacedSession session(history, ChildRates{});
  // The child knows 0, 1, 2 and 10 times anything on day one, and what it is taught.
  auto easy = [](int x) { return x <= 2 || x == 10; };
  auto knows = [&](int f) { return easy(FirstFactor(f)) || easy(SecondFactor(f)); };
  auto child = [&](const PlannedCard& card, int64_t t) {
    // The child gets a fact right if it knows it or is being taught it. A check on a fact it does
    // not know is therefore missed, slowly, and this is what tells the session the fact needs
    // teaching.
    const bool right = knows(card.fact) || card.kind == CardKind::Learning || card.showWhole;
    return Answer(card.fact, t, right, right ? 1200 : 6000);
  };
  const std::vector<PlannedCard> asked = Play(session, 0, 80, child);
  int checks = 0;
  for (const PlannedCard& c : asked) {
    if (c.kind != CardKind::QuickCheck) continue;
    ++checks;
    EXPECT_TRUE(c.typed);
    EXPECT_FALSE(c.showWhole);
  }
  int taught = 0;
  for (int f = 0; f < TableFactCount; ++f) {
    const FactMemory& m = history.fact(f);
    if (!m.seen) continue;
    EXPECT_EQ(m.knownAtFirst, knows(f)) << f;
    taught += m.taught ? 1 : 0;
  }
  EXPECT_GE(checks, 30);
  // The session has to reach its limit of new facts, yet not go past it however many checks the
  // child misses.
  EXPECT_EQ(taught, session.newFactsLimit());
  EXPECT_EQ(session.newFacts(), session.newFactsLimit());
}

TEST(SpacedPractice, AnEchoCountsNothingTowardMemory) {
  const int f = CardIndex(7, 8);
  FactHistory history(MemoryModel{}, FluentMs);
  history.Add(Echo(Answer(f, 0, true)));
  EXPECT_TRUE(history.fact(f).seen);
  EXPECT_FALSE(history.fact(f).hasMemory);
  // A fact can be seen and still have no memory, and its recall is then 0, as there is nothing to
  // forget.
  EXPECT_EQ(history.Recall(f, At(10).unixSeconds), 0);
  EXPECT_EQ(history.rightFactDays(), 0);

  history.Add(Answer(f, 60, true));
  // The state after one real answer is the yardstick. Two echoes two days later, one right and one
  // wrong, must leave the memory, the time of the last answer and the day learnt as they were, and
  // must not count as a test of recall across days.
  const FactMemory before = history.fact(f);
  history.Add(Echo(Answer(f, 2 * Day, true)));
  history.Add(Echo(Answer(f, 2 * Day + 9, false)));
  EXPECT_EQ(history.fact(f).memory, before.memory);
  EXPECT_EQ(history.fact(f).lastSeconds, before.lastSeconds);
  EXPECT_EQ(history.fact(f).learntDay, before.learntDay);
  EXPECT_TRUE(history.spacedOutcomes().empty());
}

TEST(SpacedPractice, MasteredNeedsAFluentAnswerOnALaterDay) {
  const int f = CardIndex(6, 8);
  struct Step {
    int64_t seconds;
    bool right;
    int32_t ms;
  };
  struct Case {
    const char* name;
    std::vector<Step> answers;
    bool mastered;
  };
  // Mastery takes a right answer on one practice day and a fluent one on a later practice day.
  // 5000 ms is too slow, and midnight alone does not start a new practice day. A miss takes
  // mastery away and the count starts over: relearnt at Day + 60, the fact is mastered at 2 * Day
  // but not at Day + 600.
  const Case cases[] = {
      {"fluent three times on one day", {{0, true, 1000}, {600, true, 1000}, {1200, true, 900}}, false},
      {"learnt, then fluent the next day", {{0, true, 1000}, {Day, true, 1000}}, true},
      {"learnt, then slow the next day", {{0, true, 1000}, {Day, true, 5000}}, false},
      {"learnt at 23:00, fluent at 01:00: the same practice day",
       {{6 * 3600, true, 1000}, {8 * 3600, true, 1000}}, false},
      {"mastered, then missed", {{0, true, 1000}, {Day, true, 1000}, {3 * Day, false, 1000}}, false},
      {"missed, relearnt, fluent a day later",
       {{0, true, 1000}, {Day, false, 1000}, {Day + 60, true, 1000}, {2 * Day, true, 1000}}, true},
      {"missed, relearnt, fluent the same day",
       {{0, true, 1000}, {Day, false, 1000}, {Day + 60, true, 1000}, {Day + 600, true, 1000}}, false},
  };
  for (const Case& c : cases) {
    FactHistory history(MemoryModel{}, FluentMs);
    for (const Step& s : c.answers) history.Add(Answer(f, s.seconds, s.right, s.ms));
    EXPECT_EQ(history.fact(f).mastered, c.mastered) << c.name;
    EXPECT_EQ(history.masteredCount(), c.mastered ? 1 : 0) << c.name;
  }
}

TEST(SpacedPractice, SessionsAndTheirIntakeComeFromTheLog) {
  FactHistory history(MemoryModel{}, FluentMs);
  const int a = CardIndex(3, 4), b = CardIndex(3, 6), known = CardIndex(0, 7);
  history.Add(Answer(known, 0, true, 900));     // a quick check passed
  history.Add(Echo(Answer(a, 10, true)));       // shown whole
  history.Add(Answer(b, 20, false, 5000));      // missed cold
  history.Add(Answer(CardIndex(9, 7), 25, false));  // missed cold, never asked again
  history.Add(Answer(a, 30, true));
  history.Add(Answer(b, 40, false, 5000));      // asked again: taught
  history.Add(Answer(a, Day, true));            // recalled next session
  history.Add(Answer(b, Day + 10, false));      // not
  history.Add(Answer(CardIndex(9, 7), Day + 20, false));
  // The day between the answers splits the log in two. The first session introduced a, shown
  // whole, and b, asked again after its miss; the fact missed once and left does not count. Both
  // were asked in the second session, so two are resolved, and only a was recalled.
  ASSERT_EQ(history.sessions().size(), 2u);
  EXPECT_EQ(history.sessions()[0].introduced, 2);
  EXPECT_EQ(history.sessions()[0].resolved, 2);
  EXPECT_EQ(history.sessions()[0].recalled, 1);
  EXPECT_EQ(history.sessions()[1].introduced, 0);
  // a's answer a day on; b, never recalled, has no memory to be forgotten yet.
  EXPECT_EQ(history.spacedOutcomes().size(), 1u);
  EXPECT_FALSE(history.fact(b).hasMemory);
}

TEST(SpacedPractice, AFactNotKeptIsNewAgainInTheSessionItIsTaughtAgain) {
  FactHistory history(MemoryModel{}, FluentMs);
  const int f = CardIndex(7, 8), known = CardIndex(0, 7);
  history.Add(Answer(known, 0, true, 900));  // known at once: held from the start
  history.Add(Echo(Answer(f, 10, true)));
  history.Add(Answer(f, 40, true));          // right minutes after being shown: not held
  EXPECT_TRUE(history.fact(known).held);
  EXPECT_TRUE(history.fact(f).hasMemory);
  EXPECT_FALSE(history.fact(f).held);
  history.Add(Answer(f, Day, false));        // not kept overnight
  history.Add(Echo(Answer(f, Day + 10, true)));
  history.Add(Answer(f, Day + 40, true));
  EXPECT_FALSE(history.fact(f).held);
  history.Add(Answer(f, 2 * Day, true));     // kept this time
  EXPECT_TRUE(history.fact(f).held);
  ASSERT_EQ(history.sessions().size(), 3u);
  // The triples trace f: the first session introduces it and the next day's miss resolves it
  // unrecalled, 1, 1, 0. That same day it is introduced again, and the right answer on the third
  // day makes 1, 1, 1. The third session introduces nothing.
  const auto intake = [&](int s) {
    const SessionIntake& i = history.sessions()[s];
    return std::vector<int>{i.introduced, i.resolved, i.recalled};
  };
  EXPECT_EQ(intake(0), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(intake(1), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(intake(2), (std::vector<int>{0, 0, 0}));
}

TEST(SpacedPractice, AMissedFactNeverKeptTakesANewFactsRoomAndWaitsWhenThereIsNone) {
  FactHistory history(MemoryModel{}, FluentMs);
  KnowEasyFacts(history);
  // Two facts taught in a session of their own and not seen since; one fact kept before.
  const int first = CardIndex(7, 8), second = CardIndex(6, 7), kept = CardIndex(8, 9);
  history.Add(Echo(Answer(first, -8 * Day, true)));
  history.Add(Answer(first, -8 * Day + 30, true));
  history.Add(Echo(Answer(second, -5 * Day, true)));
  history.Add(Answer(second, -5 * Day + 30, true));
  history.Add(Answer(kept, -60 * Day, true));
  history.Add(Answer(kept, -50 * Day, true));
  const int64_t now = At(0).unixSeconds;
  ASSERT_TRUE(history.fact(kept).held);
  ASSERT_FALSE(history.fact(first).held);
  ASSERT_FALSE(history.fact(second).held);
  for (const int f : {first, second, kept}) ASSERT_LE(history.Recall(f, now), TargetRecall) << f;
  // The first fact must be the least well recalled of the three, so that it is asked, missed and
  // given the one new place before the second fact's turn comes.
  ASSERT_LT(history.Recall(first, now), history.Recall(second, now));
  ASSERT_LT(history.Recall(first, now), history.Recall(kept, now));

  ChildRates rates;
  rates.acquisitionRate = 1;
  SpacedSession session(history, rates);
  // Each of the three facts is missed on its first showing only; once listed here, it is answered
  // right like the others.
  std::vector<int> missed;
  const std::vector<PlannedCard> asked = Play(session, 0, 60, [&](const PlannedCard& card, int64_t t) {
    const bool firstTime = std::find(missed.begin(), missed.end(), card.fact) == missed.end();
    if (firstTime && (card.fact == first || card.fact == second || card.fact == kept)) {
      missed.push_back(card.fact);
      return Answer(card.fact, t, false, 6000);
    }
    return Answer(card.fact, t, true);
  });
  ASSERT_EQ(asked[0].fact, first);
  std::map<int, int> times;
  for (const PlannedCard& c : asked) {
    ++times[c.fact];
    EXPECT_NE(c.kind, CardKind::New) << "the relearnt fact took the session's one new place";
  }
  EXPECT_EQ(session.newFacts(), 1);
  EXPECT_GE(times[first], 2);   // taught, as a new fact
  EXPECT_EQ(times[second], 1);  // no room: shown once, left to a later session
  EXPECT_GE(times[kept], 2);    // forgotten: relearnt without taking room
}

TEST(SpacedPractice, SpareTimeFirstChecksAFactLearntOnAnEarlierDayAndNotRecalledSince) {
  FactHistory history(MemoryModel{}, FluentMs);
  KnowEasyFacts(history);
  const int unsure = CardIndex(7, 8), older = CardIndex(6, 7);
  history.Add(Echo(Answer(unsure, -Day, true)));
  history.Add(Answer(unsure, -Day + 30, true));  // right only minutes after being shown
  history.Add(Answer(older, -3 * Day, true));    // known at once, three days ago
  const int64_t now = At(0).unixSeconds;
  ASSERT_TRUE(history.fact(older).held);
  ASSERT_FALSE(history.fact(unsure).held);
  ASSERT_GT(history.Recall(older, now), TargetRecall);  // neither is due
  // By recall alone the older fact would be asked first. This check makes sure of that, so that
  // the unsure fact coming second can only be due to its not having been held yet.
  ASSERT_LT(history.Recall(older, now), history.Recall(unsure, now));

  ChildRates rates;
  rates.acquisitionRate = 1;  // one new fact, then spare time
  SpacedSession session(history, rates);
  const std::vector<PlannedCard> asked = Play(session, 0, 3, AlwaysRight);
  EXPECT_EQ(asked[0].kind, CardKind::New);
  EXPECT_EQ(asked[1].fact, unsure);
  EXPECT_EQ(asked[1].kind, CardKind::Extra);
  EXPECT_EQ(asked[2].fact, older);  // then the least well recalled, as before
}

// A simulated child for the fit: takes in `rate` new facts a session (a fact is taken in
// when its answer is seen, as the benchmark's children do), then remembers it by the
// memory model with its stability scaled by `forgetting`.
class SimulatedChild {
 public:
  SimulatedChild(int rate, double forgetting, uint32_t seed)
      : rate_(rate), forgetting_(forgetting), random_(seed) {}

  void StartSession() { takenIn_ = 0; }

  AnswerRecord Answer(const PlannedCard& card, int64_t t) {
    Fact& f = facts_[card.fact];
    // The leading :: is needed because this member function hides the helper of the same name. The
    // record starts as a slow wrong answer, and the branches below turn it into a right one where
    // the child succeeds.
    AnswerRecord r = ::Answer(card.fact, t, false, 6000);
    if (card.showWhole) {
      See(f, t);
      r.right = true;
      r.responseMs = 1200;
      return r;
    }
    if (f.known) {
      // The factor scales stability only where recall is drawn; the stored memory follows the
      // plain model. At 0.5 the child forgets as if each fact were half as stable, at 2.0 as if
      // twice.
      const double p = model_.Retrievability(forgetting_ * f.memory.stability, DaysBetween(f.last, t));
      r.right = std::uniform_real_distribution<double>(0, 1)(random_) < p;
      if (r.right) r.responseMs = 1500;
      // The memory is moved on before the time of the last answer is, since the interval is
      // measured from the old time and would otherwise be zero.
      f.memory = model_.Next(f.memory, DaysBetween(f.last, t), r.right ? MemoryGrade::Good : MemoryGrade::Again);
      f.last = t;
    }
    if (!r.right) See(f, t);  // the answer is shown after a wrong one
    return r;
  }

 private:
  struct Fact {
    bool known = false;
    MemoryState memory;
    int64_t last = 0;
  };
  void See(Fact& f, int64_t t) {
    // A full session leaves the fact unknown: with a rate of 3, a fourth new fact shown that day
    // is missed again when asked cold. A fact already known keeps its memory and uses no place.
    if (f.known || takenIn_ >= rate_) return;
    ++takenIn_;
    f.known = true;
    f.memory = model_.First(MemoryGrade::Good);
    f.last = t;
  }

  int rate_;
  double forgetting_;
  std::mt19937 random_;
  MemoryModel model_;
  int takenIn_ = 0;
  Fact facts_[TableFactCount];
};

TEST(SpacedPractice, FittingRecoversTheRatesOfSimulatedChildren) {
  struct Case {
    int rate;
    double forgetting;
  };
  for (const Case c : {Case{3, 0.5}, Case{6, 2.0}, Case{4, 1.0}}) {
    SimulatedChild child(c.rate, c.forgetting, 17u + c.rate);
    FactHistory history(MemoryModel{}, FluentMs);
    ChildRates rates;
    // Eight weeks: four leave the forgetting scale within a factor of two, eight within 1.5.
    for (int day = 0; day < 56; ++day) {
      if (day % 7 >= 5) continue;  // five sessions a week
      // Fitted afresh from the log before each session, so the estimates shape the cards that
      // produce the next answers.
      rates = FitChildRates(history);
      SpacedSession session(history, rates);
      child.StartSession();
      Play(session, day * Day, 90, [&](const PlannedCard& card, int64_t t) { return child.Answer(card, t); });
    }
    rates = FitChildRates(history);
    EXPECT_TRUE(rates.acquisitionFitted) << c.rate;
    EXPECT_TRUE(rates.forgettingFitted) << c.rate;
    EXPECT_NEAR(rates.acquisitionRate, c.rate, 1.0) << c.rate;
    // Comparing logarithms makes the tolerance a factor: for a true scale of 0.5 the fit may lie
    // between about 0.33 and 0.75, for 2.0 between about 1.33 and 3.
    EXPECT_NEAR(std::log(rates.forgettingScale), std::log(c.forgetting), std::log(1.5)) << c.rate;
  }
}

TEST(SpacedPractice, FewAnswersKeepTheDefaults) {
  FactHistory history(MemoryModel{}, FluentMs);
  history.Add(Echo(Answer(CardIndex(3, 4), 0, true)));
  history.Add(Answer(CardIndex(3, 4), Day, false));
  const ChildRates rates = FitChildRates(history);
  // One fact taught and then missed is too little for either fit, so both flags stay false and the
  // rates are exactly the defaults.
  EXPECT_FALSE(rates.acquisitionFitted);
  EXPECT_FALSE(rates.forgettingFitted);
  EXPECT_EQ(rates.acquisitionRate, DefaultAcquisitionRate);
  EXPECT_EQ(rates.forgettingScale, 1.0);
}

}  // namespace
