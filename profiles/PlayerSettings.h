// One child's own settings, an INI file beside their player file: the practice plan, and spaced practice's reward.
#pragma once
#include <QString>

#include "core/PlanChoice.h"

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
  // none is chosen yet) and how many puzzles have been won and announced.
  int spacedReward() const;
  void setSpacedReward(int reward);
  int spacedPuzzlesWon() const;
  void setSpacedPuzzlesWon(int count);

 private:
  QString filePath_;
};

}  // namespace qb
