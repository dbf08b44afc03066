// The round flow: one card at a time, the answer check, scoring, the timed states and the companion rotation.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "CardTable.h"
#include "GameState.h"
#include "Grid.h"
#include "PlayerRecord.h"
#include "Ports.h"

namespace qb {

// The colours a command button's face is filled with.
struct FaceColour {
  uint8_t r, g, b;
  bool operator==(const FaceColour&) const = default;
};
inline constexpr FaceColour FaceGrey{184, 184, 184};
inline constexpr FaceColour FaceBlue{184, 184, 255};
inline constexpr FaceColour FaceGreen{184, 255, 184};
inline constexpr FaceColour FaceBrightGreen{0, 255, 0};

// Command buttons by index; their ids are CommandIdBase + index.
inline constexpr int CommandIdBase = 5000;
inline constexpr int CommandButtonCount = 7;
inline constexpr int ButtonQuit = 4;
inline constexpr int ButtonQuestion = 5;
inline constexpr int ButtonOk = 6;
inline constexpr int GameTimerId = 1;
inline constexpr int32_t TickWrap = 1000000000;
inline constexpr int TimedStateTicks = 20;
inline constexpr int AnswerTextLimit = 1023;

// What the round flow asks of the game window.
class RoundView {
 public:
  virtual ~RoundView() = default;
  virtual void ShowCommandButton(int index, bool show) = 0;
  virtual void ShowAnswerBox(bool show) = 0;
  virtual void ClearAnswerBox() = 0;              // empties the text and sets the selection to (0, 0)
  virtual void FocusAnswerBox() = 0;
  virtual std::string AnswerBoxText() const = 0;
  virtual void DrawButtonFace(int index, const char* text, FaceColour colour) = 0;
  virtual void RepaintRect(Rect rect, bool erase) = 0;
  virtual void RepaintAll(bool erase) = 0;
  virtual void RunTipDialog(const char* tipText) = 0;   // modal; returns when it is closed
  virtual void EndModalRun() = 0;                       // Quit: ends the game window's run with 1
};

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
  RoundFlow(PlayerRecord& player, const CardTable& cards, const TipTable& tips,
            SharedRoundState& shared, RoundView& view, SoundEffects& sounds,
            MusicPlayer& music);

  // Wiring that exists only later in start-up.
  // Where the next card comes from (card picking in the game, a script in tests).
  void SetCardSource(std::function<int32_t()> pickCard) { pickCard_ = std::move(pickCard); }
  void SetPlayers(SoundEffects& sounds, MusicPlayer& music) {
    sounds_ = &sounds;
    music_ = &music;
  }
  void SetCompanion(CompanionActions* companion) { companion_ = companion; }
  void SetScreenSize(int32_t width, int32_t height) {
    screenWidth_ = width;
    screenHeight_ = height;
  }

  void ShowNextCard();
  void EnterShowingAnswer();
  void LeaveShowingAnswer();
  void EnterCelebrating();
  void LeaveCelebrating();
  void OnCommandButton(int id);
  void OnTick(int timerId);
  void ShowTip();

  enum class Reaction { Congratulate, ReactToMistake };
  void ReactWithCompanion(Reaction reaction, const char* tipText = nullptr);

  // State, read by the painting and set up by start-up and tests.
  GameState gameState() const { return shared_.gameState; }
  bool isReview() const { return shared_.isReview; }
  GameState savedGameState = StateChoosing;
  int32_t currentCard = 0;
  int32_t correctSlot = 0;
  int32_t choiceCards[4] = {};
  int32_t attempts = 0;
  int32_t tickCount = 0;
  int32_t targetTick = 0;
  int32_t lastBlinkTick = 0;
  int32_t blinkCount = 0;
  int32_t pulseDivider = 0;
  bool pulseOn = false;
  bool companionShown = false;
  int32_t companionCountdown = 0;
  bool companionNeedsScreen = false;

 private:
  void SetState(GameState s) { shared_.gameState = s; }
  void ShowButtons(int first, int last, bool show);

  PlayerRecord& player_;
  const CardTable& cards_;
  const TipTable& tips_;
  SharedRoundState& shared_;
  RoundView& view_;
  SoundEffects* sounds_;
  MusicPlayer* music_;
  std::function<int32_t()> pickCard_;
  CompanionActions* companion_ = nullptr;
  int32_t screenWidth_ = 0;
  int32_t screenHeight_ = 0;
};

}  // namespace qb
