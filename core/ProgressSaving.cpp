// The child's progress kept during play and saved at shutdown.
#include "ProgressSaving.h"

#include <utility>

#include "RoundChange.h"

namespace qb {

ProgressSaving::ProgressSaving(const PlayerRecord& player, std::function<GameState()> gameState,
                               std::function<void(const PlayerRecord&)> kept)
    : player_(player), gameState_(std::move(gameState)), kept_(std::move(kept)) {}

PlayerRecord ProgressSaving::RecordToSave() const {
  // Saved while the round dialogs are open, a finished round is saved credited.
  PlayerRecord record = player_;
  CreditWonRound(record, gameState_ ? gameState_() : StateChoosing);
  return record;
}

void ProgressSaving::Save() {
  if (!keeping()) return;
  const PlayerRecord record = RecordToSave();
  if (kept_) kept_(record);
  saver_.Save(playerFilePath_, record);
  HandOverAnswer();
}

void ProgressSaving::HandOverAnswer() {
  if (!pendingAnswer_) return;
  saver_.Append(AnswerLogPathFor(playerFilePath_), *pendingAnswer_);
  pendingAnswer_.reset();
}

int ProgressSaving::SaveLast() {
  if (!keeping()) return 0;
  HandOverAnswer();
  finished_ = true;
  return saver_.SaveLast(playerFilePath_, RecordToSave());
}

void ProgressSaving::RecordAnswer(const AnswerRecord& answer) {
  // The player file's folder as it is now. The saver thread appends it, since the flush
  // to disk can take longer than a frame.
  if (keeping()) pendingAnswer_ = answer;
}

}  // namespace qb
