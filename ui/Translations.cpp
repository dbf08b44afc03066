// Finding and installing the translations for one locale.
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "core/Languages.h"

namespace qb {
namespace {

// Qt asks every translation for this text and lays the whole application out right to left
// when it reads "RTL" (Arabic); listed here so each language's file carries it.
[[maybe_unused]] const struct {
  const char* source;
  const char* comment;
} LayoutDirectionText = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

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
    // The file's own language ("de_DE", "pt_BR"), whatever region the locale asked for, as
    // the language table names it ("de", "pt_BR").
    const Language* row = FindLanguage(QLocale(game_.language()).name().toStdString());
    CurrentTextLanguage() = row ? QString::fromUtf8(row->code.data(), qsizetype(row->code.size()))
                                : QString();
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
  if (language.isEmpty()) return QLocale::c();
  return QLocale(language);
}

}  // namespace qb
