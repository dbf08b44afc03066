// The translations: found for the player's language, built into the program, and Qt's own beside them; every text of each complete; the core's texts and the rewards' defaults in each language.
// This program runs with a German desktop locale (LC_ALL=de_DE.UTF-8).
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cstring>

#include "core/SettingsStore.h"
#include "platform/Lettering.h"
#include "resources/ResourceTable.h"
#include "tests/ui/ProgramRun.h"
#include "ui/AboutDlg.h"
#include "ui/CoreTexts.h"
#include "ui/ProgressReport.h"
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
    const char* language;  // what the companion is told to speak
  } cases[] = {
      {"de_DE", "Über Quillbee", true, "de"},
      {"de_AT", "Über Quillbee", true, "de"},  // a region without a file of its own takes its language's
      {"fr_FR", "À propos de Quillbee", true, "fr"},
      {"fr_CA", "À propos de Quillbee", true, "fr"},
      {"es_ES", "Acerca de Quillbee", true, "es"},
      {"en_GB", "About Quillbee", false, ""},
      {"ja_JP", "About Quillbee", false, ""},  // no translation: English, and an English voice
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    {
      const qb::Translations translations{QLocale(QString::fromLatin1(c.locale))};
      EXPECT_EQ(translations.gameTranslated(), c.translated);
      EXPECT_EQ(AboutTitle(), QString::fromUtf8(c.title));
      EXPECT_EQ(qb::Translations::textLanguage(), QLatin1String(c.language));
    }
    EXPECT_EQ(AboutTitle(), QStringLiteral("About Quillbee"));  // removed with the object
    EXPECT_EQ(qb::Translations::textLanguage(), QString());
  }
}

// Every message of every language has a finished translation with the source's placeholders,
// and the rewards' defaults, kept as single-byte text, are Latin-1 in every language.
TEST(Translations, EveryTextOfEveryLanguageIsTranslatedWithItsPlaceholders) {
  static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
  const auto placeholders = [](const QString& text) {
    QStringList found;
    for (auto m = placeholder.globalMatch(text); m.hasNext();) found << m.next().captured();
    found.sort();
    found.removeDuplicates();
    return found.join(QLatin1Char(' ')).toStdString();
  };
  QSet<QString> sources[3];
  int file = 0;
  for (const char* language : {"de", "fr", "es"}) {
    SCOPED_TRACE(language);
    QFile ts(qEnvironmentVariable("QB_SOURCE_DIR") +
             QStringLiteral("/translations/quillbee_%1.ts").arg(QLatin1String(language)));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly)) << ts.fileName().toStdString();
    QXmlStreamReader xml(&ts);
    QString context, source;
    bool numerus = false;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
      if (!xml.isStartElement()) continue;
      if (xml.name() == QLatin1String("name")) context = xml.readElementText();
      if (xml.name() == QLatin1String("message"))
        numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
      if (xml.name() == QLatin1String("source")) source = xml.readElementText();
      if (xml.name() != QLatin1String("translation")) continue;
      SCOPED_TRACE((context + QStringLiteral(": ") + source).toStdString());
      EXPECT_TRUE(xml.attributes().value(QLatin1String("type")).isEmpty())
          << xml.attributes().value(QLatin1String("type")).toString().toStdString();
      // A text that counts something has a form for each plural of the language, each whole.
      QStringList forms;
      if (numerus) {
        while (xml.readNextStartElement()) {
          EXPECT_EQ(xml.name(), QLatin1String("numerusform"));
          forms << xml.readElementText();
        }
        EXPECT_GE(forms.size(), 2);
      } else {
        forms << xml.readElementText();
      }
      for (const QString& translation : forms) {
        EXPECT_FALSE(translation.trimmed().isEmpty());
        EXPECT_EQ(placeholders(translation), placeholders(source));
        if (numerus) {
          EXPECT_TRUE(translation.contains(QLatin1String("%n"))) << translation.toStdString();
        }
        if (context == QLatin1String("Rewards")) {
          for (QChar c : translation) EXPECT_LE(c.unicode(), 0xFF) << translation.toStdString();
        }
      }
      sources[file] << context + QLatin1Char('\n') + source;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    ++file;
  }
  EXPECT_GT(sources[0].size(), 100);
  EXPECT_EQ(sources[0], sources[1]);  // every language has every text
  EXPECT_EQ(sources[0], sources[2]);
}

