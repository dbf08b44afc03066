// The null front end's ports: a view, a host, sound and music, a companion and a progress keeper that show, sound and save nothing and write down what they were asked.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Clock.h"
#include "core/PlayerRecord.h"
#include "core/Ports.h"
#include "core/PracticePlan.h"

namespace qb {

inline constexpr int NullTrackCount = 14;  // as many songs as the game has

struct FaceCall {
  int index;
  std::string text;
  FaceRole role;
};

// The game window without a window: what would be on screen, and every face and tip asked for.
class RecordingView final : public RoundView {
 public:
  bool shown[CommandButtonCount] = {true, true, true, true, true, true, false};
  bool boxShown = false;
  std::string boxText;                 // what is typed in the answer box
  std::vector<FaceCall> faces;
  std::vector<std::string> tips;
  std::vector<Rect> partialRepaints;
  int fullRepaints = 0;
  int modalEnds = 0;
  int cardsShown = 0;                  // questions put up for a new card
  int badCalls = 0;                    // calls naming no button, or with no text
  // Runs while a tip is open, as the game's ticks go on under the tip dialog.
  std::function<void()> whileTipIsOpen;

  // The indexes of the buttons on show, as digits: "012345" while choosing.
  std::string VisibleButtons() const;

  void ShowCommandButton(int index, bool show) override;
  void ShowAnswerBox(bool show) override { boxShown = show; }
  void ClearAnswerBox() override { boxText.clear(); }
  void FocusAnswerBox() override {}
  std::string AnswerBoxText() const override { return boxText; }
  void DrawButtonFace(int index, const char* text, FaceRole role) override;
  void RepaintRect(Rect rect) override { partialRepaints.push_back(rect); }
  void RepaintAll() override { ++fullRepaints; }
  void RunTipDialog(const char* tipText) override;
  void EndModalRun() override { ++modalEnds; }
};

// The choices in turn, over and over.
std::function<int()> Cycle(std::vector<int> choices);

// The round dialogs answered by a script, with what the round flow asked of them and what
// the record held at that moment.
class ScriptedHost final : public RoundHost {
 public:
  // `choose` answers each reward choice; `player` is the record the rounds are played on.
  ScriptedHost(const PlayerRecord& player, std::function<int()> choose);

  int RunRewardChoice() override;
  void RunRewardWon() override;
  void StartMusic(int track) override;
  int trackCount() const override { return NullTrackCount; }

  std::vector<int> choiceRoundIndex;  // roundIndex at each reward choice
  std::vector<int> wonRoundIndex;     // roundIndex at each reward won
  std::vector<int> wonRewardId;       // the reward the reward won page showed
  std::vector<int> music;             // each track started
  std::string events;                 // C choice, W won, T completion tune, 0 background

 private:
  const PlayerRecord& player_;
  std::function<int()> choose_;
};

// A plan that asks the cards it is told, one call of `next` each, and never changes round.
class ScriptedPlan final : public PracticePlan {
 public:
  explicit ScriptedPlan(std::function<CardPick()> next) : next_(std::move(next)) {}
  RoundDue RoundIsDue(const PlayerRecord&) const override { return RoundDue{}; }
  void CreditRound(PlayerRecord&) override {}
  void StartRound(PlayerRecord&, int32_t, Random&) override {}
  CardPick NextCard(const PlayerRecord&, const RoundState&, Random&) const override {
    return next_();
  }
  Feedback feedback() const override { return timings; }

  Feedback timings;  // the flash-card plan's unless a test sets others

 private:
  std::function<CardPick()> next_;
};

// The keeping of the child's progress without a disk: each call in turn, and the record as
// it stood at the latest one, which is what a save there would have written.
class RecordingProgress final : public ProgressKeeper {
 public:
  explicit RecordingProgress(const PlayerRecord& player) : player_(player) {}
  void AnswerCounted() override { Note('A'); }
  void RoundChanged() override { Note('R'); }

  std::string events;      // A answer counted, R round changed
  PlayerRecord kept{};     // the record at the latest call

 private:
  void Note(char event) {
    events.push_back(event);
    kept = player_;
  }
  const PlayerRecord& player_;
};

class SilentSounds final : public SoundEffects {
 public:
  explicit SilentSounds(int praiseCount = 11, int wrongCount = 14)
      : praiseCount_(praiseCount), wrongCount_(wrongCount) {}
  void CountSoundEffects() override {}
  int praiseSoundCount() const override { return praiseCount_; }
  int wrongSoundCount() const override { return wrongCount_; }
  void PlaySoundEffect(int firstId, int count) override { played.emplace_back(firstId, count); }

  std::vector<std::pair<int, int>> played;  // the group's first id and count, for each play

 private:
  int praiseCount_, wrongCount_;
};

class SilentMusic final : public MusicPlayer {
 public:
  void ExtractMusicTracks() override {}
  int trackCount() const override { return NullTrackCount; }
  void StartMusic(int track) override { started.push_back(track); }
  void StopMusic() override { ++stopped; }
  void PollMusic() override { ++polls; }
  void DeleteMusicTracks() override {}

  std::vector<int> started;
  int stopped = 0;
  int polls = 0;
};

// Each call as a line: "greet 12 9", "screen 1024x768", "show", "hide", "congratulate",
// "mistake " and the tip, "farewell", "say " and the words (said at once).
class RecordingCompanion final : public CompanionActions {
 public:
  void Greet(int asked, int correct) override;
  void SetScreenArea(int width, int height) override;
  void Show() override { calls.push_back("show"); }
  void Hide() override { calls.push_back("hide"); }
  void Congratulate() override { calls.push_back("congratulate"); }
  void ReactToMistake(const char* tipText) override;
  void Farewell() override { calls.push_back("farewell"); }
  void ReadAloud(const char* text, std::function<void()> whenSaid) override;

  std::vector<std::string> calls;
};

// A clock that moves only when told: the monotonic reading and the time of day advance together.
class ScriptedClock final : public Clock {
 public:
  int64_t NowMs() const override { return nowMs_; }
  TimeStamp WallNow() const override;
  void Advance(int64_t ms) { nowMs_ += ms; }

  TimeStamp start{1797622265, 3600};  // 2026-12-18T20:31:05+01:00 at reading 0

 private:
  int64_t nowMs_ = 0;
};

// Every counted first answer the flow recorded, in order.
class RecordingAnswers final : public AnswerRecorder {
 public:
  void RecordAnswer(const AnswerRecord& answer) override { answers.push_back(answer); }
  std::vector<AnswerRecord> answers;
};

}  // namespace qb
