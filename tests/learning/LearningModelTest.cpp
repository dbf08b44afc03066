// The learning benchmark's model: the simulated child forgets along the memory curve and
// keeps spaced practice better than massed, takes in no more new facts a session than its
// rate, and the game's times the benchmark counts are the ones the core spends.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "bench/learning/Experiment.h"
#include "bench/learning/Schedules.h"
#include "bench/learning/SimulatedChild.h"
#include "companion/CompanionScenes.h"
#include "core/CardTable.h"
#include "core/RoundFlow.h"

namespace {

using namespace qblearn;

constexpr double Minute = 1.0 / (24 * 60);
const int Hard = qb::CardIndex(7, 8);  // no prior, nothing to work out

ChildParameters FixedRate(double rate) {
  ChildParameters p;
  p.acquisitionMean = rate;
  p.acquisitionSd = 0;
  return p;
}

// The facts that neither a prior nor working out can answer: 3..12 x 3..12 without 5 and
// 10 and the small squares.
std::vector<int> HardFacts() {
  std::vector<int> facts;
  for (int k = 0; k < FactCount; ++k) {
    const int a = qb::FirstFactor(k), b = qb::SecondFactor(k);
    if (!IsEasyFact(k) && !(a == b && a <= 5)) facts.push_back(k);
  }
  return facts;
}

TEST(SimulatedChild, TakesInNoMoreNewFactsASessionThanItsRate) {
  SimulatedChild child(FixedRate(4), 11);
  const std::vector<int> facts = HardFacts();
  ASSERT_GT(facts.size(), 40u);
  for (int session = 0; session < 3; ++session) {
    child.StartSession();
    // Every fact seen ten times: far more chances than it needs.
    for (int round = 0; round < 10; ++round)
      for (const int f : facts) child.See(f, session + round * Minute);
    EXPECT_EQ(child.takenInThisSession(), 4) << session;
  }
  int known = 0;
  for (const int f : facts) known += child.knows(f);
  EXPECT_EQ(known, 12);

  // A fractional rate is met on average over sessions.
  SimulatedChild half(FixedRate(2.5), 12);
  int taken = 0;
  for (int session = 0; session < 20; ++session) {
    half.StartSession();
    for (int round = 0; round < 10; ++round)
      for (const int f : facts) half.See(f, session + round * Minute);
    EXPECT_GE(half.takenInThisSession(), 2);
    EXPECT_LE(half.takenInThisSession(), 3);
    taken += half.takenInThisSession();
  }
  EXPECT_GT(taken, 40);
  EXPECT_LT(taken, 60);
}

TEST(SimulatedChild, AnUnseenFactIsNeverRecalledAndAnEasyOneIsWorkedOut) {
  SimulatedChild child(FixedRate(4), 5);
  child.StartSession();
  ASSERT_FALSE(child.knows(Hard));
  EXPECT_EQ(child.ChanceRightWithin(Hard, 0, 10000), 0.0);
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(child.Respond(Hard, CardKind::Typed, i).right);
  // 8 x 10 can be worked out, slowly: hardly ever within 3 s, mostly within 10.
  const int easy = qb::CardIndex(8, 10);
  double within3 = 0, within10 = 0;
  for (uint64_t seed = 0; seed < 40; ++seed) {
    SimulatedChild c(FixedRate(4), seed);
    if (c.knows(easy)) continue;
    within3 = c.ChanceRightWithin(easy, 0, 3000);
    within10 = c.ChanceRightWithin(easy, 0, 10000);
    break;
  }
  EXPECT_LT(within3, 0.2);
  EXPECT_GT(within10, 0.8);
}

// Six right answers minutes apart against six a day apart, on the same fact taken in at
// once: a week after the last, the spaced ones are kept far better. Over many children, as
// each answer is a draw.
TEST(SimulatedChild, SpacedAnswersAreKeptAndMassedOnesForgotten) {
  double massed = 0, spaced = 0, massedAtOnce = 0;
  const int children = 50;
  for (int i = 0; i < children; ++i) {
    ChildParameters p = FixedRate(4);
    p.takeInChance = 1;  // taken in at the first sight
    SimulatedChild a(p, 100 + i), b(p, 100 + i);
    for (SimulatedChild* c : {&a, &b}) {
      c->StartSession();
      c->See(Hard, 0);
      ASSERT_TRUE(c->knows(Hard));
    }
    for (int k = 1; k <= 6; ++k) {
      a.Respond(Hard, CardKind::Typed, k * 2 * Minute);
      b.Respond(Hard, CardKind::Typed, k);
    }
    massedAtOnce += a.ChanceRightWithin(Hard, 13 * Minute, 3000);
    massed += a.Retrievability(Hard, 6 + 7);
    spaced += b.Retrievability(Hard, 6 + 7);
  }
  massed /= children;
  spaced /= children;
  EXPECT_GT(massedAtOnce / children, 0.5);  // right after massed practice it is there
  EXPECT_LT(massed, 0.5);
  EXPECT_GT(spaced, 0.8);
  // And the memory curve falls with the days without practice.
  ChildParameters p = FixedRate(4);
  p.takeInChance = 1;
  SimulatedChild d(p, 3);
  d.StartSession();
  d.See(Hard, 0);
  double before = 1.0;
  for (const double day : {0.01, 1.0, 3.0, 7.0, 30.0}) {
    const double chance = d.ChanceRightWithin(Hard, day, 3000);
    EXPECT_LT(chance, before) << day;
    before = chance;
  }
}

// A session of the game's rounds: every recorded answer time is the child's own, the timed
// states take the core's ticks, each reaction the companion's pause, and the answers the
// benchmark counts are the ones the record counts.
TEST(GameRoundsSchedule, CountsTheCoresOwnTimes) {
  for (const bool companion : {true, false}) {
    SCOPED_TRACE(companion ? "with the companion" : "without it");
    SimulatedChild child(ChildParameters{}, 7);
    RunNotes notes;
    GameRounds game(companion, 99);
    double minutes = 0;
    for (int day = 0; day < 3; ++day) {
      Session session(child, notes, day + 0.7, 10 * 60000, minutes);
      game.PlaySession(session);
      minutes = session.minutesPlayed();
      EXPECT_GE(session.elapsedMs(), 10 * 60000);
      EXPECT_LT(session.elapsedMs(), 11 * 60000);
    }
    ASSERT_FALSE(game.timings().empty());
    for (const GameRounds::Timed& t : game.timings()) ASSERT_EQ(t.childMs, t.recordedMs);

    const TimeBook& time = notes.time;
    constexpr int64_t timedStateMs = qb::TimedStateTicks * 100;
    EXPECT_GT(time[Spent::ShownWhole], 0);
    EXPECT_EQ(time[Spent::ShownWhole] % timedStateMs, 0);
    EXPECT_GT(time[Spent::Celebration], 0);
    EXPECT_EQ(time[Spent::Celebration] % timedStateMs, 0);
    if (companion) {
      EXPECT_GT(time[Spent::Companion], 0);
      EXPECT_EQ(time[Spent::Companion] % qb::CompanionReactionPause, 0);
    } else {
      EXPECT_EQ(time[Spent::Companion], 0);
    }
    EXPECT_EQ(time[Spent::CardFeedback], 0);
    EXPECT_EQ(time.total(), static_cast<int64_t>(minutes * 60000 + 0.5));

    const qb::PlayerRecord& player = game.player();
    EXPECT_EQ(std::accumulate(player.timesAsked, player.timesAsked + qb::FactSlots, 0),
              notes.countedAnswers);
    EXPECT_EQ(static_cast<size_t>(notes.countedAnswers), game.timings().size());
    // The answers counted as echoes are those the core marks as given just after the
    // fact was shown whole.
    const auto& answers = game.answers();
    EXPECT_EQ(std::count_if(answers.begin(), answers.end(),
                            [](const qb::AnswerRecord& a) { return a.shownFirst; }),
              notes.echoAnswers);
    EXPECT_GT(notes.echoAnswers, 0);
  }
}

TEST(LearningDesign, TheSameSeedIsTheSameRun) {
  Design design;
  design.children = 2;
  design.weeks = 1;
  const auto first = RunDesign(design, AllSchedules());
  const auto second = RunDesign(design, AllSchedules());
  ASSERT_EQ(first.size(), second.size());
  for (size_t s = 0; s < first.size(); ++s) {
    for (size_t c = 0; c < first[s].children.size(); ++c) {
      const ChildRun &x = first[s].children[c], &y = second[s].children[c];
      EXPECT_EQ(x.delayed, y.delayed) << first[s].name;
      EXPECT_EQ(x.notes.time.ms, y.notes.time.ms) << first[s].name;
      EXPECT_EQ(x.notes.gapDays, y.notes.gapDays) << first[s].name;
    }
    // The same children in every schedule: the same start.
    EXPECT_EQ(first[s].children[0].before, first[0].children[0].before);
    EXPECT_EQ(first[s].children[1].rate, first[0].children[1].rate);
  }
}

}  // namespace