// The core keeps its English texts and its card table; the window shows them translated.
TEST(Translations, TheCoresTextsAreShownInEachLanguageWithTheirNumbers) {
  qb::CardTable cards;
  qb::TipTable tips;
  qb::BuildCardTable(cards, tips);
  qb::PlayerRecord player{};
  player.timesAsked[30] = 16;
  player.timesCorrect[30] = 5;  // 31.25 %, written as printf rounds it
  const struct {
    const char* locale;
    const char* fact;     // 12 x 12 whole
    const char* tip;      // the start of the 0-tip
    const char* cell;     // 5 of 16
  } cases[] = {
      {"C", "12 x 12 = 144", "Anytime you multiply", "5/16\n31.2"},
      {"de_DE", "12 \u00B7 12 = 144", "Jede Zahl mal 0", "5/16\n31,2"},
      {"fr_FR", "12 \u00D7 12 = 144", "Un nombre multipli\u00E9 par 0", "5/16\n31,2"},
      {"es_ES", "12 \u00D7 12 = 144", "Cualquier n\u00FAmero por 0", "5/16\n31,2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    const qb::Translations translations{QLocale(QString::fromLatin1(c.locale))};
    EXPECT_EQ(qb::FactText(cards.cards[qb::CardIndex(12, 12)]), QString::fromUtf8(c.fact));
    EXPECT_TRUE(qb::TipText(tips.slots[0]).startsWith(QString::fromUtf8(c.tip)));
    EXPECT_EQ(qb::ProgressCellText(player, 30), c.cell);
    EXPECT_EQ(qb::QuestionText("no question"), QStringLiteral("no question"));
  }
  EXPECT_STREQ(cards.cards[qb::CardIndex(7, 8)].question, "7 x 8 =");  // as the logic reads it
}

// A translation that has one default description with a character outside Latin-1 and one
// longer than the field.
class OddRewards : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (qstrcmp(context, "Rewards") != 0) return {};
    if (qstrcmp(source, "a cookie") == 0) return QStringLiteral("ein Keks \u2605");
    if (qstrcmp(source, "a lollipop") == 0) return QString(200, QLatin1Char('L'));
    return {};
  }
};

TEST(Translations, TheRewardsDefaultsAreKeptAsSingleByteTextInTheLanguage) {
  qb::SettingsRecord english, translated;
  std::memset(&english, 0x5a, sizeof english);
  std::memset(&translated, 0x5a, sizeof translated);
  qb::SetDefaults(english);
  translated = english;
  qb::SetTranslatedRewardDescriptions(translated);
  // English is the core's, byte for byte, the bytes after each terminator too.
  EXPECT_EQ(std::memcmp(&english, &translated, sizeof english), 0);
  {
    const qb::Translations german{QLocale(QStringLiteral("de_DE"))};
    qb::SetTranslatedRewardDescriptions(translated);
  }
  EXPECT_EQ(qb::RewardDescriptionText(translated, 1), "eine S\xFC\xDFigkeit");
  EXPECT_EQ(qb::RewardDescriptionText(translated, 4), "einen Keks");
  OddRewards odd;
  QCoreApplication::installTranslator(&odd);
  qb::SetTranslatedRewardDescriptions(translated);
  QCoreApplication::removeTranslator(&odd);
  EXPECT_EQ(qb::RewardDescriptionText(translated, 4), "ein Keks ?");
  EXPECT_EQ(qb::RewardDescriptionText(translated, 8), std::string(qb::RewardDescriptionLimit, 'L'));
  EXPECT_EQ(qb::RewardDescriptionText(translated, 1), "candy treat");
}

