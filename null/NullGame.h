// The whole game on the null ports: the flash-card plan and the round flow over one player record, played through the flow's own handlers.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/CardPicker.h"
#include "core/CardTable.h"
#include "core/PlayerRecord.h"
#include "core/Random.h"
#include "core/RoundFlow.h"
#include "core/SpacedPlan.h"
#include "null/NullPorts.h"

namespace qb {

// Answers the card `flow` shows through its button handler, as a player would: the right
// or a wrong answer button, or the right or a wrong answer typed into `view`'s box and OK.
void AnswerShownCard(RoundFlow& flow, RecordingView& view, const CardTable& cards, bool right);

class NullGame {
 public:
  // Plays on `player`; `chooseReward` answers each reward choice; every random choice is
  // drawn from `random`. The screen is 640 x 480.
  NullGame(PlayerRecord& player, std::function<int()> chooseReward,
           Random random = Random::Seeded(1));
  NullGame(const NullGame&) = delete;
  NullGame& operator=(const NullGame&) = delete;

  RoundFlow& flow() { return flow_; }
  const RoundState& state() const { return flow_.state(); }
  const CardTable& cards() const { return cards_; }
  Random& random() { return random_; }

  // Plays spaced practice from now on (from the next card), on a child whose answer log
  // holds `log`, the puzzle kept in `puzzle`; `fluencyMs` is the fluency threshold.
  void UseSpacedPractice(const std::vector<AnswerRecord>& log, int32_t fluencyMs = 3000);
  // Goes back to the rounds, from the next card.
  void UseRounds();
  PracticePlan& plan() { return *plan_; }
  SpacedPlan* spacedPlan() { return spaced_.get(); }

  // Starts the run as the game does: the companion's first turn, the record named, the
  // first card.
  void Start();
  // Answers the card on show (AnswerShownCard).
  void Answer(bool right) { AnswerShownCard(flow_, view, cards_, right); }
  // Ticks until the flow waits for an answer again; false if it still does not after
  // `limit` ticks.
  bool TickUntilAnswering(int limit = 1000);

  // Questions are read aloud in the words printed on the card ("7 x 8 ="); off at first.
  bool readQuestionsAloud = false;

  RecordingView view;
  SilentSounds sounds;
  SilentMusic music;
  RecordingCompanion companion;
  ScriptedClock clock;
  RecordingAnswers answers;
  ScriptedHost host;
  RecordingProgress progress;
  HeldPuzzleStore puzzle;

 private:
  PlayerRecord& player_;
  Random random_;
  CardTable cards_;
  TipTable tips_;
  CardPicker picker_;
  std::unique_ptr<SpacedPlan> spaced_;
  PracticePlan* plan_ = &picker_;
  RoundFlow flow_;
  RoundPorts ports_;
};

}  // namespace qb
