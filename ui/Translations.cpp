// Finding and installing the translations for one locale.
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace qb {
namespace {

QString& CurrentTextLanguage() {
  static QString language;
  return language;
}

}  // namespace

Translations::Translations(const QLocale& locale) : languageBefore_(CurrentTextLanguage()) {
  // The build compiles translations/quillbee_<language>.ts into the program under :/i18n.
  gameLoaded_ = game_.load(locale, QStringLiteral("quillbee"), QStringLiteral("_"),
                           QStringLiteral(":/i18n"));
  if (gameLoaded_) {
    QCoreApplication::installTranslator(&game_);
    // The file's own language ("de_DE"), whatever region the locale asked for.
    CurrentTextLanguage() = QLocale::languageToCode(QLocale(game_.language()).language());
  }
  qtLoaded_ = qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (qtLoaded_) QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations() {
  if (qtLoaded_) QCoreApplication::removeTranslator(&qt_);
  if (gameLoaded_) QCoreApplication::removeTranslator(&game_);
  CurrentTextLanguage() = languageBefore_;
}

QString Translations::textLanguage() { return CurrentTextLanguage(); }

QLocale TextLocale() {
  const QString language = Translations::textLanguage();
  return language.isEmpty() ? QLocale::c() : QLocale(language);
}

}  // namespace qb
