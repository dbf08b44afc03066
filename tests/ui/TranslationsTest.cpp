// The translations: found for the player's language, built into the program, and Qt's own beside them; every text of each complete; the core's texts and the rewards' defaults in each language.
// This program runs with a German desktop locale (LC_ALL=de_DE.UTF-8).
#include <QCoreApplication>
#include <QDir>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/Languages.h"
#include "core/SettingsStore.h"
#include "platform/Lettering.h"
#include "resources/ResourceNames.h"
#include "resources/ResourceTable.h"
#include "platform/ProgramSettings.h"
#include "tests/support/TempDir.h"
#include "tests/ui/ProgramRun.h"
#include "ui/AboutDlg.h"
#include "ui/CommandButtons.h"
#include "ui/CoreTexts.h"
#include "ui/LinedText.h"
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

// One message of a .ts file: its source, and its translation or plural forms.
struct TsMessage {
  QString context, source, type;
  bool numerus = false;
  QStringList forms;  // the translation, or each plural form
};

std::vector<TsMessage> ReadTs(const QString& code, QString* error) {
  QFile ts(qEnvironmentVariable("QB_SOURCE_DIR") +
           QStringLiteral("/translations/quillbee_%1.ts").arg(code));
  if (!ts.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("cannot read ") + ts.fileName();
    return {};
  }
  std::vector<TsMessage> messages;
  QString context;
  QXmlStreamReader xml(&ts);
  while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) context = xml.readElementText();
    if (xml.name() == QLatin1String("message")) {
      messages.push_back({context, {}, {},
                          xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"),
                          {}});
    }
    if (messages.empty()) continue;
    TsMessage& m = messages.back();
    if (xml.name() == QLatin1String("source")) m.source = xml.readElementText();
    if (xml.name() == QLatin1String("translation")) {
      m.type = xml.attributes().value(QLatin1String("type")).toString();
      if (!m.numerus) m.forms << xml.readElementText();
    }
    if (xml.name() == QLatin1String("numerusform")) m.forms << xml.readElementText();
  }
  if (xml.hasError()) *error = xml.errorString();
  return messages;
}

QString Code(const qb::Language& l) {
  return QString::fromUtf8(l.code.data(), qsizetype(l.code.size()));
}

// Every language of the table has a file, and every file in translations/ a row of the table.
TEST(Translations, EveryFileHasItsRowInTheLanguageTable) {
  QStringList files = QDir(qEnvironmentVariable("QB_SOURCE_DIR") + QStringLiteral("/translations"))
                          .entryList({QStringLiteral("quillbee_*.ts")}, QDir::Files, QDir::Name);
  QStringList rows;
  for (const qb::Language& l : qb::Languages) rows << QStringLiteral("quillbee_%1.ts").arg(Code(l));
  rows.sort();
  EXPECT_EQ(files, rows);
  EXPECT_GE(rows.size(), 11);
}

