// The round flow driven through a recording view: states, scoring, ticks, blinking, tips and the companion.
#include "core/RoundFlow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/Random.h"

namespace {

using namespace qb;

// The text is copied, so it stays valid whatever the flow does with its own buffer afterwards.
struct FaceCall {
  int index;
  std::string text;
  FaceColour colour;
};

// Stands in for the window: it keeps what the flow asks for and draws nothing. The one thing the
// flow reads back is boxText, which a test fills to act as the player typing.
class RecordingView : public RoundView {
 public:
  bool shown[CommandButtonCount] = {true, true, true, true, true, true, false};
  bool boxShown = false;
  std::string boxText;
  std::vector<FaceCall> faces;
  std::vector<std::string> tips;
  std::vector<Rect> partialRepaints;
  int fullRepaints = 0;
  int modalEnds = 0;

  void ShowCommandButton(int index, bool show) override { shown[index] = show; }
  void ShowAnswerBox(bool show) override { boxShown = show; }
  void ClearAnswerBox() override { boxText.clear(); }
  void FocusAnswerBox() override {}
  std::string AnswerBoxText() const override { return boxText; }
  void DrawButtonFace(int index, const char* text, FaceColour colour) override {
    faces.push_back({index, text, colour});
  }
  void RepaintRect(Rect rect, bool) override { partialRepaints.push_back(rect); }
  void RepaintAll(bool) override { ++fullRepaints; }
  void RunTipDialog(const char* tipText) override { tips.push_back(tipText); }
  void EndModalRun() override { ++modalEnds; }

  // The shown buttons as ascending digits, so a whole layout compares as one string: "012345"
  // while choosing, "456" while typing, "5" while celebrating and empty while the whole fact is
  // shown. This needs indexes of one figure.
  std::string VisibleButtons() const {
    std::string s;
    for (int i = 0; i < CommandButtonCount; ++i)
      if (shown[i]) s += char('0' + i);
    return s;
  }
};

class CountingSounds : public SoundEffects {
 public:
  std::vector<int> played;
  void CountSoundEffects() override {}
  int praiseSoundCount() const override { return 11; }
  int wrongSoundCount() const override { return 14; }
  // Only the first argument is kept, so the expected 500 and 551 say nothing about the second.
  void PlaySoundEffect(int firstId, int) override { played.push_back(firstId); }
};

class CountingMusic : public MusicPlayer {
 public:
  int polls = 0;
  void ExtractMusicTracks() override {}
  int trackCount() const override { return 14; }
  void StartMusic(int) override {}
  void StopMusic() override {}
  void PollMusic() override { ++polls; }
  void DeleteMusicTracks() override {}
};

// All calls go into one list in the order they come, so a test can check the order between
// different methods, such as "show" before "congratulate".
class RecordingCompanion : public CompanionActions {
 public:
  std::vector<std::string> calls;
  void Greet(int, int) override { calls.push_back("greet"); }
  void SetScreenArea(int w, int h) override {
    calls.push_back("screen " + std::to_string(w) + "x" + std::to_string(h));
  }
  void Show() override { calls.push_back("show"); }
  void Hide() override { calls.push_back("hide"); }
  void Congratulate() override { calls.push_back("congratulate"); }
  void ReactToMistake(const char* tip) override { calls.push_back(std::string("mistake ") + tip); }
  void Farewell() override { calls.push_back("farewell"); }
};

class RoundFlowTest : public ::testing::Test {
 protected:
  // The flow is given the other members, so it is declared after them: they exist before it is
  // built and outlive it.
  RoundFlowTest() : flow(player, cards, tips, shared, view, sounds, music) {
    // A fixed seed makes each run of a test draw the same random choices.
    ResetRandomForTesting(7);
    BuildCardTable(cards, tips);
    ResetPlayerRecord(player);
    // Replaces the flow's own choice of card. Cards come from the front of script, and 0 x 0 comes
    // once it is empty, so a test that expects its card to stay can tell when another was drawn.
    // The review mark is set here too, along with the card.
    flow.SetCardSource([this] {
      const int32_t card = script.empty() ? CardIndex(0, 0) : script.front();
      if (!script.empty()) script.erase(script.begin());
      shared.isReview = nextIsReview;
      return card;
    });
    flow.SetCompanion(&companion);
    flow.SetScreenSize(1024, 768);
  }

