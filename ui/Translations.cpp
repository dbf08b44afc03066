// Finding and installing the translations for one locale.
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <cstdio>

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

bool ScriptHasFont(QLocale::Script script, const QList<QFontDatabase::WritingSystem>& installed) {
  QFontDatabase::WritingSystem needed = QFontDatabase::Any;
  switch (script) {
    case QLocale::ArabicScript: needed = QFontDatabase::Arabic; break;
    case QLocale::SimplifiedHanScript: needed = QFontDatabase::SimplifiedChinese; break;
    case QLocale::TraditionalHanScript: needed = QFontDatabase::TraditionalChinese; break;
    case QLocale::CyrillicScript: needed = QFontDatabase::Cyrillic; break;
    case QLocale::GreekScript: needed = QFontDatabase::Greek; break;
    case QLocale::HebrewScript: needed = QFontDatabase::Hebrew; break;
    default: return true;  // Latin: every font the game draws with has it
  }
  return installed.contains(needed);
}

Translations::Translations(const QLocale& locale) : languageBefore_(CurrentTextLanguage()) {
  // The build compiles translations/quillbee_<language>.ts into the program under :/i18n.
  gameLoaded_ = game_.load(locale, QStringLiteral("quillbee"), QStringLiteral("_"),
                           QStringLiteral(":/i18n"));
  // Texts in a script no installed font has would be drawn as empty boxes: English instead,
  // and a word on what to install.
  const QLocale::Script script = QLocale(game_.language()).script();
  if (gameLoaded_ && qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
      !ScriptHasFont(script, QFontDatabase::writingSystems())) {
    std::fprintf(stderr,
                 "quillbee: no installed font has the %s script, so the game speaks English "
                 "(install fonts-wqy-microhei for Chinese, fonts-dejavu-core for Arabic)\n",
                 qPrintable(QLocale::scriptToString(script)));
    gameLoaded_ = false;
    fontMissing_ = true;
  }
  if (gameLoaded_) {
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
      directionBefore_ = gui->layoutDirection();  // before the translation can change it
    QCoreApplication::installTranslator(&game_);
    // Arabic runs right to left: the dialogs mirror and painted texts start at the right.
    // Qt would find it in the translation at its next language-change event; set it now,
    // before the first window is made.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
      QGuiApplication::setLayoutDirection(QLocale(game_.language()).textDirection());
    // The file's own language ("de_DE", "pt_BR"), whatever region the locale asked for, as
    // the language table names it ("de", "pt_BR").
    const Language* row = FindLanguage(QLocale(game_.language()).name().toStdString());
    CurrentTextLanguage() = row ? QString::fromUtf8(row->code.data(), qsizetype(row->code.size()))
                                : QString();
  }
  qtLoaded_ = !fontMissing_ && qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (qtLoaded_) QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations() {
  if (qtLoaded_) QCoreApplication::removeTranslator(&qt_);
  if (gameLoaded_) {
    QCoreApplication::removeTranslator(&game_);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
      QGuiApplication::setLayoutDirection(directionBefore_);
  }
  CurrentTextLanguage() = languageBefore_;
}

QString Translations::textLanguage() { return CurrentTextLanguage(); }

QString ShownDigits(QString text) {
  const QString zero = TextLocale().zeroDigit();
  if (zero.size() != 1 || zero[0] == QLatin1Char('0')) return text;
  for (QChar& c : text)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
      c = QChar(zero[0].unicode() + (c.unicode() - u'0'));
  return text;
}

std::string ShownDigits(const std::string& text) {
  return ShownDigits(QString::fromStdString(text)).toStdString();
}

QString TypedDigits(QString text) {
  for (QChar& c : text)
    if (c.isDigit() && c.digitValue() >= 0) c = QChar(u'0' + c.digitValue());
  return text;
}

QLocale TextLocale() {
  const QString language = Translations::textLanguage();
  return language.isEmpty() ? QLocale::c() : QLocale(language);
}

}  // namespace qb