// Every message of every language has a finished translation with the source's placeholders;
// a text with a count has every plural form its language's rules ask for.
TEST(Translations, EveryTextOfEveryLanguageIsTranslatedWithItsPlaceholders) {
  static const QRegularExpression placeholder(QStringLiteral("%L?[1-9n]"));
  const auto placeholders = [](const QString& text) {
    QSet<QString> found;
    for (auto m = placeholder.globalMatch(text); m.hasNext();)
      found << m.next().captured().remove(QLatin1Char('L'));
    return found;
  };
  const auto listed = [](const QSet<QString>& set) {
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(QLatin1Char(' ')).toStdString();
  };
  QSet<QString> english;
  for (const qb::Language& l : qb::Languages) {
    SCOPED_TRACE(std::string(l.code));
    QString error;
    const std::vector<TsMessage> messages = ReadTs(Code(l), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QTranslator compiled;
    ASSERT_TRUE(compiled.load(QStringLiteral(":/i18n/quillbee_%1.qm").arg(Code(l))));
    QSet<QString> sources;
    for (const TsMessage& m : messages) {
      SCOPED_TRACE((m.context + QStringLiteral(": ") + m.source).toStdString());
      EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString();
      ASSERT_FALSE(m.forms.isEmpty());
      for (const QString& form : m.forms) EXPECT_FALSE(form.trimmed().isEmpty());
      // The general form has every placeholder; a form for one or two may leave the count
      // to its words (Arabic "بطاقتان", two cards), and none adds one.
      EXPECT_EQ(listed(placeholders(m.forms.back())), listed(placeholders(m.source)));
      for (const QString& form : m.forms)
        EXPECT_TRUE(placeholders(m.source).contains(placeholders(form))) << form.toStdString();
      if (m.numerus) {
        // The language's rules pick a form for every count; each must be there.
        const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8();
        for (int n = 0; n <= 200; ++n) {
          const QString text = compiled.translate(context, source, nullptr, n);
          EXPECT_FALSE(text.trimmed().isEmpty()) << "n = " << n;
          if (text.trimmed().isEmpty()) break;
        }
      }
      sources << m.context + QLatin1Char('\n') + m.source;
    }
    if (english.isEmpty()) english = sources;
    EXPECT_GT(sources.size(), 100);
    EXPECT_EQ(sources, english);  // every language has every text
  }
}

// The texts with a count in each language's plural forms: "1 card" but "2 cards", and the
// forms of languages with more than two of them.
TEST(Translations, TextsWithACountTakeTheLanguagesPluralForms) {
  const auto cards = [](int n) {
    return QCoreApplication::translate("ProgressReport", "all rounds: %1 of %2 cards", nullptr, n)
        .arg(0)
        .arg(n);
  };
  const std::map<std::string, std::vector<std::pair<int, const char*>>> expected = {
      {"", {{0, "all rounds: 0 of 0 cards"}, {1, "all rounds: 0 of 1 cards"},
            {2, "all rounds: 0 of 2 cards"}, {5, "all rounds: 0 of 5 cards"}}},
      {"de", {{0, "0 von 0 Karten"}, {1, "0 von 1 Karte"}, {2, "0 von 2 Karten"}, {5, "0 von 5 Karten"}}},
      {"fr", {{0, "0 sur 0 carte"}, {1, "0 sur 1 carte"}, {2, "0 sur 2 cartes"}, {5, "0 sur 5 cartes"}}},
      {"es", {{0, "0 de 0 tarjetas"}, {1, "0 de 1 tarjeta"}, {2, "0 de 2 tarjetas"}, {5, "0 de 5 tarjetas"}}},
      {"it", {{0, "0 di 0 carte"}, {1, "0 di 1 carta"}, {2, "0 di 2 carte"}, {5, "0 di 5 carte"}}},
      {"pt_BR", {{0, "0 de 0 cartão"}, {1, "0 de 1 cartão"}, {2, "0 de 2 cartões"}, {5, "0 de 5 cartões"}}},
      {"nl", {{0, "0 van 0 kaarten"}, {1, "0 van 1 kaart"}, {2, "0 van 2 kaarten"}, {5, "0 van 5 kaarten"}}},
      {"pl", {{0, "0 z 0 kart"}, {1, "0 z 1 karty"}, {2, "0 z 2 kart"}, {5, "0 z 5 kart"},
              {22, "0 z 22 kart"}, {12, "0 z 12 kart"}}},
      {"tr", {{0, "0/0 kart"}, {1, "0/1 kart"}, {2, "0/2 kart"}, {5, "0/5 kart"}}},
      {"uk", {{0, "0 з 0 карток"}, {1, "0 з 1 картки"}, {2, "0 з 2 карток"}, {5, "0 з 5 карток"},
              {21, "0 з 21 картки"}, {11, "0 з 11 карток"}}},
      {"zh_CN", {{0, "0/0 张卡片"}, {1, "0/1 张卡片"}, {2, "0/2 张卡片"}, {5, "0/5 张卡片"}}},
      {"ar", {{0, "0 من 0 بطاقة"}, {1, "0 من بطاقة واحدة"}, {2, "0 من بطاقتين"},
              {5, "0 من 5 بطاقات"}, {11, "0 من 11 بطاقة"}, {100, "0 من 100 بطاقة"}}},
  };
  std::vector<std::string> languages = {""};
  for (const qb::Language& l : qb::Languages) languages.emplace_back(l.code);
  for (const std::string& code : languages) {
    SCOPED_TRACE(code);
    const auto cases = expected.find(code);
    ASSERT_NE(cases, expected.end()) << "a language without its plural cases";
    const qb::Translations translations{code.empty() ? QLocale::c() : QLocale(QString::fromStdString(code))};
    for (const auto& [n, text] : cases->second) {
      SCOPED_TRACE(n);
      if (code.empty()) {
        EXPECT_EQ(cards(n), QString::fromUtf8(text));  // English as it always was
      } else {
        EXPECT_TRUE(cards(n).endsWith(QString::fromUtf8(text))) << cards(n).toStdString();
      }
    }
  }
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
      {"zh_CN", "12 \u00D7 12 = 144", "\u4EFB\u4F55\u6570\u4E58 0", "5/16\n31.2"},
      // Arabic schoolbooks write the digits ٠-٩ and a comma-like decimal sign.
      {"ar_EG", "\u0661\u0662 \u00D7 \u0661\u0662 = \u0661\u0664\u0664", "\u0623\u064A \u0639\u062F\u062F",
       "\u0665/\u0661\u0666\n\u0663\u0661\u066B\u0662"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    const qb::Translations translations{QLocale(QString::fromLatin1(c.locale))};
    EXPECT_EQ(qb::FactText(cards.cards[qb::CardIndex(12, 12)]), QString::fromUtf8(c.fact));
    EXPECT_TRUE(qb::TipText(tips.slots[0]).startsWith(QString::fromUtf8(c.tip)));
    EXPECT_EQ(qb::ProgressCellText(player, 30), std::string(c.cell));
    EXPECT_EQ(qb::QuestionText("no question"), QStringLiteral("no question"));
  }
  EXPECT_STREQ(cards.cards[qb::CardIndex(7, 8)].question, "7 x 8 =");  // as the logic reads it
}

// Arabic runs right to left while its translation is installed; the answer a child types
// in the digits the card shows is read as the rules' digits.
TEST(Translations, ArabicIsLaidOutRightToLeftAndItsDigitsAreTypedAnswers) {
  ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  {
    const qb::Translations arabic{QLocale(QStringLiteral("ar_SA"))};
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(qb::ShownDigits(QStringLiteral("7 x 8 = 56")),
              QStringLiteral("\u0667 x \u0668 = \u0665\u0666"));
  }
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(qb::ShownDigits(QStringLiteral("56")), QStringLiteral("56"));
  const struct {
    const char* typed;
    const char* read;
  } typed[] = {
      {"\u0665\u0666", "56"},           // Arabic-Indic, as the card shows them
      {"\u06F5\u06F6", "56"},           // the Persian forms an Arabic keyboard may give
      {"56", "56"},                     // the number row of any keyboard
      {"\u0665x", "5x"},
  };
  for (const auto& t : typed)
    EXPECT_EQ(qb::TypedDigits(QString::fromUtf8(t.typed)), QString::fromUtf8(t.read)) << t.typed;
}

// The dark runs down the leftmost column of the face's black ink: two for "=", one for "٧".
int InkRunsAtTheLeft(const QImage& face) {
  const auto dark = [&](int x, int y) { return qGray(face.pixel(x, y)) < 60; };
  for (int x = 0; x < face.width(); ++x) {
    int runs = 0;
    for (int y = 2; y < face.height() - 2; ++y)  // inside the frame
      if (dark(x, y) && !dark(x, y - 1)) ++runs;
    // The frame's black edge is the first column; the text begins past it.
    if (runs > 0 && x > 2) return runs;
  }
  return 0;
}

// A card's sum in Arabic reads from the right, "٧ × ٨ =": the equals sign is at the left.
TEST(Translations, AnArabicCardsSumRunsRightToLeft) {
  const qb::LinedTextPens pens = qb::MakeLinedTextPens();
  const auto face = [&] {
    QImage image(300, 120, QImage::Format_RGB32);
    qb::PaintButtonFace(image, qb::QuestionText("7 x 8 ="), Qt::white, pens);
    return image;
  };
  const QImage english = face();
  EXPECT_EQ(InkRunsAtTheLeft(english), 1);  // "7" first
  const qb::Translations arabic{QLocale(QStringLiteral("ar_EG"))};
  EXPECT_EQ(qb::QuestionText("7 x 8 ="), QStringLiteral("\u0667 \u00D7 \u0668 ="));
  EXPECT_EQ(InkRunsAtTheLeft(face()), 2);  // "=" first, seen from the left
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

// A description Latin-1 cannot hold: the settings value keeps its single-byte form, in the
// old format's bytes, and Quillbee.conf the whole text, read while the two still agree.
TEST(RewardDescriptions, TheWholeTextIsKeptBesideTheSingleByteValue) {
  qbtest::TempDir dir;
  const qb::ProgramSettings program(QString::fromStdString((dir.path() / "Quillbee.conf").string()));
  const struct {
    QString text;
    std::string value;  // the settings value's bytes
    bool keptBeside;    // Quillbee.conf holds the whole text
  } cases[] = {
      {QStringLiteral("ciastko dla \u0141ucji"), "ciastko dla ?ucji", true},
      {QStringLiteral("\u5C0F\u660E\u7684\u997C\u5E72"), "?????", true},
      {QStringLiteral("\u041E\u043B\u0435\u0441\u044F"), "?????", true},
      {QStringLiteral("\u00D6mer's Eis"), "\xD6mer's Eis", false},  // Latin-1 holds it all
      {QString(200, QChar(0x0418)), std::string(qb::RewardDescriptionLimit, '?'), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    qb::SettingsRecord settings{};
    qb::SetDefaults(settings);
    qb::SetRewardDescription(settings, 4, c.text, program);
    EXPECT_EQ(qb::RewardDescriptionText(settings, 4), c.value);
    EXPECT_EQ(program.rewardDescription(4).isEmpty(), !c.keptBeside);
    // Through the 1628 bytes and back, as the next start reads them.
    qb::SettingsRecord again{};
    std::memcpy(&again, &settings, sizeof settings);
    EXPECT_EQ(qb::RewardDescription(again, 4, program), c.text.left(qb::RewardDescriptionLimit));
    EXPECT_EQ(qb::RewardDescription(again, 5, program), QStringLiteral("15 minutes of freetime"));
  }
}

TEST(RewardDescriptions, AValueChangedByAnotherProgramWins) {
  qbtest::TempDir dir;
  const qb::ProgramSettings program(QString::fromStdString((dir.path() / "Quillbee.conf").string()));
  qb::SettingsRecord settings{};
  qb::SetDefaults(settings);
  qb::SetRewardDescription(settings, 2, QStringLiteral("\u5C0F\u660E\u7684\u997C\u5E72"), program);
  const auto writeValue = [&](const char* text) {  // as another program writes the value
    std::memset(settings.rewardDescription[2], 0, qb::RewardDescriptionSize);
    std::memcpy(settings.rewardDescription[2], text, std::strlen(text));
  };
  for (const char* other : {"a cookie", "??????", "????", ""}) {
    SCOPED_TRACE(other);
    writeValue(other);
    EXPECT_EQ(qb::RewardDescription(settings, 2, program), QString::fromLatin1(other));
  }
  writeValue("?????");  // back to the same single-byte form: the whole text is the one meant
  EXPECT_EQ(qb::RewardDescription(settings, 2, program), QStringLiteral("\u5C0F\u660E\u7684\u997C\u5E72"));
  // The parent types question marks of that length: the old whole text must not come back.
  qb::SetRewardDescription(settings, 2, QStringLiteral("?????"), program);
  EXPECT_EQ(qb::RewardDescription(settings, 2, program), QStringLiteral("?????"));
  EXPECT_TRUE(program.rewardDescription(2).isEmpty());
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

// The reward page's big word: letter by letter as the English is, but Arabic, whose letters
// join and run right to left, as one word in its own order.
TEST(Translations, TheRewardPagesWordIsLaidOutLetterByLetterButArabicAsOneWord) {
  QFile file(QString::fromLatin1(qb::FindAsset(qb::AssetKind::Bitmap, qb::RewardWonBitmap)->file));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray art = file.readAll();
  static const QRegularExpression text(QStringLiteral(">([^<>]+)</text>"));
  const struct {
    const char* locale;
    const char* word;
    int texts;  // in each of the three layers
  } cases[] = {{"de_DE", "Glückwunsch!", 12}, {"zh_CN", "恭喜你！", 4}, {"ar_EG", "مبروك!", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    const qb::Translations translations{QLocale(QString::fromLatin1(c.locale))};
    const QString svg = QString::fromUtf8(qb::TranslateLettering(qb::RewardWonBitmap, art));
    QStringList drawn;
    for (auto m = text.globalMatch(svg); m.hasNext();) drawn << m.next().captured(1);
    ASSERT_EQ(drawn.size(), 3 * c.texts) << drawn.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(drawn.mid(0, c.texts).join(QString()), QString::fromUtf8(c.word));
  }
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

TEST_F(FirstStart, RewardsBeyondLatin1AreKeptWholeBesideTheValue) {
  EXPECT_FALSE(Run({}, 1500, {QStringLiteral("LC_ALL=zh_CN.UTF-8")}));
  EXPECT_EQ(Reward(4), "????");
  const qb::ProgramSettings program(
      root_ + QStringLiteral("/config/Software/Dorvane/Quillbee/Version 2.0/Quillbee.conf"));
  EXPECT_EQ(program.rewardDescription(4), QStringLiteral("一块饼干"));
  EXPECT_TRUE(program.rewardDescription(1).size() > 0);
}

// Without a font for its script a language would be drawn as boxes: the game speaks English.
TEST(Translations, ALanguageWhoseScriptHasNoFontStaysEnglish) {
  using WS = QFontDatabase::WritingSystem;
  const QList<WS> latinOnly = {WS::Latin, WS::Cyrillic, WS::Greek};
  const QList<WS> all = latinOnly + QList<WS>{WS::Arabic, WS::SimplifiedChinese};
  EXPECT_TRUE(qb::ScriptHasFont(QLocale::LatinScript, latinOnly));
  EXPECT_TRUE(qb::ScriptHasFont(QLocale::CyrillicScript, latinOnly));
  EXPECT_FALSE(qb::ScriptHasFont(QLocale::ArabicScript, latinOnly));
  EXPECT_FALSE(qb::ScriptHasFont(QLocale::SimplifiedHanScript, latinOnly));
  EXPECT_TRUE(qb::ScriptHasFont(QLocale::ArabicScript, all));
  EXPECT_TRUE(qb::ScriptHasFont(QLocale::SimplifiedHanScript, all));
}

TEST_F(FirstStart, WithoutAFontForItsScriptAChineseDesktopGetsEnglish) {
  // A font configuration of the Latin faces alone, as on a machine without the CJK font.
  const QString conf = root_ + QStringLiteral("/fonts.conf");
  QFile file(conf);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
             "<dir>/usr/share/fonts/truetype/liberation</dir>"
             "<dir>/usr/share/fonts/truetype/andika</dir>"
             "<cachedir>" + (root_ + QStringLiteral("/cache/fc")).toUtf8() + "</cachedir>"
             "</fontconfig>");
  file.close();
  EXPECT_FALSE(Run({}, 1500, {QStringLiteral("LC_ALL=zh_CN.UTF-8"), QStringLiteral("FONTCONFIG_FILE=") + conf}));
  EXPECT_EQ(Reward(4), "a cookie");
  EXPECT_FALSE(Run({}, 1500, {QStringLiteral("LC_ALL=zh_CN.UTF-8")}));  // the value, once made, stays
  EXPECT_EQ(Reward(4), "a cookie");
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
