// The round's state: one value, owned by the round flow, read by the practice plan and the painting.
#pragma once
#include <cstdint>

namespace qb {

enum GameState : int32_t {
  StateChoosing = 0,        // question on button 5, four answers on buttons 0..3
  StateShowingAnswer = 1,   // the whole fact across the screen for 20 ticks
  StateTyping = 2,          // question on button 5, answer typed into the box
  StateCelebrating = 3,     // the question card blinks for 20 ticks
  StateStartingRound = 10,  // the round dialogs are open
};

// The states in which a card waits for its answer: clicks count only in these.
inline bool AwaitsAnswer(GameState state) {
  return state == StateChoosing || state == StateTyping;
}

inline constexpr int AnswerChoiceCount = 4;  // answer buttons 0..3

// How a card is asked: as its fact's mastery says (four buttons, shown whole first when just
// introduced or missed, typed from mastery 3 on), or as the practice plan chooses.
enum class CardForm : uint8_t {
  ByMastery,
  Choice,            // the four answer buttons
  ChoiceShownWhole,  // the fact shown whole first, then the four buttons
  Typed,             // the answer box
};

// Everything the round remembers between two events. Zero when the program starts,
// except what start-up sets: the companion shown, its first countdown, the screen due.
struct RoundState {
  GameState gameState = StateChoosing;
  GameState savedGameState = StateChoosing;  // the answering state a timed state returns to
  int32_t currentCard = 0;                   // the card being asked
  bool isReview = false;                     // it is a review question (as the plan picked it)
  CardForm cardForm = CardForm::ByMastery;   // how it is asked (as the plan picked it)
  int32_t previousCard = 0;                  // the card picked last (the plan reads it)
  int32_t correctSlot = 0;                   // the answer button, 0..3, with the right answer
  int32_t choiceCards[AnswerChoiceCount] = {};  // the cards whose answers are on buttons 0..3
  int32_t attempts = 0;                      // answers and peeks already given on this card
  int32_t waitingTicks = 0;                  // ticks a typed card has waited for its answer
  int32_t tickCount = 0;                     // 0..TickWrap-1
  int32_t targetTick = 0;                    // the tick that ends the timed state
  int32_t lastBlinkTick = 0;
  int32_t blinkCount = 0;
  int32_t pulseDivider = 0;                  // 0..4: ticks toward the next pulse flip
  bool pulseOn = false;                      // the current card's puzzle piece is shown
  bool companionShown = false;               // the companion is on screen
  int32_t companionCountdown = 0;            // reactions left before it comes or goes
  bool companionNeedsScreen = false;         // the screen size is still to be handed over
};

}  // namespace qb
