// The round flow driven through the null front end's recording ports: states, scoring and its keeping, ticks, blinking, tips and the companion.
#include "core/RoundFlow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/Random.h"
#include "null/NullGame.h"
#include "null/NullPorts.h"

namespace {

using namespace qb;

// The flow stands among ports that record or stay silent, so a test acts through Present, Answer
// and Ticks and then reads what reached the view, sounds, companion and progress. Time moves only
// when a test makes it, by calling OnTick.
class RoundFlowTest : public ::testing::Test {
 protected:
  RoundFlowTest()
      : flow(player, cards, tips, random,
             RoundPorts{&view, &sounds, &music, &companion, &plan, &progress, nullptr, nullptr,
                        [this](int32_t card) {
                          // readAloud is looked up when the words are asked for, not when the
                          // fixture is built, so a test can switch it on in its first line.
                          return readAloud ? std::string(cards.cards[card].question)
                                           : std::string();
                        }}) {
    BuildCardTable(cards, tips);
    ResetPlayerRecord(player);
    flow.SetScreenSize(1024, 768);
  }

  // Presents `card` at `mastery`, as a review question when asked.
  void Present(int32_t card, int32_t mastery, bool review = false) {
    // The mastery goes into the record before the card is drawn, since it decides how the card is
    // asked: in these tests 1 opens with the whole fact, 2 with choices and 3 with typing. The
    // script and the review flag must be in place too, because ShowNextCard asks the plan for its
    // card.
    player.mastery[card] = mastery;
    script = {card};
    nextIsReview = review;
    flow.ShowNextCard();
  }
  // Changes the round's state as a test needs it, the way start-up sets it up.
  template <class Change>
  void Adjust(Change change) {
    RoundState s = flow.state();
    change(s);
    flow.SetUp(s);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) flow.OnTick();
  }
  const RoundState& state() const { return flow.state(); }
  void Answer(bool right) { AnswerShownCard(flow, view, cards, right); }

  PlayerRecord player{};
  CardTable cards;
  TipTable tips;
  RecordingView view;
  SilentSounds sounds;
  SilentMusic music;
  RecordingCompanion companion;
  RecordingProgress progress{player};
  // The companion's calls that read a question aloud.
  std::vector<std::string> Readings() const {
    std::vector<std::string> said;
    // With start position 0, rfind can match only at the front of a call, so "say " further on is
    // not taken. The entry "say 6 x 7 =" yields "6 x 7 =". Clearing companion.calls also empties
    // this list.
    for (const std::string& call : companion.calls)
      if (call.rfind("say ", 0) == 0) said.push_back(call.substr(4));
    return said;
  }

  std::vector<int32_t> script;
  bool nextIsReview = false;
  // The script's cards in turn, then 0 x 0.
  ScriptedPlan plan{[this] {
    // Each pick uses up one card. Present scripts a single card, so a later draw yields 0 x 0
    // unless the test fills the script again. The review flag is not used up: it holds for later
    // picks until the next Present.
    const int32_t card = script.empty() ? CardIndex(0, 0) : script.front();
    if (!script.empty()) script.erase(script.begin());
    return CardPick{card, nextIsReview};
  }};
  bool readAloud = false;  // questions are read aloud, in the words on the card
  Random random = Random::Seeded(7);
  // Declared last because members are built in declaration order: the constructor hands the flow
  // the record, the tables, the generator and pointers to the ports, and all of these must exist
  // first.
  RoundFlow flow;
};

