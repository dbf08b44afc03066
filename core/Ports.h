// What the game core asks of the screen, the round dialogs, the sound and music players, the
// companion and the keeper of the child's progress, so the rules can be driven without a window,
// a sound device, the character service or a disk.
#pragma once
#include <functional>
#include <string>

#include "AnswerLog.h"
#include "Grid.h"

namespace qb {

// The command buttons by index: the answer choices 0..3, then Quit, the question card and OK.
inline constexpr int ButtonQuit = 4;
inline constexpr int ButtonQuestion = 5;
inline constexpr int ButtonOk = 6;
inline constexpr int CommandButtonCount = 7;

// What a command button's face shows; the window gives each role its colour.
enum class FaceRole {
  Plain,        // a face with nothing asked on it yet
  Question,     // the question of a new card
  Answer,       // an answer to choose
  RightAnswer,  // the right answer, while it blinks
  Blink,        // the question between the blinks of the right answer
};

// What the round flow asks of the game window.
class RoundView {
 public:
  virtual ~RoundView() = default;
  virtual void ShowCommandButton(int index, bool show) = 0;
  virtual void ShowAnswerBox(bool show) = 0;
  virtual void ClearAnswerBox() = 0;              // empties the text and sets the selection to (0, 0)
  virtual void FocusAnswerBox() = 0;
  virtual std::string AnswerBoxText() const = 0;
  virtual void DrawButtonFace(int index, const char* text, FaceRole role) = 0;
  virtual void RepaintRect(Rect rect) = 0;
  virtual void RepaintAll() = 0;
  virtual void RunTipDialog(const char* tipText) = 0;   // modal; returns when it is closed
  virtual void EndModalRun() = 0;                       // Quit: ends the game window's run with 1
};

// The screen work that starting and completing a round needs.
class RoundHost {
 public:
  virtual ~RoundHost() = default;
  virtual int RunRewardChoice() = 0;   // the reward index 0..11 the player clicked
  virtual void RunRewardWon() = 0;     // shows the reward of block roundIndex
  virtual void StartMusic(int track) = 0;
  virtual int trackCount() const = 0;  // the last track is the round-completion tune
};

// Where the child's progress is kept between runs. Told at each moment the record holds
// something a crash must not take away, and only then, so it can be saved at once: every
// call leaves the record whole and as a restart must read it.
class ProgressKeeper {
 public:
  virtual ~ProgressKeeper() = default;
  // A card's first response was an answer, so timesAsked rose; the record holds all of
  // it (timesCorrect and mastery too). Later answers to the same card and peeks count
  // nothing and are not told.
  virtual void AnswerCounted() = 0;
  // A round was credited, or a new one started with its reward and its facts: the end of
  // a round start, once the reward choice (if one came) has been made.
  virtual void RoundChanged() = 0;
};

// The sound effect groups, by the number of their first sound.
inline constexpr int PraiseSoundFirst = 500;  // 500..550, after a right answer
inline constexpr int WrongSoundFirst = 551;   // 551..600, after a wrong one
inline constexpr int DealSoundFirst = 601;    // 601..605, the start screen's dealt cards
inline constexpr int DealSoundCount = 5;

class SoundEffects {
 public:
  virtual ~SoundEffects() = default;
  // Counts the "WAVE" resources of the praise and wrong groups.
  virtual void CountSoundEffects() = 0;
  virtual int praiseSoundCount() const = 0;
  virtual int wrongSoundCount() const = 0;
  // Picks one sound of the group without repeating the last one picked and plays it
  // (unless sounds are switched off); returns at once.
  virtual void PlaySoundEffect(int firstId, int count) = 0;
};

class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  virtual void ExtractMusicTracks() = 0;
  virtual int trackCount() const = 0;
  // track 0: a random background track; otherwise that track, replayed while forced.
  virtual void StartMusic(int track) = 0;
  virtual void StopMusic() = 0;
  virtual void PollMusic() = 0;        // once per game tick
  virtual void DeleteMusicTracks() = 0;
};

// Where each counted first answer goes: the answer log beside the player file in the game,
// a list in tests.
class AnswerRecorder {
 public:
  virtual ~AnswerRecorder() = default;
  virtual void RecordAnswer(const AnswerRecord& answer) = 0;
};

class CompanionActions {
 public:
  virtual ~CompanionActions() = default;
  virtual void Greet(int asked, int correct) = 0;
  virtual void SetScreenArea(int width, int height) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Congratulate() = 0;                       // then pauses 8000 ms
  virtual void ReactToMistake(const char* tipText) = 0;  // then pauses 8000 ms
  virtual void Farewell() = 0;                           // then pauses 11500 ms
  // Says `text` aloud in the companion's voice, without moving or showing anything, after
  // whatever it is still doing. `whenSaid` runs once it has been said, or at once when
  // nothing will be said (no companion, or it has gone).
  virtual void ReadAloud(const char* text, std::function<void()> whenSaid) = 0;
};

}  // namespace qb