  // Presents `card` at `mastery`, as a review question when asked.
  void Present(int32_t card, int32_t mastery, bool review = false) {
    // Mastery is set before the card is shown because it decides how the card opens: at 1 the
    // whole fact comes first, at 2 the choices, at 3 the answer box.
    player.mastery[card] = mastery;
    script = {card};
    nextIsReview = review;
    flow.ShowNextCard();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) flow.OnTick(GameTimerId);
  }
  // The next slot, with 3 going round to 0, so it is never the correct one.
  int WrongSlot() const { return (flow.correctSlot + 1) % 4; }
  // Answers by whichever means the state offers, the box and OK or one of the four choices. 999 is
  // wrong for any card, as no product here exceeds 144. In other states the click is dropped, so
  // callers first let a shown fact run out.
  void Answer(bool right) {
    if (flow.gameState() == StateTyping) {
      view.boxText = right ? cards.cards[flow.currentCard].answer : "999";
      flow.OnCommandButton(CommandIdBase + ButtonOk);
    } else {
      flow.OnCommandButton(CommandIdBase + (right ? flow.correctSlot : WrongSlot()));
    }
  }

  PlayerRecord player{};
  CardTable cards;
  TipTable tips;
  SharedRoundState shared;
  RecordingView view;
  CountingSounds sounds;
  CountingMusic music;
  RecordingCompanion companion;
  RoundFlow flow;
  std::vector<int32_t> script;
  bool nextIsReview = false;
};

TEST(TickArithmetic, AddTicksWrapsAtOneBillion) {
  EXPECT_EQ(AddTicks(5, 20), 25);
  EXPECT_EQ(AddTicks(TickWrap - 10, 20), 10);
  // Landing exactly on the wrap gives 0, so ticks run from 0 to TickWrap - 1.
  EXPECT_EQ(AddTicks(TickWrap - 20, 20), 0);
  EXPECT_EQ(AddTicks(TickWrap - 21, 20), TickWrap - 1);
}

TEST(TypedAnswers, LeadingDecimalIntegerDecides) {
  // Numbers are compared, not texts, so "056" is right for 56 and "00" for 0. An empty box is
  // wrong even when the answer is 0, and a number too long for an integer must not turn into a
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
  EXPECT_EQ(flow.gameState(), StateShowingAnswer);
  EXPECT_EQ(view.VisibleButtons(), "");
  // Nineteen ticks and then one more pin the end to exactly the twentieth.
  Ticks(19);
  EXPECT_EQ(flow.gameState(), StateShowingAnswer);
  Ticks(1);
  EXPECT_EQ(flow.gameState(), StateChoosing);
  EXPECT_EQ(view.VisibleButtons(), "012345");
  EXPECT_FALSE(view.boxShown);
}

TEST_F(RoundFlowTest, TypedCardShowsBoxQuitQuestionAndOk) {
  Present(CardIndex(7, 8), 3);
  EXPECT_EQ(flow.gameState(), StateTyping);
  EXPECT_EQ(view.VisibleButtons(), "456");
  EXPECT_TRUE(view.boxShown);
  ASSERT_FALSE(view.faces.empty());
  // The question is the last face drawn, after any others the card needed.
  EXPECT_EQ(view.faces.back().index, ButtonQuestion);
  EXPECT_EQ(view.faces.back().text, "7 x 8 =");
  EXPECT_EQ(view.faces.back().colour, FaceBlue);
}

