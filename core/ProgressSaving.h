// The child's progress kept during play: each counted answer and change of round saved at once on the saver thread, each answer appended to the log beside the player file, the last save at shutdown.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "AnswerLog.h"
#include "PlayerFileSaver.h"
#include "PlayerRecord.h"
#include "Ports.h"
#include "RoundState.h"

namespace qb {

// Keeps nothing until start-up names the player file (KeepIn), and nothing after the last
// save. Every record it hands over is the record as a restart must read it.
class ProgressSaving final : public ProgressKeeper, public AnswerRecorder {
 public:
  // `player` is the record played; `gameState` says whether the round dialogs are open;
  // `kept`, when given, is told each record just before the saver gets it.
  ProgressSaving(const PlayerRecord& player, std::function<GameState()> gameState,
                 std::function<void(const PlayerRecord&)> kept = {});

  // The player file the progress goes to; its folder holds the answer log.
  void KeepIn(std::string playerFilePath) { playerFilePath_ = std::move(playerFilePath); }
  const std::string& playerFilePath() const { return playerFilePath_; }
  // The player file's name cannot be used (a link, a file with other names, no file): the
  // run's progress stays in memory, and neither the record nor the log is written.
  void KeepInMemoryOnly() { inMemoryOnly_ = true; }
  bool inMemoryOnly() const { return inMemoryOnly_; }
  // Whether a file is named and the last save has not been made.
  bool keeping() const { return !playerFilePath_.empty() && !finished_ && !inMemoryOnly_; }

  // The record as it is saved: a finished round is credited from the moment it is won
  // (CreditWonRound).
  PlayerRecord RecordToSave() const;
  // Hands RecordToSave to the saver thread and returns at once.
  void Save();
  // The shutdown's save, written on the calling thread after the play's saves; nothing is
  // kept after it. Returns the writer's result, or 0 with no file named.
  int SaveLast();

  void AnswerCounted() override { Save(); }
  void RoundChanged() override { Save(); }
  // Holds the answer for the log until the record that counts it is handed over (the next
  // Save, at once after it): the line goes to the saver after that record, so the log never
  // runs ahead of the record. A failed append is only a line lost.
  void RecordAnswer(const AnswerRecord& answer) override;

  // The saver thread (tests and the benchmark wait for it).
  PlayerFileSaver& saver() { return saver_; }

 private:
  void HandOverAnswer();

  const PlayerRecord& player_;
  std::function<GameState()> gameState_;
  std::function<void(const PlayerRecord&)> kept_;
  std::string playerFilePath_;
  bool finished_ = false;
  bool inMemoryOnly_ = false;
  std::optional<AnswerRecord> pendingAnswer_;
  PlayerFileSaver saver_;
};

}  // namespace qb