// The review sign's two lines, where one translation is the other's English.
class SwappedWords : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (qstrcmp(context, "Pictures") != 0) return {};
    if (qstrcmp(source, "Review") == 0) return QStringLiteral("Question");
    if (qstrcmp(source, "Question") == 0) return QStringLiteral("de r\u00E9vision & plus");
    return {};
  }
};

TEST(Translations, EachWordOfAPictureIsReplacedInItsOwnPlaceAndEnglishArtStaysAsItIs) {
  const auto art = [](int bitmap) {
    QFile file(QString::fromLatin1(qb::FindAsset(qb::AssetKind::Bitmap, bitmap)->file));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  for (const qb::AssetEntry& e : qb::AssetTable()) {
    if (e.kind == qb::AssetKind::Bitmap) {
      EXPECT_EQ(qb::TranslateLettering(e.id, art(e.id)), art(e.id)) << e.id;
    }
  }
  SwappedWords swapped;
  QCoreApplication::installTranslator(&swapped);
  const QString sign = QString::fromUtf8(qb::TranslateLettering(350, art(350)));
  QCoreApplication::removeTranslator(&swapped);
  static const QRegularExpression text(
      QStringLiteral("font-size=\"([0-9.]+)\"[^>]*>([^<]*)</text>"));
  QStringList lines, sizes;
  for (auto m = text.globalMatch(sign); m.hasNext();) {
    const auto line = m.next();
    sizes << line.captured(1);
    lines << line.captured(2);
  }
  EXPECT_EQ(lines, (QStringList{QStringLiteral("Question"),
                                QStringLiteral("de r\u00E9vision &amp; plus")}));
  ASSERT_EQ(sizes.size(), 2);
  EXPECT_EQ(sizes[0], sizes[1]);  // one sign, one size
  EXPECT_LT(sizes[0].toDouble(), 74);  // the longer line made both smaller
}

// The real game, started in a language: the settings value it makes holds that language's
// rewards; one made before keeps its own words, whatever the language of a later start.
class FirstStart : public qbtest::ProgramRun {
 protected:
  std::string Reward(int i) const {
    QFile value(root_ + QStringLiteral("/config/Software/Dorvane/Quillbee/Version 2.0/installdata"));
    if (!value.open(QIODevice::ReadOnly) || value.size() != qb::SettingsRecordSize) return "(none)";
    qb::SettingsRecord settings;
    std::memcpy(&settings, value.readAll().constData(), sizeof settings);
    return qb::RewardDescriptionText(settings, i);
  }
};

TEST_F(FirstStart, MakesTheRewardsInTheDesktopsLanguageAndALaterStartKeepsThem) {
  EXPECT_FALSE(Run({}, 1500, {QStringLiteral("LC_ALL=de_DE.UTF-8")}));
  EXPECT_EQ(Reward(4), "einen Keks");
  EXPECT_EQ(Reward(11), "einen Film deiner Wahl");
  EXPECT_FALSE(Run({}, 1500, {QStringLiteral("LC_ALL=fr_FR.UTF-8")}));
  EXPECT_EQ(Reward(4), "einen Keks");
}

TEST_F(FirstStart, AnEnglishValueMadeBeforeStaysEnglish) {
  qb::SettingsRecord settings{};
  qb::SetDefaults(settings);
  ASSERT_TRUE(qb::SaveSettings(
      qb::SettingsStore((root_ + QStringLiteral("/config/Software/Dorvane/Quillbee/Version 2.0"))
                            .toStdString()),
      settings));
  EXPECT_FALSE(Run({}, 1500, {QStringLiteral("LC_ALL=es_ES.UTF-8")}));
  EXPECT_EQ(Reward(4), "a cookie");
}

}  // namespace
