// The translations: found for the player's language, built into the program, and Qt's own beside them.
// This program runs with a German desktop locale (LC_ALL=de_DE.UTF-8).
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "ui/AboutDlg.h"
#include "ui/Translations.h"

namespace {

QString AboutTitle() { return qb::CAboutDlg().windowTitle(); }

TEST(Translations, TheDesktopsLanguageIsUsedAtStartUp) {
  const qb::Translations translations;  // as the game makes them, from QLocale::system()
  EXPECT_TRUE(translations.gameTranslated());
  EXPECT_EQ(AboutTitle(), QStringLiteral("Über Quillbee"));
  // Qt's own texts come in the same language.
  EXPECT_TRUE(translations.qtTranslated());
  QDialogButtonBox box(QDialogButtonBox::Cancel);
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

TEST(Translations, EachLanguageGetsItsTextsAndOthersKeepTheEnglish) {
  const struct {
    const char* locale;
    const char* title;
    bool translated;
  } cases[] = {
      {"de_DE", "Über Quillbee", true},
      {"de_AT", "Über Quillbee", true},  // a region without a file of its own takes its language's
      {"fr_FR", "À propos de Quillbee", true},
      {"fr_CA", "À propos de Quillbee", true},
      {"es_ES", "Acerca de Quillbee", true},
      {"en_GB", "About Quillbee", false},
      {"ja_JP", "About Quillbee", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    {
      const qb::Translations translations{QLocale(QString::fromLatin1(c.locale))};
      EXPECT_EQ(translations.gameTranslated(), c.translated);
      EXPECT_EQ(AboutTitle(), QString::fromUtf8(c.title));
    }
    EXPECT_EQ(AboutTitle(), QStringLiteral("About Quillbee"));  // removed with the object
  }
}

}  // namespace
