// Answer times through the round flow: a scripted clock, the card shown, holds, ticks and answers against what the flow records.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/RoundFlow.h"
#include "null/NullGame.h"
#include "null/NullPorts.h"
#include "tests/support/QuietActions.h"

namespace {

using namespace qb;

// Plays scripts against the whole round flow and compares the answers it records with those
// expected. Play turns each step into a call on the flow or a move of the scripted clock; the flow
// writes its answers to the recording port, and recorded() cuts them down to the fields compared.
// Clock, player record and flow belong to the fixture and carry over from one Play to the next, so
// a test can split its script and check the state between the parts.
enum class Act { Show, Wait, Ticks, Hold, Release, Answer, Peek };
struct Step {
  Act act;
  int64_t n = 0;  // Show: the mastery; Wait: ms; Ticks: how many; Answer: 1 right, 0 wrong
  TimerHold why = TimerHold::Companion;
};
Step Show(int mastery) { return {Act::Show, mastery}; }
Step Wait(int64_t ms) { return {Act::Wait, ms}; }
Step Ticks(int n) { return {Act::Ticks, n}; }
// The 0 fills the number, which holds and releases do not use, so that the reason can follow it.
Step Hold(TimerHold why) { return {Act::Hold, 0, why}; }
Step Release(TimerHold why) { return {Act::Release, 0, why}; }
Step Answer(bool right) { return {Act::Answer, right ? 1 : 0}; }
Step Peek() { return {Act::Peek}; }

struct Recorded {
  int32_t ms;
  AnswerMode mode;
  bool right;
  bool shownFirst = false;  // answered just after the whole fact was shown
  // Compares shownFirst as well, so an expected answer that leaves it out also demands that the
  // answer was not marked.
  bool operator==(const Recorded&) const = default;
};
// Lets a failed comparison print the answers in words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Recorded& r) {
  return out << r.ms << " ms " << (r.mode == AnswerMode::Typed ? "typed " : "choice ")
             << (r.right ? "right" : "wrong") << (r.shownFirst ? " shown first" : "");
}

// The flow on the null ports with a scripted clock; every card shown is 6 x 7, which has
// a tip, so a wrong answer or a peek opens the tip dialog.
class AnswerTiming : public ::testing::Test {
 protected:
  AnswerTiming()
      : flow(player, cards, tips, random,
             RoundPorts{&view, &sounds, &music, &companion, &plan, nullptr, &clock, &answers,
                        nullptr}) {
    BuildCardTable(cards, tips);
    ResetPlayerRecord(player);
    flow.SetScreenSize(1024, 768);
  }

  void Play(const std::vector<Step>& script) {
    for (const Step& s : script) {
      switch (s.act) {
        case Act::Show:
          // Written before the card is shown, because the flow chooses the card's form from it: in
          // these scripts 1 shows the whole fact first, 2 gives choices and 3 asks for a typed
          // answer. Writing it each time also undoes whatever the answers before did to it.
          player.mastery[CardIndex(6, 7)] = static_cast<int32_t>(s.n);
          flow.ShowNextCard();
          break;
        // Moves the clock alone. The flow gets no tick, so a state that ends after a number of
        // ticks does not end during a wait, however long.
        case Act::Wait: clock.Advance(s.n); break;
        case Act::Ticks:  // the game timer's 100 ms ticks, as they pass in real time
          for (int i = 0; i < s.n; ++i) {
            // The clock moves before the tick, so that the flow already finds the new time when it
            // handles the tick.
            clock.Advance(100);
            flow.OnTick();
          }
          break;
        case Act::Hold: flow.HoldAnswerTimer(s.why); break;
        case Act::Release: flow.ReleaseAnswerTimer(s.why); break;
        case Act::Answer: AnswerShownCard(flow, view, cards, s.n != 0); break;
        case Act::Peek: flow.OnCommandButton(ButtonQuestion); break;
      }
    }
  }
  std::vector<Recorded> recorded() const {
    std::vector<Recorded> out;
    // The factors and the time of day are left out here; the test of the formatted line covers
    // them.
    for (const AnswerRecord& a : answers.answers) out.push_back({a.responseMs, a.mode, a.right, a.shownFirst});
    return out;
  }