// A timed state's end is counted on the wrapping tick counter: the cases around the wrap.
TEST(TickArithmetic, AddTicksWrapsAtOneBillion) {
  // The counter runs from 0 to TickWrap - 1, so a sum of exactly TickWrap becomes 0. From TickWrap
  // - 10, 20 more ticks give TickWrap + 10, which is stored as 10.
  struct Case {
    const char* what;
    int32_t from, plus, end;
  } cases[] = {
      {"far from the wrap", 5, TimedStateTicks, 5 + TimedStateTicks},
      {"the last tick before the wrap", TickWrap - 21, 20, TickWrap - 1},
      {"just onto the wrap", TickWrap - 20, 20, 0},
      {"across the wrap", TickWrap - 10, 20, 10},
      {"from the last tick", TickWrap - 1, 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(AddTicks(c.from, c.plus), c.end) << c.what;
}

TEST(TypedAnswers, LeadingDecimalIntegerDecides) {
  // Answers are compared as numbers, so "056" matches 56 and "00" matches 0. An empty box is wrong
  // even when the answer is 0, and twenty nines must come out wrong rather than overflow into a
  // match.
  struct Case { const char* typed; const char* answer; bool right; } cases[] = {
      {"56", "56", true},   {"056", "56", true}, {"", "56", false}, {"5", "56", false},
      {"560", "56", false}, {"0", "0", true},     {"", "0", false},  {"00", "0", true},
      {"99999999999999999999", "56", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypedAnswerIsRight(c.typed, c.answer), c.right) << '"' << c.typed << '"';
  }
}

TEST_F(RoundFlowTest, NewlyMissedFactIsShownWholeForTwentyTicksThenItsChoices) {
  Present(CardIndex(6, 7), 1);
  EXPECT_EQ(state().gameState, StateShowingAnswer);
  EXPECT_EQ(view.VisibleButtons(), "");
  // Checking on both sides of the last tick pins the length: nineteen ticks leave the fact up, the
  // twentieth brings the choices.
  Ticks(19);
  EXPECT_EQ(state().gameState, StateShowingAnswer);
  Ticks(1);
  EXPECT_EQ(state().gameState, StateChoosing);
  EXPECT_EQ(view.VisibleButtons(), "012345");
  EXPECT_FALSE(view.boxShown);
}

TEST_F(RoundFlowTest, TypedCardShowsBoxQuitQuestionAndOk) {
  Present(CardIndex(7, 8), 3);
  EXPECT_EQ(state().gameState, StateTyping);
  EXPECT_EQ(view.VisibleButtons(), "456");
  EXPECT_TRUE(view.boxShown);
  ASSERT_FALSE(view.faces.empty());
  EXPECT_EQ(view.faces.back().index, ButtonQuestion);
  EXPECT_EQ(view.faces.back().text, "7 x 8 =");
  EXPECT_EQ(view.faces.back().role, FaceRole::Question);
}

TEST_F(RoundFlowTest, FourChoicesCarryFourDifferentAnswerTexts) {
  // 2 x 6 also makes 12, so taking it as a wrong choice would put the right answer on two buttons.
  // Two hundred seeds give the draw many chances to do so.
  const int32_t card = CardIndex(3, 4);
  for (int seed = 0; seed < 200; ++seed) {
    random = Random::Seeded(seed);
    // Faces left from earlier seeds would mix their texts into the set, which must hold only this
    // card's four.
    view.faces.clear();
    Present(card, 2);
    std::set<std::string> texts;
    for (const FaceCall& f : view.faces) {
      if (f.index > 3) continue;
      texts.insert(f.text);
      EXPECT_EQ(f.role, FaceRole::Answer);
    }
    ASSERT_EQ(texts.size(), 4u) << "seed " << seed;
    EXPECT_EQ(std::string(cards.cards[state().choiceCards[state().correctSlot]].answer), "12");
    for (int k = 0; k < 4; ++k) {
      if (k != state().correctSlot) {
        EXPECT_NE(state().choiceCards[k], CardIndex(2, 6));
      }
    }
  }
}

// Clicks on one card, and what they leave in the record.
struct ScoringCase {
  const char* name;
  int32_t mastery;
  bool review;
  const char* clicks;  // r right, w wrong, p peek; each followed by its timed state
  int32_t asked, correct, masteryAfter;
};

TEST_F(RoundFlowTest, OnlyTheFirstResponseToACardCounts) {
  // Take the typed card at mastery 3: the miss counts 1 asked and 0 correct and drops it to 1, and
  // the right answer after it changes nothing. A peek uses up the card's response, so the record
  // stays at 0, 0 and 2. The review cards keep their mastery, right or wrong.
  const ScoringCase cases[] = {
      {"in progress, right at once", 2, false, "r", 1, 1, 3},
      {"typed, wrong then right", 3, false, "wr", 1, 0, 1},
      {"peek then right", 2, false, "pr", 0, 0, 2},
      {"review, wrong then right", 4, true, "wr", 1, 0, 4},
      {"review of a fact in progress, right", 2, true, "r", 1, 1, 2},
      {"new fact, right", 0, false, "r", 1, 1, 1},
      {"wrong twice, then right", 2, false, "wwr", 1, 0, 1},
  };
  for (const ScoringCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t card = CardIndex(9, 4);
    player.timesAsked[card] = player.timesCorrect[card] = 0;
    progress.events.clear();
    Present(card, c.mastery, c.review);
    // A card that opens on its whole fact ignores clicks, so that time has to run out before a
    // response can count.
    if (state().gameState == StateShowingAnswer) Ticks(20);
    for (const char* click = c.clicks; *click; ++click) {
      if (*click == 'p') {
        flow.OnCommandButton(ButtonQuestion);
      } else {
        Answer(*click == 'r');
      }
      EXPECT_EQ(state().gameState, *click == 'r' ? StateCelebrating : StateShowingAnswer);
      // After a miss or a peek the card must become answerable again for the next click. A right
      // answer ends each case's clicks, and its ticks wait until the record is checked because
      // they bring the next card.
      if (*click != 'r') Ticks(20);
    }
    EXPECT_EQ(player.timesAsked[card], c.asked);
    EXPECT_EQ(player.timesCorrect[card], c.correct);
    EXPECT_EQ(player.mastery[card], c.masteryAfter);
    // A counted answer is kept once, whole: a wrong one with its fact already put back.
    EXPECT_EQ(progress.events, c.asked ? "A" : "");
    if (c.asked) {
      EXPECT_EQ(progress.kept.timesAsked[card], c.asked);
      EXPECT_EQ(progress.kept.timesCorrect[card], c.correct);
      EXPECT_EQ(progress.kept.mastery[card], c.masteryAfter);
    }
    Ticks(20);  // the celebration ends in the next card
  }
}

TEST_F(RoundFlowTest, WrongAnswerShowsTipThenWholeFactAndAsksTheSameCardAgain) {
  const int32_t card = CardIndex(9, 6);
  ASSERT_NE(cards.cards[card].tipIndex, NoTip);
  Present(card, 2);
  companion.calls.clear();
  Answer(false);
  ASSERT_EQ(view.tips.size(), 1u);
  EXPECT_EQ(view.tips[0], tips.slots[cards.cards[card].tipIndex]);
  EXPECT_EQ(state().gameState, StateShowingAnswer);
  EXPECT_EQ(sounds.played, (std::vector<std::pair<int, int>>{{WrongSoundFirst, 14}}));
  Ticks(20);
  EXPECT_EQ(state().gameState, StateChoosing);
  // The script is used up by now, so a new draw would have shown 0 x 0. Finding 9 x 6 here means
  // the card was held, not drawn again.
  EXPECT_EQ(state().currentCard, card);
  EXPECT_EQ(state().attempts, 1);
}

TEST_F(RoundFlowTest, PeekShowsTheTipAndTheWholeFactAndPlaysNothing) {
  const int32_t card = CardIndex(9, 6);
  Present(card, 3);
  Adjust([](RoundState& s) {
    s.companionShown = true;
    s.companionCountdown = 3;
  });
  companion.calls.clear();
  flow.OnCommandButton(ButtonQuestion);
  EXPECT_EQ(view.tips, std::vector<std::string>{tips.slots[cards.cards[card].tipIndex]});
  EXPECT_EQ(companion.calls,
            std::vector<std::string>{std::string("mistake ") + tips.slots[cards.cards[card].tipIndex]});
  EXPECT_TRUE(sounds.played.empty());
  EXPECT_EQ(state().gameState, StateShowingAnswer);
  EXPECT_EQ(view.VisibleButtons(), "");
  EXPECT_FALSE(view.boxShown);
  Ticks(20);
  EXPECT_EQ(state().gameState, StateTyping);
  EXPECT_EQ(view.VisibleButtons(), "456");
  EXPECT_TRUE(view.boxShown);
  EXPECT_EQ(player.mastery[card], 3);
}

TEST_F(RoundFlowTest, FactWithoutTipGetsNoTipAndNoCompanionReaction) {
  const int32_t card = CardIndex(7, 8);
  ASSERT_EQ(cards.cards[card].tipIndex, NoTip);
  Present(card, 2);
  // The companion is on screen and able to react, so its silence comes from the missing tip. A
  // countdown still at 3 shows that no turn of its rotation was spent either.
  Adjust([](RoundState& s) {
    s.companionShown = true;
    s.companionCountdown = 3;
  });
  companion.calls.clear();
  Answer(false);
  EXPECT_TRUE(view.tips.empty());
  EXPECT_TRUE(companion.calls.empty());
  EXPECT_EQ(state().companionCountdown, 3);
  EXPECT_EQ(state().gameState, StateShowingAnswer);
  EXPECT_EQ(player.mastery[card], 1);
}

TEST_F(RoundFlowTest, CelebrationBlinksAnswerFirstEveryFourTicks) {
  Present(CardIndex(6, 7), 2);
  Adjust([](RoundState& s) { s.tickCount = 500; });
  script = {CardIndex(2, 2)};
  Answer(true);
  EXPECT_EQ(view.VisibleButtons(), "5");
  EXPECT_EQ(sounds.played, (std::vector<std::pair<int, int>>{{PraiseSoundFirst, 11}}));
  view.faces.clear();
  std::vector<int> blinkTicks;
  for (int tick = 1; tick <= 19; ++tick) {
    const size_t before = view.faces.size();
    Ticks(1);
    if (view.faces.size() > before) blinkTicks.push_back(tick);
  }
  EXPECT_EQ(blinkTicks, (std::vector<int>{1, 5, 9, 13, 17}));
  ASSERT_EQ(view.faces.size(), 5u);
  for (size_t i = 0; i < view.faces.size(); ++i) {
    // The blinks alternate starting with the answer: entries 0, 2 and 4 show 42, entries 1 and 3
    // the question, so the last blink, at tick 17, leaves the answer showing.
    const bool answer = i % 2 == 0;
    EXPECT_EQ(view.faces[i].text, answer ? "42" : "6 x 7 =");
    EXPECT_EQ(view.faces[i].role, answer ? FaceRole::RightAnswer : FaceRole::Blink);
  }
  EXPECT_EQ(state().gameState, StateCelebrating);
  Ticks(1);
  EXPECT_EQ(state().currentCard, CardIndex(2, 2));
  EXPECT_EQ(state().gameState, StateChoosing);
}

TEST_F(RoundFlowTest, CelebrationEndsAfterTwentyTicksAcrossTheTickWrap) {
  Present(CardIndex(6, 7), 2);
  Adjust([](RoundState& s) { s.tickCount = TickWrap - 10; });
  script = {CardIndex(2, 2)};
  Answer(true);
  // TickWrap - 10 plus 20 wraps to 10, which is below the count it started from. Ending the state
  // once the count is at least the target would end it on the first tick; it has to wait until the
  // count has wrapped and come up to 10.
  EXPECT_EQ(state().targetTick, 10);
  Ticks(19);
  EXPECT_EQ(state().gameState, StateCelebrating);
  Ticks(1);
  EXPECT_EQ(state().tickCount, 10);
  EXPECT_EQ(state().currentCard, CardIndex(2, 2));
  EXPECT_EQ(state().gameState, StateChoosing);
}

// The plan says how long the whole fact and the celebration stay.
TEST_F(RoundFlowTest, ThePlansTimingsEndTheTimedStates) {
  struct Case {
    int showingTicks, celebrationTicks;
  };
  for (const Case& c : {Case{20, 20}, Case{7, 10}, Case{30, 1}}) {
    SCOPED_TRACE(std::to_string(c.showingTicks) + "/" + std::to_string(c.celebrationTicks));
    plan.timings.showingAnswerTicks = c.showingTicks;
    plan.timings.celebrationTicks = c.celebrationTicks;
    Present(CardIndex(6, 7), 1);  // just missed: shown whole first
    Ticks(c.showingTicks - 1);
    EXPECT_EQ(state().gameState, StateShowingAnswer);
    Ticks(1);
    ASSERT_EQ(state().gameState, StateChoosing);
    script = {CardIndex(2, 2)};
    Answer(true);
    // With a celebration of one tick this runs no ticks at all: the state is checked right after
    // the answer, and the single tick below ends it.
    Ticks(c.celebrationTicks - 1);
    EXPECT_EQ(state().gameState, StateCelebrating);
    Ticks(1);
    EXPECT_EQ(state().gameState, StateChoosing);
    EXPECT_EQ(state().currentCard, CardIndex(2, 2));
  }
}

TEST_F(RoundFlowTest, PulseRepaintsThePanelEveryFiveTicksUnlessReview) {
  Present(CardIndex(5, 5), 2);
  view.partialRepaints.clear();
  Ticks(10);
  // The repainted area is the panel with a margin of 5 on every side: 816, 72, 976, 232 grows to
  // 811, 67, 981, 237.
  const Rect panel = Inflate(RewardPanelRect(1024), 5);
  EXPECT_EQ(panel, (Rect{811, 67, 981, 237}));
  EXPECT_EQ(view.partialRepaints, (std::vector<Rect>{panel, panel}));
  EXPECT_EQ(music.polls, 10);
  Present(CardIndex(5, 5), 4, true);
  view.partialRepaints.clear();
  Ticks(10);
  EXPECT_TRUE(view.partialRepaints.empty());
}

TEST_F(RoundFlowTest, FirstClickHandsOverTheScreenSizeEvenWhenIgnored) {
  Adjust([](RoundState& s) { s.companionNeedsScreen = true; });
  Present(CardIndex(4, 4), 1);  // showing the fact: clicks are ignored
  flow.OnCommandButton(0);
  EXPECT_EQ(companion.calls, std::vector<std::string>{"screen 1024x768"});
  EXPECT_EQ(state().gameState, StateShowingAnswer);
  Ticks(20);
  Answer(true);
  // Counted over the whole list, since the answer adds calls of its own. One entry in total means
  // the first click used up the request, although the click itself was ignored.
  EXPECT_EQ(std::count(companion.calls.begin(), companion.calls.end(), "screen 1024x768"), 1);
}

TEST_F(RoundFlowTest, QuitSaysGoodbyeAndEndsTheRun) {
  Present(CardIndex(4, 4), 2);
  flow.OnCommandButton(ButtonQuit);
  EXPECT_EQ(companion.calls.back(), "farewell");
  EXPECT_EQ(view.modalEnds, 1);
}

TEST_F(RoundFlowTest, CompanionRotation) {
  // At zero the companion changes over: on screen it reacts and then hides, off screen it appears
  // and then reacts, and a new countdown is drawn. Above zero the countdown falls by one, here
  // from 2 to 1, and a hidden companion makes no call. Equal bounds demand an exact countdown.
  struct Case {
    bool shown;
    int32_t countdown;
    std::vector<std::string> calls;
    bool shownAfter;
    int32_t lowest, highest;  // the countdown after the reaction
  } cases[] = {
      {true, 0, {"congratulate", "hide"}, false, 1, 6},
      {true, 2, {"congratulate"}, true, 1, 1},
      {false, 2, {}, false, 1, 1},
      {false, 0, {"show", "congratulate"}, true, 1, 3},
  };
  for (const Case& c : cases) {
    for (int seed = 0; seed < 20; ++seed) {
      random = Random::Seeded(seed);
      Adjust([&](RoundState& s) {
        s.companionShown = c.shown;
        s.companionCountdown = c.countdown;
      });
      companion.calls.clear();
      flow.ReactWithCompanion(RoundFlow::Reaction::Congratulate);
      EXPECT_EQ(companion.calls, c.calls);
      EXPECT_EQ(state().companionShown, c.shownAfter);
      EXPECT_GE(state().companionCountdown, c.lowest);
      EXPECT_LE(state().companionCountdown, c.highest);
    }
  }
}

TEST_F(RoundFlowTest, EachCardIsReadAloudOnceATypedOneAgainAfterTenSecondsUnanswered) {
  using Said = std::vector<std::string>;
  readAloud = true;
  Present(CardIndex(6, 7), 2);  // choices: once, however long it waits
  Ticks(3 * ReadAgainTicks);
  EXPECT_EQ(Readings(), Said{"6 x 7 ="});
  Present(CardIndex(4, 4), 1);  // shown whole first: read then, not again for the choices
  Ticks(3 * ReadAgainTicks);
  ASSERT_EQ(state().gameState, StateChoosing);
  EXPECT_EQ(Readings(), (Said{"6 x 7 =", "4 x 4 ="}));

  companion.calls.clear();
  const int32_t typed = CardIndex(7, 8);  // no tip
  Present(typed, 3);
  Ticks(ReadAgainTicks - 1);
  EXPECT_EQ(Readings(), Said{"7 x 8 ="});
  Ticks(1);
  EXPECT_EQ(Readings(), (Said{"7 x 8 =", "7 x 8 ="}));
  Ticks(3 * ReadAgainTicks);
  EXPECT_EQ(Readings().size(), 2u);
  // A wrong answer and the whole fact: ten seconds more from when it can be typed again.
  Answer(false);
  // The card has no tip, so the whole fact follows the miss at once and these ticks bring typing
  // back. The wait then starts from nothing, so one tick less than ReadAgainTicks must still be
  // silent.
  Ticks(TimedStateTicks);
  ASSERT_EQ(state().gameState, StateTyping);
  Ticks(ReadAgainTicks - 1);
  EXPECT_EQ(Readings().size(), 2u);
  Ticks(1);
  EXPECT_EQ(Readings().size(), 3u);

  // The ticks go on while a tip is open: they bring no reading over it.
  companion.calls.clear();
  Present(CardIndex(9, 6), 3);
  // Set before the wrong answer, whose tip sets it off. Two full waits pass there, long enough for
  // a second reading if those ticks led to one.
  view.whileTipIsOpen = [this] { Ticks(2 * ReadAgainTicks); };
  Answer(false);
  EXPECT_EQ(view.tips.size(), 1u);
  EXPECT_EQ(Readings(), Said{"9 x 6 ="});
}

TEST_F(RoundFlowTest, NothingIsReadAloudWhileTheSettingIsOff) {
  Present(CardIndex(6, 7), 2);
  Ticks(3 * ReadAgainTicks);
  Present(CardIndex(7, 8), 3);
  Ticks(3 * ReadAgainTicks);
  EXPECT_TRUE(Readings().empty());
  EXPECT_EQ(state().gameState, StateTyping);
}

TEST_F(RoundFlowTest, ClicksOutsideTheAnsweringStatesAreDropped) {
  Present(CardIndex(8, 8), 2);
  for (int index : {-1, CommandButtonCount}) flow.OnCommandButton(index);  // no such button
  EXPECT_EQ(state().gameState, StateChoosing);
  EXPECT_EQ(player.timesAsked[CardIndex(8, 8)], 0);
  Answer(true);
  ASSERT_EQ(state().gameState, StateCelebrating);
  // Taken once the right answer has been counted, so a click that counted during the celebration
  // would show as a difference. Quit is dropped then too, which is why no modal end is recorded.
  const int32_t asked = player.timesAsked[CardIndex(8, 8)];
  flow.OnCommandButton(ButtonQuit);
  flow.OnCommandButton(0);
  EXPECT_EQ(view.modalEnds, 0);
  EXPECT_EQ(player.timesAsked[CardIndex(8, 8)], asked);
}

}  // namespace

namespace {

// The null game and the game window start a run alike: the companion on screen, coming
// back within one to five reactions, and an unnamed record playing as "player".
TEST(RunStart, TheCompanionsFirstTurnAndThePlayersName) {
  std::set<int> countdowns;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    Random random = Random::Seeded(seed);
    const RoundState start = RunStartState(random);
    ASSERT_GE(start.companionCountdown, 1);
    ASSERT_LE(start.companionCountdown, 5);
    countdowns.insert(start.companionCountdown);
    EXPECT_TRUE(start.companionShown);
    EXPECT_TRUE(start.companionNeedsScreen);
    EXPECT_EQ(start.gameState, StateChoosing);
  }
  // The asserts above hold the countdown between 1 and 5, so five distinct values mean that each
  // of them came up within the sixty seeds.
  EXPECT_EQ(countdowns.size(), 5u);

  for (const char* name : {"", "Ann", "x"}) {
    PlayerRecord record{};
    std::strcpy(record.playerName, name);
    NameUnnamedPlayer(record);
    EXPECT_STREQ(record.playerName, *name ? name : "player");
  }
}

}  // namespace
