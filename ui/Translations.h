// The game's translation and Qt's own, for the player's language, installed while one lives.
#pragma once
#include <QFontDatabase>
#include <QList>
#include <QLocale>
#include <QTranslator>
#include <string>

namespace qb {

class Translations {
 public:
  // Loads the game's texts for `locale` from the translations built into the program, and Qt's
  // own (its dialogs' buttons, the print dialog, the edit boxes' menu) from Qt's translations
  // folder when that language is installed there, and installs both into the application.
  // A language without a translation leaves the English texts.
  explicit Translations(const QLocale& locale = QLocale::system());
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  bool gameTranslated() const { return gameLoaded_; }
  bool qtTranslated() const { return qtLoaded_; }
  // The language has a translation, but no installed font has its script: English it is.
  bool fontMissing() const { return fontMissing_; }

  // The language the game's texts are in while this object lives: the code of its row in
  // the language table ("de", "pt_BR"), or empty for the English texts. The companion
  // speaks it.
  static QString textLanguage();

 private:
  QTranslator game_;
  QTranslator qt_;
  bool gameLoaded_ = false;
  bool qtLoaded_ = false;
  bool fontMissing_ = false;
  QString languageBefore_;
  Qt::LayoutDirection directionBefore_ = Qt::LeftToRight;
};

// Whether a font among the installed writing systems draws `script`: Latin always does.
bool ScriptHasFont(QLocale::Script script, const QList<QFontDatabase::WritingSystem>& installed);

// The text with its digits 0-9 in the digits of the player's language: Arabic writes them
// as its schoolbooks do (٠١٢٣٤٥٦٧٨٩); every other language keeps them.
QString ShownDigits(QString text);
std::string ShownDigits(const std::string& text);
// The text a child typed, with the digits of any script read as 0-9, for the game's rules.
QString TypedDigits(QString text);

// The conventions the game's numbers follow, with its texts: the translation's language
// (German writes "66,7"), or the C locale for English, which writes "66.7" as it always did.
QLocale TextLocale();

}  // namespace qb
