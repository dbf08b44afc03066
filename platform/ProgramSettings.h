// The program's own settings beyond the settings value: Quillbee.conf beside it, an INI file.
#pragma once
#include <QString>

namespace qb {

// Each read and write opens the file afresh, so two windows that hold one of these never
// see stale values, and nothing is written until a setter runs: the settings value's
// folder must not be made here, since its existence marks the first run.
class ProgramSettings {
 public:
  // $XDG_CONFIG_HOME/Software/Dorvane/Quillbee/Version 2.0/Quillbee.conf
  static ProgramSettings ForCurrentUser();
  explicit ProgramSettings(QString filePath);

  const QString& filePath() const { return filePath_; }
  // The file is missing or a regular file of its own, and so is QSettings' lock beside it.
  // Otherwise (a link, a file with other names, a FIFO, a folder) every value is its default
  // and nothing is written.
  bool usable() const;

  // Seconds within which a right answer counts as fluent: 2..10, 3 when unset or damaged.
  int fluencySeconds() const;
  void setFluencySeconds(int seconds);

  // Read each question aloud when its card is shown; off when unset.
  bool readQuestionsAloud() const;
  void setReadQuestionsAloud(bool on);

 private:
  QString filePath_;
};

}  // namespace qb