TEST_F(RoundFlowTest, FourChoicesCarryFourDifferentAnswerTexts) {
  const int32_t card = CardIndex(3, 4);
  // Slots and wrong choices are drawn at random, so many seeds are tried. The faces are cleared
  // each time, or those of earlier cards would be counted as well.
  for (int seed = 0; seed < 200; ++seed) {
    ResetRandomForTesting(seed);
    view.faces.clear();
    Present(card, 2);
    std::set<std::string> texts;
    for (const FaceCall& f : view.faces) {
      // Indexes above 3 are not choices, and their texts would spoil the count of four.
      if (f.index > 3) continue;
      texts.insert(f.text);
      EXPECT_EQ(f.colour, FaceGreen);
    }
    ASSERT_EQ(texts.size(), 4u) << "seed " << seed;
    EXPECT_EQ(std::string(cards.cards[flow.choiceCards[flow.correctSlot]].answer), "12");
    for (int k = 0; k < 4; ++k) {
      if (k != flow.correctSlot) {
        // 2 x 6 is also 12, so as a wrong choice it would be a second right answer that is scored
        // as a mistake.
        EXPECT_NE(flow.choiceCards[k], CardIndex(2, 6));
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
  // In the second case the wrong answer takes mastery from 3 to 1, and the right one after it
  // neither raises it nor counts as asked again. A peek uses up the first response, so the right
  // answer after it changes nothing. In a review, mastery stays put either way.
  const ScoringCase cases[] = {
      {"in progress, right at once", 2, false, "r", 1, 1, 3},
      {"typed, wrong then right", 3, false, "wr", 1, 0, 1},
      {"peek then right", 2, false, "pr", 0, 0, 2},
      {"review, wrong then right", 4, true, "wr", 1, 0, 4},
      {"review of a fact in progress, right", 2, true, "r", 1, 1, 2},
      {"new fact, right", 0, false, "r", 1, 1, 1},
  };
  for (const ScoringCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t card = CardIndex(9, 4);
    // All cases use the same card, so the counts of the one before are cleared first.
    player.timesAsked[card] = player.timesCorrect[card] = 0;
    Present(card, c.mastery, c.review);
    // A new fact opens shown whole, when clicks are dropped, so its twenty ticks must pass before
    // it can be answered.
    if (flow.gameState() == StateShowingAnswer) Ticks(20);
    for (const char* click = c.clicks; *click; ++click) {
      if (*click == 'p') {
        flow.OnCommandButton(CommandIdBase + ButtonQuestion);
      } else {
        Answer(*click == 'r');
      }
      EXPECT_EQ(flow.gameState(), *click == 'r' ? StateCelebrating : StateShowingAnswer);
      // After a mistake or a peek the fact stays up for twenty ticks before the card can be
      // answered again.
      if (*click != 'r') Ticks(20);
    }
    EXPECT_EQ(player.timesAsked[card], c.asked);
    EXPECT_EQ(player.timesCorrect[card], c.correct);
    EXPECT_EQ(player.mastery[card], c.masteryAfter);
    Ticks(20);  // the celebration ends in the next card
  }
}

TEST_F(RoundFlowTest, WrongAnswerShowsTipThenWholeFactAndAsksTheSameCardAgain) {
  const int32_t card = CardIndex(9, 6);
  // Without a tip on this card the checks below would have nothing to show.
  ASSERT_NE(cards.cards[card].tipIndex, NoTip);
  Present(card, 2);
  companion.calls.clear();
  Answer(false);
  ASSERT_EQ(view.tips.size(), 1u);
  EXPECT_EQ(view.tips[0], tips.slots[cards.cards[card].tipIndex]);
  EXPECT_EQ(flow.gameState(), StateShowingAnswer);
  EXPECT_EQ(sounds.played, std::vector<int>{551});
  Ticks(20);
  EXPECT_EQ(flow.gameState(), StateChoosing);
  // The script is empty by now, so a newly drawn card would have been 0 x 0. The same card and the
  // count of one attempt show that the question was repeated.
  EXPECT_EQ(flow.currentCard, card);
  EXPECT_EQ(flow.attempts, 1);
}

TEST_F(RoundFlowTest, PeekShowsTheTipAndTheWholeFactAndPlaysNothing) {
  const int32_t card = CardIndex(9, 6);
  Present(card, 3);
  flow.companionShown = true;
  // Above 0, so the companion reacts and stays. At 0 it would also hide, and the expected list of
  // calls would be longer.
  flow.companionCountdown = 3;
  companion.calls.clear();
  flow.OnCommandButton(CommandIdBase + ButtonQuestion);
  EXPECT_EQ(view.tips, std::vector<std::string>{tips.slots[cards.cards[card].tipIndex]});
  EXPECT_EQ(companion.calls,
            std::vector<std::string>{std::string("mistake ") + tips.slots[cards.cards[card].tipIndex]});
  EXPECT_TRUE(sounds.played.empty());
  EXPECT_EQ(flow.gameState(), StateShowingAnswer);
  EXPECT_EQ(view.VisibleButtons(), "");
  EXPECT_FALSE(view.boxShown);
  Ticks(20);
  EXPECT_EQ(flow.gameState(), StateTyping);
  EXPECT_EQ(view.VisibleButtons(), "456");
  EXPECT_TRUE(view.boxShown);
  EXPECT_EQ(player.mastery[card], 3);
}

TEST_F(RoundFlowTest, FactWithoutTipGetsNoTipAndNoCompanionReaction) {
  const int32_t card = CardIndex(7, 8);
  ASSERT_EQ(cards.cards[card].tipIndex, NoTip);
  Present(card, 2);
  flow.companionShown = true;
  flow.companionCountdown = 3;
  companion.calls.clear();
  Answer(false);
  EXPECT_TRUE(view.tips.empty());
  EXPECT_TRUE(companion.calls.empty());
  // The countdown is untouched as well: without a tip the reaction is skipped altogether, not
  // merely silent.
  EXPECT_EQ(flow.companionCountdown, 3);
  EXPECT_EQ(flow.gameState(), StateShowingAnswer);
  EXPECT_EQ(player.mastery[card], 1);
}

TEST_F(RoundFlowTest, CelebrationBlinksAnswerFirstEveryFourTicks) {
  Present(CardIndex(6, 7), 2);
  flow.tickCount = 500;
  // Set before the answer, because the card after the celebration is drawn from the script on the
  // twentieth tick.
  script = {CardIndex(2, 2)};
  Answer(true);
  EXPECT_EQ(view.VisibleButtons(), "5");
  EXPECT_EQ(sounds.played, std::vector<int>{500});
  // Drops the faces drawn up to the answer, so only the blinks are counted.
  view.faces.clear();
  std::vector<int> blinkTicks;
  for (int tick = 1; tick <= 19; ++tick) {
    // A tick on which the number of faces grows is a blink.
    const size_t before = view.faces.size();
    Ticks(1);
    if (view.faces.size() > before) blinkTicks.push_back(tick);
  }
  EXPECT_EQ(blinkTicks, (std::vector<int>{1, 5, 9, 13, 17}));
  ASSERT_EQ(view.faces.size(), 5u);
  for (size_t i = 0; i < view.faces.size(); ++i) {
    // Ticks 1, 9 and 17 show the answer in bright green, ticks 5 and 13 the question in green.
    const bool answer = i % 2 == 0;
    EXPECT_EQ(view.faces[i].text, answer ? "42" : "6 x 7 =");
    EXPECT_EQ(view.faces[i].colour, answer ? FaceBrightGreen : FaceGreen);
  }
  EXPECT_EQ(flow.gameState(), StateCelebrating);
  Ticks(1);
  EXPECT_EQ(flow.currentCard, CardIndex(2, 2));
  EXPECT_EQ(flow.gameState(), StateChoosing);
}

TEST_F(RoundFlowTest, CelebrationEndsAfterTwentyTicksAcrossTheTickWrap) {
  Present(CardIndex(6, 7), 2);
  // The target is TickWrap - 10 + 20, which wraps to 10. The tick count is then far above its
  // target, so a plain "has it reached the target" comparison would end the celebration at once.
  flow.tickCount = TickWrap - 10;
  script = {CardIndex(2, 2)};
  Answer(true);
  EXPECT_EQ(flow.targetTick, 10);
  Ticks(19);
  EXPECT_EQ(flow.gameState(), StateCelebrating);
  Ticks(1);
  EXPECT_EQ(flow.tickCount, 10);
  EXPECT_EQ(flow.currentCard, CardIndex(2, 2));
  EXPECT_EQ(flow.gameState(), StateChoosing);
}

TEST_F(RoundFlowTest, PulseRepaintsThePanelEveryFiveTicksUnlessReview) {
  Present(CardIndex(5, 5), 2);
  view.partialRepaints.clear();
  Ticks(10);
  const Rect panel = Inflate(RewardPanelRect(1024), 5);
  EXPECT_EQ(panel, (Rect{811, 67, 981, 237}));
  // Ten ticks give two repaints of the same rectangle, one for each five, while the music is
  // polled on each tick.
  EXPECT_EQ(view.partialRepaints, (std::vector<Rect>{panel, panel}));
  EXPECT_EQ(music.polls, 10);
  Present(CardIndex(5, 5), 4, true);
  view.partialRepaints.clear();
  Ticks(10);
  EXPECT_TRUE(view.partialRepaints.empty());
}

TEST_F(RoundFlowTest, FirstClickHandsOverTheScreenSizeEvenWhenIgnored) {
  flow.companionNeedsScreen = true;
  Present(CardIndex(4, 4), 1);  // showing the fact: clicks are ignored
  flow.OnCommandButton(CommandIdBase + 0);
  EXPECT_EQ(companion.calls, std::vector<std::string>{"screen 1024x768"});
  EXPECT_EQ(flow.gameState(), StateShowingAnswer);
  Ticks(20);
  Answer(true);
  // The later click, which does count as an answer, must not hand the size over again.
  EXPECT_EQ(std::count(companion.calls.begin(), companion.calls.end(), "screen 1024x768"), 1);
}

TEST_F(RoundFlowTest, QuitSaysGoodbyeAndEndsTheRun) {
  Present(CardIndex(4, 4), 2);
  flow.OnCommandButton(CommandIdBase + ButtonQuit);
  EXPECT_EQ(companion.calls.back(), "farewell");
  EXPECT_EQ(view.modalEnds, 1);
}

TEST_F(RoundFlowTest, CompanionRotation) {
  struct Case {
    bool shown;
    int32_t countdown;
    std::vector<std::string> calls;
    bool shownAfter;
    // Equal bounds where the countdown merely drops by one, from 2 to 1. Where it was 0, a new one
    // is drawn at random and only its range can be checked.
    int32_t lowest, highest;  // the countdown after the reaction
  } cases[] = {
      {true, 0, {"congratulate", "hide"}, false, 1, 6},
      {true, 2, {"congratulate"}, true, 1, 1},
      {false, 2, {}, false, 1, 1},
      {false, 0, {"show", "congratulate"}, true, 1, 3},
  };
  for (const Case& c : cases) {
    // Several seeds, so that the range of the random countdown is tried with more than one draw.
    for (int seed = 0; seed < 20; ++seed) {
      ResetRandomForTesting(seed);
      flow.companionShown = c.shown;
      flow.companionCountdown = c.countdown;
      companion.calls.clear();
      flow.ReactWithCompanion(RoundFlow::Reaction::Congratulate);
      EXPECT_EQ(companion.calls, c.calls);
      EXPECT_EQ(flow.companionShown, c.shownAfter);
      EXPECT_GE(flow.companionCountdown, c.lowest);
      EXPECT_LE(flow.companionCountdown, c.highest);
    }
  }
}

TEST_F(RoundFlowTest, ClicksOutsideTheAnsweringStatesAreDropped) {
  Present(CardIndex(8, 8), 2);
  Answer(true);
  ASSERT_EQ(flow.gameState(), StateCelebrating);
  // Read after the right answer has been counted, so any change from here on would come from the
  // dropped clicks. Quit is dropped too while celebrating.
  const int32_t asked = player.timesAsked[CardIndex(8, 8)];
  flow.OnCommandButton(CommandIdBase + ButtonQuit);
  flow.OnCommandButton(CommandIdBase + 0);
  EXPECT_EQ(view.modalEnds, 0);
  EXPECT_EQ(player.timesAsked[CardIndex(8, 8)], asked);
}

}  // namespace
