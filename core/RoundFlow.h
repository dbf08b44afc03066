// The round flow: one card at a time, the answer check, scoring, the timed states and the companion rotation.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "AnswerTimer.h"
#include "CardTable.h"
#include "Clock.h"
#include "Grid.h"
#include "PlayerRecord.h"
#include "Ports.h"
#include "PracticePlan.h"
#include "Random.h"
#include "RoundState.h"

namespace qb {

inline constexpr int32_t TickWrap = 1000000000;
inline constexpr int AnswerTextLimit = 1023;
// A typed card not answered within ten seconds of ticks has its question read aloud again.
inline constexpr int ReadAgainTicks = 100;

// Everything the round flow drives, wired in one place: the game window and its players in
// the game, the null front end in tests and tools. The view, sounds and music are required.
struct RoundPorts {
  RoundView* view = nullptr;
  SoundEffects* sounds = nullptr;
  MusicPlayer* music = nullptr;
  CompanionActions* companion = nullptr;  // none: no reactions, but the rotation still turns
  // What a round is and which card comes next: the flash-card plan in the game, a script
  // in tests. None: card 0, and no round ever changes.
  PracticePlan* plan = nullptr;
  ProgressKeeper* progress = nullptr;     // none: the progress is only saved at the end
  // The clock answers are timed by and where the counted first answers go: without
  // both, nothing is timed or recorded.
  const Clock* clock = nullptr;
  AnswerRecorder* answers = nullptr;
  // The words card `card`'s question is read aloud in, or "" while questions are not read
  // aloud: the window's, in the player's language. None: nothing is read.
  std::function<std::string(int32_t card)> questionWords;
  // The reward won page, the reward choice and the completion tune between two rounds.
  // None: a round changes without them, on reward 0.
  RoundHost* host = nullptr;
};

// The round's state when a run starts: the companion on screen with its first countdown
// (1..5 reactions) drawn, and the screen size still to be handed to it.
RoundState RunStartState(Random& random);

// a + b, wrapped to 0..TickWrap-1.
int32_t AddTicks(int32_t a, int32_t b);

// Typed answers: right when the text is not empty and its leading decimal integer
// (as atoi reads it) equals the integer value of the card's answer.
bool TypedAnswerIsRight(const std::string& typed, const char* answer);

// The reward panel (the square the pulse repaints) and the square a new card repaints,
// both before the 5-pixel growth the repaints add.
Rect RewardPanelRect(int32_t screenWidth);
Rect NewCardRepaintRect(int32_t screenWidth);

class RoundFlow {
 public:
  // Every random choice of the round (the plan's picks, the answer buttons, the
  // companion's turns) is drawn from `random`.
  RoundFlow(PlayerRecord& player, const CardTable& cards, const TipTable& tips, Random& random,
            RoundPorts ports);

  void SetPorts(RoundPorts ports) { ports_ = std::move(ports); }
  void SetScreenSize(int32_t width, int32_t height) {
    screenWidth_ = width;
    screenHeight_ = height;
  }

  // The round's state, for the painting and the window to read.
  const RoundState& state() const { return state_; }
  // The plan's timings of the answer shown and the celebration, and whether the companion
  // holds the game while it reacts.
  Feedback feedback() const { return ports_.plan ? ports_.plan->feedback() : Feedback{}; }
  // Carries on from `state`: start-up gives the companion its first turn, tests start
  // from any moment of a round.
  void SetUp(const RoundState& state) { state_ = state; }

  void ShowNextCard();
  void EnterShowingAnswer();
  void LeaveShowingAnswer();
  void EnterCelebrating();
  void LeaveCelebrating();
  // A click on command button `index`; an index of no button is ignored.
  void OnCommandButton(int index);
  // One tick of the 100 ms game timer.
  void OnTick();
  void ShowTip();

  enum class Reaction { Congratulate, ReactToMistake };
  void ReactWithCompanion(Reaction reaction, const char* tipText = nullptr);

  // The answer timer runs from the moment a card can first be answered (its question and
  // its buttons or box are up: at once for a card asked straight away, when the choices
  // come back for a fact shown whole first) to the click on an answer or on OK. Only that
  // first answer is counted and recorded; after a peek the timer is never read, and the
  // next card starts it afresh. It is held only while the card cannot be answered: by the
  // flow itself while a tip is on screen, by the window while the companion pauses the game
  // (dropping all input) or the focus is elsewhere. A question being read aloud holds
  // nothing, since the card takes its answer meanwhile. Holds outlive a card.
  void HoldAnswerTimer(TimerHold why);
  void ReleaseAnswerTimer(TimerHold why);
  const AnswerTimer& answerTimer() const { return timer_; }
  // Whether the companion is still reading out the latest question handed to it.
  bool questionBeingRead() const { return saidReadings_ != readings_; }

 private:
  void ShowButtons(int first, int last, bool show);
  void StartAnswerTimer();
  // The counted first answer: stops the timer and hands the answer to the plan and the
  // recorder.
  void RecordFirstAnswer(bool right);
  // The answer to the card on show moves its fact's mastery in the record.
  bool MovesMastery() const;
  // Has the companion read the card's question aloud.
  void ReadQuestionAloud();
  const FlashCard& Current() const { return cards_.cards[state_.currentCard]; }

  PlayerRecord& player_;
  const CardTable& cards_;
  const TipTable& tips_;
  Random& random_;
  RoundPorts ports_;
  RoundState state_;
  AnswerTimer timer_;
  bool shownFirst_ = false;  // the card on show was shown whole before it could be answered
  uint32_t readings_ = 0;  // questions handed to the companion to read, for their ends
  uint32_t saidReadings_ = 0;  // the latest of them said so far
  int32_t screenWidth_ = 0;
  int32_t screenHeight_ = 0;
};

}  // namespace qb
