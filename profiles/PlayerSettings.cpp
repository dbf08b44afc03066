// The child's settings file beside their player file, through QSettings in INI format.
#include "profiles/PlayerSettings.h"

#include <QFile>
#include <QSettings>
#include <limits>

#include "core/RegularFile.h"

namespace qb {
namespace {

constexpr const char* PlanKey = "Practice/Plan";
constexpr const char* RewardKey = "SpacedPractice/Reward";
constexpr const char* RecallsKey = "SpacedPractice/RecallsBefore";
constexpr int LastReward = 11;

// A link, a hard link, a FIFO or anything but a small file of its own at the name (or at its
// lock's) is neither read nor written: every value is its default.
bool Usable(const QString& path) {
  return !path.isEmpty() && IsUsableSettingsFile(QFile::encodeName(path).toStdString());
}

int ReadInt(const QString& path, const char* key, int fallback, int low, int high) {
  if (!Usable(path)) return fallback;
  bool ok = false;
  const int value = QSettings(path, QSettings::IniFormat).value(key).toInt(&ok);
  return ok && value >= low && value <= high ? value : fallback;
}

void WriteValue(const QString& path, const char* key, const QVariant& value) {
  if (!Usable(path)) return;
  QSettings(path, QSettings::IniFormat).setValue(key, value);
}

}  // namespace

PlayerSettings PlayerSettings::ForPlayerFile(const QString& playerFilePath) {
  return PlayerSettings(
      QString::fromStdString(PlayerSettingsPathFor(playerFilePath.toStdString())));
}

PlanChoice PlayerSettings::plan() const {
  if (!Usable(filePath_)) return PlanChoice::Rounds;
  const QString word = QSettings(filePath_, QSettings::IniFormat).value(PlanKey).toString();
  return PlanFromKeyword(word.trimmed().toLower().toStdString()).value_or(PlanChoice::Rounds);
}

void PlayerSettings::setPlan(PlanChoice plan) {
  WriteValue(filePath_, PlanKey, QString::fromLatin1(PlanKeyword(plan)));
}

int PlayerSettings::spacedReward() const { return ReadInt(filePath_, RewardKey, -1, 0, LastReward); }
void PlayerSettings::setSpacedReward(int reward) { WriteValue(filePath_, RewardKey, reward); }

int PlayerSettings::spacedRecallsBefore() const {
  return ReadInt(filePath_, RecallsKey, 0, 0, std::numeric_limits<int>::max());
}
void PlayerSettings::setSpacedRecallsBefore(int recalls) {
  WriteValue(filePath_, RecallsKey, recalls);
}

}  // namespace qb
