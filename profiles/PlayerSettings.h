// One child's own settings, an INI file beside their player file: the practice plan, and spaced practice's reward.
#pragma once
#include <QString>

#include "core/PlanChoice.h"
#include "core/SpacedPlan.h"

namespace qb {

// Each read and write opens the file afresh, as the program settings do; nothing is
// written until a setter runs, so a child who never changes anything has no such file.
class PlayerSettings {
 public:
  // The settings of the player file at `playerFilePath` (PlayerSettingsPathFor).
  static PlayerSettings ForPlayerFile(const QString& playerFilePath);
  explicit PlayerSettings(QString filePath) : filePath_(std::move(filePath)) {}
  const QString& filePath() const { return filePath_; }

  // Rounds when unset or unreadable: a new child, and every child from before the choice.
  PlanChoice plan() const;
  void setPlan(PlanChoice plan);

  // Spaced practice's puzzle: the reward chosen for the puzzle being filled (0..11, -1 when
  // none is chosen yet) and the facts recalled before that puzzle began.
  int spacedReward() const;
  void setSpacedReward(int reward);
  int spacedRecallsBefore() const;
  void setSpacedRecallsBefore(int recalls);

 private:
  QString filePath_;
};

// Spaced practice's puzzle kept in the child's settings file.
class PlayerPuzzleStore final : public SpacedPuzzleStore {
 public:
  explicit PlayerPuzzleStore(PlayerSettings settings) : settings_(std::move(settings)) {}
  int reward() const override { return settings_.spacedReward(); }
  void setReward(int reward) override { settings_.setSpacedReward(reward); }
  int recallsBefore() const override { return settings_.spacedRecallsBefore(); }
  void setRecallsBefore(int recalls) override { settings_.setSpacedRecallsBefore(recalls); }

 private:
  PlayerSettings settings_;
};

}  // namespace qb
