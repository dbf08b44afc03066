// Finding and installing the translations for one locale.
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace qb {

Translations::Translations(const QLocale& locale) {
  // The build compiles translations/quillbee_<language>.ts into the program under :/i18n.
  gameLoaded_ = game_.load(locale, QStringLiteral("quillbee"), QStringLiteral("_"),
                           QStringLiteral(":/i18n"));
  if (gameLoaded_) QCoreApplication::installTranslator(&game_);
  qtLoaded_ = qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (qtLoaded_) QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations() {
  if (qtLoaded_) QCoreApplication::removeTranslator(&qt_);
  if (gameLoaded_) QCoreApplication::removeTranslator(&game_);
}

}  // namespace qb
