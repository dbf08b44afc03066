// The round flow's states, and the state that card picking shares with the round flow.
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

// Written by card picking, read by the round flow and the painting.
struct SharedRoundState {
  GameState gameState = StateChoosing;
  bool isReview = false;        // the card last picked is a review question
  int32_t previousCard = 0;     // the card last picked
};

}  // namespace qb
