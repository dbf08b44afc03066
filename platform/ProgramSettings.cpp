// Quillbee.conf: typed, bounded access to the program settings kept beside the settings value.
#include "platform/ProgramSettings.h"

#include <QFile>
#include <QSettings>

#include "core/Fluency.h"
#include "core/RegularFile.h"
#include "core/SettingsStore.h"

namespace qb {
namespace {

constexpr const char* FileName = "Quillbee.conf";
constexpr const char* FluencyKey = "Report/FluencySeconds";
constexpr const char* ReadAloudKey = "Accessibility/ReadQuestionsAloud";

}  // namespace

bool ProgramSettings::usable() const {
  return !filePath_.isEmpty() && IsUsableSettingsFile(QFile::encodeName(filePath_).toStdString());
}

ProgramSettings ProgramSettings::ForCurrentUser() {
  const std::string key = SettingsStore::ForCurrentUser().keyDirectory();
  // Without a config home there is nowhere to keep them: every value is its default.
  return ProgramSettings(key.empty() ? QString()
                                     : QString::fromStdString(key) + u'/' + QLatin1String(FileName));
}

ProgramSettings::ProgramSettings(QString filePath) : filePath_(std::move(filePath)) {}

int ProgramSettings::fluencySeconds() const {
  if (!usable()) return DefaultFluencySeconds;
  bool ok = false;
  const int seconds = QSettings(filePath_, QSettings::IniFormat).value(FluencyKey).toInt(&ok);
  return ok ? ClampFluencySeconds(seconds) : DefaultFluencySeconds;
}

void ProgramSettings::setFluencySeconds(int seconds) {
  if (!usable()) return;
  QSettings(filePath_, QSettings::IniFormat).setValue(FluencyKey, ClampFluencySeconds(seconds));
}

bool ProgramSettings::readQuestionsAloud() const {
  if (!usable()) return false;
  const QVariant value = QSettings(filePath_, QSettings::IniFormat).value(ReadAloudKey);
  // A hand-edited "yes" or "1" is as good as "true"; anything unreadable is off.
  const QString text = value.toString().trimmed().toLower();
  return text == QLatin1String("true") || text == QLatin1String("1") ||
         text == QLatin1String("yes") || text == QLatin1String("on");
}

void ProgramSettings::setReadQuestionsAloud(bool on) {
  if (!usable()) return;
  QSettings(filePath_, QSettings::IniFormat).setValue(ReadAloudKey, on);
}

}  // namespace qb