  PlayerRecord player{};
  CardTable cards;
  TipTable tips;
  RecordingView view;
  SilentSounds sounds;
  SilentMusic music;
  RecordingCompanion companion;
  ScriptedClock clock;
  RecordingAnswers answers;
  ScriptedPlan plan{[] { return CardPick{CardIndex(6, 7), false}; }};
  // A fixed seed, so that every run draws the same numbers.
  Random random = Random::Seeded(3);
  // Declared last because members are built in the order of their declaration, and the flow is
  // constructed from those above it.
  RoundFlow flow;
};

TEST_F(AnswerTiming, ScriptsAgainstTheRecordedTime) {
  constexpr auto Choice = AnswerMode::Choice;
  constexpr auto Typed = AnswerMode::Typed;
  struct Case {
    const char* name;
    std::vector<Step> script;
    std::vector<Recorded> expected;
  };
  // With the companion's pause, 500 before and 700 after make 1200, and the 8000 between are
  // dropped. With two holds at once, the first begins as soon as the card is shown and the last
  // ends 3000 ms later, so only the final 400 count. A card asked again after a wrong answer or a
  // peek adds no entry, which is why those scripts expect fewer records than answers.
  const Case cases[] = {
      {"choices shown, answered", {Show(2), Wait(2100), Answer(true)}, {{2100, Choice, true}}},
      {"typed, answered wrong", {Show(3), Wait(4000), Answer(false)}, {{4000, Typed, false}}},
      {"a new fact is timed from when its choices come back after the whole fact, and marked",
       {Show(1), Ticks(TimedStateTicks), Wait(1500), Answer(true)},
       {{1500, Choice, true, true}}},
      {"the card after a fact shown first is not marked",
       {Show(1), Ticks(TimedStateTicks), Wait(1500), Answer(true), Ticks(TimedStateTicks),
        Show(2), Wait(900), Answer(false)},
       {{1500, Choice, true, true}, {900, Choice, false, false}}},
      {"the companion's pause does not count",
       {Show(2), Wait(500), Hold(TimerHold::Companion), Wait(8000),
        Release(TimerHold::Companion), Wait(700), Answer(true)},
       {{1200, Choice, true}}},
      {"a tip on screen does not count",
       {Show(3), Wait(300), Hold(TimerHold::Tip), Wait(20000), Release(TimerHold::Tip),
        Wait(1000), Answer(true)},
       {{1300, Typed, true}}},
      {"focus lost from before the card until after it is shown",
       {Hold(TimerHold::FocusLost), Show(2), Wait(3000), Release(TimerHold::FocusLost),
        Wait(900), Answer(true)},
       {{900, Choice, true}}},
      {"the focus lost while the companion pauses: both must end",
       {Show(2), Hold(TimerHold::Companion), Wait(1000), Hold(TimerHold::FocusLost),
        Wait(1000), Release(TimerHold::Companion), Wait(1000),
        Release(TimerHold::FocusLost), Wait(400), Answer(false)},
       {{400, Choice, false}}},
      {"wrong, then the card again after the whole fact: only the first answer",
       {Show(2), Wait(2500), Answer(false), Ticks(TimedStateTicks), Wait(900), Answer(true)},
       {{2500, Choice, false}}},
      {"a peek ends the timer and the answer after it is not counted",
       {Show(2), Wait(1000), Peek(), Ticks(TimedStateTicks), Wait(500), Answer(true)},
       {}},
      {"the tip after a wrong answer leaves the next card's timer free",
       {Show(3), Wait(700), Answer(false), Ticks(TimedStateTicks), Answer(true),
        Ticks(TimedStateTicks), Show(2), Wait(1800), Answer(true)},
       {{700, Typed, false}, {1800, Choice, true}}},
      {"a time beyond a day is recorded as a day",
       {Show(2), Wait(int64_t{AnswerTimeLimitMs} + 5000), Answer(true)},
       {{AnswerTimeLimitMs, Choice, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the records of the case before must go. The clock is not set
    // back: times are differences between readings, so its starting point does not matter.
    answers.answers.clear();
    flow.SetUp(RoundState{});
    // Releasing a reason that does not hold changes nothing, so all three can be released without
    // knowing what the last script left behind.
    for (TimerHold why : {TimerHold::Companion, TimerHold::Tip, TimerHold::FocusLost})
      flow.ReleaseAnswerTimer(why);
    Play(c.script);
    EXPECT_EQ(recorded(), c.expected);
  }
}

// A companion whose voice has said a text only once the test says so.
class SlowVoice final : public qbtest::Quiet<CompanionActions> {
 public:
  void ReadAloud(const char*, std::function<void()> whenSaid) override {
    // Kept instead of called, so the flow goes on believing that the question is being read.
    unsaid.push_back(std::move(whenSaid));
  }
  // The index counts readings from 0 in the order they were asked for; at() throws if that reading
  // never began.
  void Said(size_t k) { unsaid.at(k)(); }
  // Callbacks stay in the list after they are called, so indexes stay put and the size is the
  // number of readings so far.
  std::vector<std::function<void()>> unsaid;
};

// The card takes its answer while its question is read aloud, so the clock runs meanwhile:
// an answer before the voice has finished, on the first reading or on the typed card's
// reading again after ten seconds, is timed from when the card could be answered.
TEST_F(AnswerTiming, AnAnswerWhileTheQuestionIsReadIsTimedFromWhenTheCardCouldBeAnswered) {
  SlowVoice voice;
  // The slow voice takes the companion's place, and the last port, null in the fixture, now
  // supplies a text for the question.
  flow.SetPorts(RoundPorts{&view, &sounds, &music, &voice, &plan, nullptr, &clock, &answers,
                           [](int32_t) { return std::string("six times seven"); }});
  Play({Show(2), Wait(1200)});
  EXPECT_TRUE(flow.questionBeingRead());
  Play({Answer(true)});

  Play({Show(3), Wait(1100)});
  // This is the choice card's reading, ending only after that card was answered and the next one
  // shown. The typed card's own reading is the one at index 1.
  voice.Said(0);
  voice.Said(1);
  EXPECT_FALSE(flow.questionBeingRead());
  Play({Wait(300), Ticks(ReadAgainTicks), Wait(900)});
  // One reading for the choice card and two for the typed card, the second brought on by the
  // ticks.
  ASSERT_EQ(voice.unsaid.size(), 3u);
  EXPECT_TRUE(flow.questionBeingRead());
  Play({Answer(false)});
  const int32_t readAgainMs = 100 * ReadAgainTicks;
  // The typed card's time runs on from its showing: neither the end of the first reading nor the
  // start of the second sets it back to zero.
  EXPECT_EQ(recorded(), (std::vector<Recorded>{{1200, AnswerMode::Choice, true},
                                               {1100 + 300 + readAgainMs + 900, AnswerMode::Typed, false}}));
}

TEST_F(AnswerTiming, RecordHoldsTheFactorsAndTheTimeOfDayOfTheAnswer) {
  // Moves the clock off its starting point. With the wait of 2140, the answer falls 67140 ms after
  // that point, and the time in the line is that of the answer, not of the card's showing.
  clock.Advance(65000);
  Play({Show(3), Wait(2140), Answer(true)});
  ASSERT_EQ(answers.answers.size(), 1u);
  const AnswerRecord& a = answers.answers[0];
  EXPECT_EQ(FormatAnswerLine(a), "2026-12-18T20:32:12+01:00,6,7,typed,right,2140,no");
  EXPECT_EQ(player.timesAsked[CardIndex(6, 7)], 1);
}

TEST_F(AnswerTiming, AStateSetUpFromOutsideHasNoTimeAndRecordsNothing) {
  RoundState choosing;
  choosing.currentCard = CardIndex(6, 7);
  choosing.correctSlot = 2;
  // The card arrives through SetUp and not through ShowNextCard, so no timer was started for it.
  // The answer then has no time to record, though it still counts in the player's totals.
  flow.SetUp(choosing);
  Play({Wait(1000), Answer(true)});
  EXPECT_TRUE(answers.answers.empty());
  EXPECT_EQ(player.timesAsked[CardIndex(6, 7)], 1);  // still counted, as before
}

}  // namespace
