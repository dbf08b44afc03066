// Every screen at 800 x 600 keeps every text whole in English, with every text 40 % longer, as a translation may make it, and in each language shipped.
#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimerEvent>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "null/NullPorts.h"
#include "platform/Lettering.h"
#include "platform/Screen.h"
#include "profiles/ParentPin.h"
#include "profiles/ProfileText.h"
#include "resources/ResourceTable.h"
#include "tests/support/TextFit.h"
#include "ui/AboutDlg.h"
#include "ui/CommandButtons.h"
#include "ui/CoreTexts.h"
#include "ui/GameDlg.h"
#include "ui/MainPainter.h"
#include "ui/MessageDialog.h"
#include "ui/PinDialogs.h"
#include "ui/ProgressDlg.h"
#include "ui/ProgressReport.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/RewardWonDlg.h"
#include "ui/SettingsDlg.h"
#include "ui/StartIntro.h"
#include "ui/StartScreenDlg.h"
#include "ui/TipDlg.h"
#include "ui/Translations.h"

namespace qb {
namespace {

using qbtest::CutTexts;
using qbtest::CutWidgetTexts;
using qbtest::TextRecorder;
using Findings = std::vector<std::string>;

// Game gives this size to the screen, and Painted uses it for its surface unless told otherwise,
// so windows and directly painted pages are judged against the same room.
constexpr int W = 800, H = 600;

void Add(Findings& all, const Findings& more) { all.insert(all.end(), more.begin(), more.end()); }

// The widget's texts as it shows them: laid out by showing it.
Findings OnScreen(QWidget& widget) {
  widget.show();
  // Showing a widget only queues part of its work. Running the events here lets that work finish
  // before the texts are measured.
  QCoreApplication::processEvents();
  Findings cut = CutWidgetTexts(widget);
  widget.hide();
  return cut;
}

// Paints into a recorder instead of a picture and returns the recorded texts that do not fit. A
// caller passes its own size when the piece has less room than a whole screen, as a button face or
// an intro card does.
Findings Painted(const std::function<void(QPainter&)>& paint, QSize size = QSize(W, H)) {
  TextRecorder surface(size);
  {
    // The inner block ends the painter before the recorder's texts are read.
    QPainter painter(&surface);
    paint(painter);
  }
  return CutTexts(surface.texts());
}

// The game window on an 800 x 600 screen with silent players, and the records a first
// start in the language makes: its cards, and the settings with the translated rewards.
struct Game {
  std::unique_ptr<CGameDlg> window;
  Game() {
    SetScreenSizeForTesting(QSize(W, H));
    GameSetup setup;
    setup.sounds = std::make_unique<SilentSounds>();
    setup.music = std::make_unique<SilentMusic>();
    window = std::make_unique<CGameDlg>(std::move(setup));
    GameRecords r;
    BuildCardTable(r.cards, r.tips);
    SetDefaults(r.settings);
    SetTranslatedRewardDescriptions(r.settings);
    window->SetRecords(r);
  }
  ~Game() { SetScreenSizeForTesting({}); }
  GameRecords records() const { return window->records(); }
  void Set(const GameRecords& r) { window->SetRecords(r); }
};

// A record three rounds in, every prize box used and some facts timed.
void FillRecord(GameRecords& r, int reward) {
  r.player.roundIndex = 6;
  // The seven rounds get seven consecutive rewards. The remainder wraps past the last one, so the
  // id stays in range: starting at RewardCount - 1, the second round gets the first reward again.
  for (int i = 0; i <= 6; ++i)
    r.player.rounds[i].rewardId = FirstRewardBitmap + (reward + i) % RewardCount;
  r.player.rounds[6].factCount = 25;
  // 169 is 13 x 13, one entry for each fact from 0 x 0 to 12 x 12. Mastery runs through 0 to 4.
  // Asked is at least 8 and correct at most 8, so no fact has more right answers than questions.
  for (int k = 0; k < 169; ++k) {
    r.player.mastery[k] = k % 5;
    r.player.timesAsked[k] = 8 + k % 12;  // two figures each, as a round of weeks gives
    r.player.timesCorrect[k] = k % 9;
  }
}

// Builds three answers for each of the 169 facts and has them judged, so that the Speed view has
// something to show for facts both quick and slow.
SpeedFacts SomeSpeeds() {
  std::vector<AnswerRecord> log;
  for (int a = 0; a <= 12; ++a)
    for (int b = 0; b <= 12; ++b)
      for (int i = 0; i < 3; ++i) {
        AnswerRecord r;
        // The three answers have consecutive values of i, so exactly one is wrong. The time
        // depends on the fact alone and runs from 800 to 9800 ms: 7 x 8 gives 56 % 13 = 4, so 800
        // + 750 * 4 = 3800 ms.
        r.a = a, r.b = b, r.right = (a + b + i) % 3 != 0, r.responseMs = 800 + 750 * ((a * b) % 13);
        log.push_back(r);
      }
  return JudgeSpeed(log, 3);
}

// ---- the screens ----

// The start screen once its buttons are up, with "Play Game" or with the children's names.
Findings StartScreen(bool family) {
  Game game;
  CStartScreenDlg start(*game.window);
  if (family) start.setPlayers({"Anna", "Ben", "Cleo"}, [](int) { return true; });
  start.setTickIntervalForTesting(3600 * 1000);
  start.show();
  QCoreApplication::processEvents();
  for (int i = 0; i < 40 && !start.settingsButton()->isVisible(); ++i) {
    QTimerEvent tick(start.timerId());
    QCoreApplication::sendEvent(&start, &tick);
  }
  Findings cut = CutWidgetTexts(start);
  EXPECT_TRUE(start.settingsButton()->isVisible());
  // The intro's cards carry whole facts; the widest ones stand for all.
  const QSize card = IntroCardSize(W, H);
  const GameRecords r = game.records();
  for (int k : {CardIndex(12, 12), CardIndex(10, 12), CardIndex(12, 11)}) {
    Add(cut, Painted([&](QPainter& p) {
          DrawLinedText(p, FactText(r.cards.cards[k]), Rect{0, 0, card.width(), card.height()}, 3,
                        StyleRuledBox, Qt::white, MakeLinedTextPens());
        }, card));
  }
  start.done(0);
  return cut;
}

// The board with a reward's puzzle and description, the whole fact shown, and the faces of
// the question, an answer, OK and the fallback Quit.
Findings Board() {
  Game game;
  Findings cut;
  const LinedTextPens pens = MakeLinedTextPens();
  for (int reward = 0; reward < RewardCount; ++reward) {
    // A fresh copy for each reward, so nothing from the previous one carries over. The window's
    // own records stay as they were.
    GameRecords r = game.records();
    FillRecord(r, reward);
    RoundState round;
    round.currentCard = CardIndex(12, 12);
    // The same card is painted twice, once as a question with choices and once as the whole fact,
    // since the two states show different texts.
    for (GameState state : {StateChoosing, StateShowingAnswer}) {
      round.gameState = state;
      Add(cut, Painted([&](QPainter& p) {
            PaintMain(p, BoardState{r.player, r.settings, r.cards, round, W, H, QBrush(Qt::gray),
                                    pens});
          }));
    }
  }
  const GameRecords r = game.records();
  const struct {
    // The index chooses the button's rectangle, and the text is what that button shows. 144 is the
    // largest product of the facts, 12 x 12.
    int button;
    QString text;
  } faces[] = {
      {ButtonQuestion, QuestionText(r.cards.cards[CardIndex(12, 12)].question)},
      {0, QStringLiteral("144")},
      {ButtonOk, QCoreApplication::translate("CommandButtons", "OK")},
      {ButtonQuit, QCoreApplication::translate("CommandButtons", "Quit")},
  };
  for (const auto& f : faces) {
    const Rect place = CommandButtonRect(f.button, W, H);
    const QSize size(place.width(), place.height());
    // The surface is as large as the button, not the board, so a text wider than its button counts
    // as cut.
    Add(cut, Painted([&](QPainter& p) { PaintButtonFace(p, size, f.text, Qt::white, pens); },
                     size));
  }
  return cut;
}

Findings Tips() {
  Game game;
  const GameRecords r = game.records();
  Findings cut;
  for (const auto& slot : r.tips.slots) {
    // An empty slot holds no tip to paint.
    if (slot[0] == '\0') continue;
    Add(cut, Painted([&](QPainter& p) { PaintTip(p, slot); }));
  }
  CTipDlg dialog(game.window.get());
  Add(cut, OnScreen(dialog));
  return cut;
}

Findings RewardChoice() {
  Game game;
  CRewardChoiceDlg dialog(game.window.get());
  // Recorded here rather than through Painted, so that the recorder can also be asked whether it
  // got any text. A dialog that drew nothing would otherwise pass as having nothing cut.
  TextRecorder surface(QSize(W, H));
  dialog.render(&surface);
  Findings cut = CutTexts(surface.texts());
  EXPECT_FALSE(surface.texts().empty());
  return cut;
}

Findings RewardWon() {
  Game game;
  Findings cut;
  for (int reward = 0; reward < RewardCount; ++reward) {
    GameRecords r = game.records();
    FillRecord(r, reward);
    // PaintRewardWon takes the window rather than a record, so the filled record has to be put
    // there first. The dialog below then shows the last reward of the loop.
    game.Set(r);
    Add(cut, Painted([&](QPainter& p) { PaintRewardWon(p, *game.window, W, H); }));
  }
  CRewardWonDlg dialog(game.window.get());
  Add(cut, OnScreen(dialog));
  return cut;
}

// Three weeks of play, most days, for the "Over time" view: its dates, counts and summary.
ProgressHistory SomeHistory() {
  std::vector<AnswerRecord> log;
  for (int day = 0; day < 21; ++day) {
    if (day % 7 >= 5) continue;
    for (int i = 0; i < 30; ++i) {
      AnswerRecord r;
      r.time = {(20500 + day) * int64_t{86400} + 17 * 3600 + i * 20, 0};
      r.a = (day * 3 + i) % 13, r.b = (i * 5) % 13, r.right = i % 4 != 0;
      r.responseMs = 900 + 300 * (i % 7);
      log.push_back(r);
    }
  }
  return HistoryOfProgress(log, 3000, 20500 + 21);
}

Findings Report(ReportView view) {
  Game game;
  Findings cut;
  const SpeedFacts speeds = SomeSpeeds();
  const ProgressHistory history = SomeHistory();
  for (int reward = 0; reward < RewardCount; reward += 3) {
    GameRecords r = game.records();
    FillRecord(r, reward);
    Add(cut, Painted([&](QPainter& p) {
          if (view == ReportView::OverTime)
            PaintProgressOverTime(p, W, H, r.player, r.cards, history, 20500 + 21);
          else
            PaintProgressReport(p, W, H, r.player, r.settings, r.cards,
                                view == ReportView::Speed ? &speeds : nullptr);
        }));
  }
  CProgressDlg report(*game.window);
  report.show();
  QCoreApplication::processEvents();
  report.ShowView(view);
  Add(cut, CutWidgetTexts(report));
  report.hide();
  return cut;
}

// With a PIN set ("Change PIN...") and the longest message about a name shown.
Findings Settings() {
  Game game;
  ParentPin pin = ParentPin::ForCurrentUser();
  // The PIN must be set before the dialog is built, and is cleared at the end so that later
  // screens start without one.
  EXPECT_EQ(pin.set(QStringLiteral("2468")), PinError::None);
  SettingsRecord settings = game.records().settings;
  CSettingsDlg dialog(settings, game.window.get());
  // The exclamation mark makes the name invalid, so clicking Add brings up the message instead of
  // adding a player.
  dialog.nameEdit()->setText(QStringLiteral("Anna!"));
  dialog.addButton()->click();
  EXPECT_EQ(dialog.playerMessage()->text(),
            ProfileText::ForError(ProfileError::NameBadCharacter));
  Findings cut = OnScreen(dialog);
  pin.clear();
  return cut;
}

Findings About() {
  CAboutDlg dialog;
  return OnScreen(dialog);
}

Findings PinAndMessages() {
  ParentPin pin = ParentPin::ForCurrentUser();
  Findings cut;
  {
    PinPrompt prompt(pin);
    prompt.pinEdit()->setText(QStringLiteral("1234"));
    EXPECT_EQ(pin.set(QStringLiteral("2468")), PinError::None);
    prompt.okButton()->click();  // wrong: the tries left are told
    Add(cut, OnScreen(prompt));    // checking
    // The check runs on a thread of its own: its end is an event for this one.
    for (QDeadlineTimer deadline(30000); prompt.checking() && !deadline.hasExpired();)
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(prompt.checking());
    Add(cut, OnScreen(prompt));
    for (int i = 1; i < PinPrompt::Tries; ++i) pin.attempt(QStringLiteral("1234"));
  }
  {
    PinPrompt waiting(pin);  // the wait after three wrong tries is counted down
    Add(cut, OnScreen(waiting));
  }
  {
    NewPinDialog dialog(pin);
    dialog.firstEdit()->setText(QStringLiteral("1357"));
    dialog.secondEdit()->setText(QStringLiteral("1358"));
    dialog.okButton()->click();  // not the same
    Add(cut, OnScreen(dialog));
  }
  MessageDialog refusal(ProfileText::AlreadyPlaying(QStringLiteral("Anna")),
                        {MessageDialog::tr("OK")});
  Add(cut, OnScreen(refusal));
  MessageDialog trash(QCoreApplication::translate(
                          "qb::CSettingsDlg",
                          "Move %1 to the trash? %1's progress can be brought back from the "
                          "desktop's trash.")
                          .arg(QStringLiteral("Anna")),
                      {QCoreApplication::translate("qb::CSettingsDlg", "Keep"),
                       QCoreApplication::translate("qb::CSettingsDlg", "Move to the trash")});
  Add(cut, OnScreen(trash));
  pin.clear();
  return cut;
}

// The words in the pictures stay inside the frames the art draws round them.
Findings PictureWords() {
  const struct {
    int bitmap;
    double left, right;  // the room inside the art's frame, in its own units
  } pictures[] = {{145, 8, 242}, {350, 23, 377}, {311, 41, 149}, {352, 0, 1024}};
  // The first group holds the element's attributes, the second its words. Only text elements
  // without child elements match.
  static const QRegularExpression text(QStringLiteral("<text([^>]*)>([^<]*)</text>"));
  static const QRegularExpression size(QStringLiteral("font-size=\"([0-9.]+)\""));
  static const QRegularExpression x(QStringLiteral("\\sx=\"([0-9.]+)\""));
  Findings cut;
  for (const auto& picture : pictures) {
    QFile file(QString::fromLatin1(FindAsset(AssetKind::Bitmap, picture.bitmap)->file));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString art = QString::fromUtf8(TranslateLettering(picture.bitmap, file.readAll()));
    for (auto m = text.globalMatch(art); m.hasNext();) {
      const QRegularExpressionMatch t = m.next();
      // The size is the element's own or its group's, the last one given before it.
      double fontSize = 0;
      for (auto s = size.globalMatch(art.left(t.capturedEnd(1))); s.hasNext();)
        fontSize = s.next().captured(1).toDouble();
      // Measured at 100 pixels and scaled down, because a pixel size must be a whole number and
      // the art's sizes may not be. An advance of 250 at size 40 gives 100 units.
      QFont font(QStringLiteral("Andika"));
      font.setBold(true);
      font.setPixelSize(100);
      QString words = t.captured(2);
      // The ampersand comes last. Were it first, "&amp;lt;" would become "&lt;" and then "<",
      // which is not what the picture shows.
      words.replace(QLatin1String("&lt;"), QLatin1String("<"))
          .replace(QLatin1String("&gt;"), QLatin1String(">"))
          .replace(QLatin1String("&quot;"), QLatin1String("\""))
          .replace(QLatin1String("&#39;"), QLatin1String("'"))
          .replace(QLatin1String("&amp;"), QLatin1String("&"));
      const double width = QFontMetricsF(font).horizontalAdvance(words) * fontSize / 100;
      const double at = x.match(t.captured(1)).captured(1).toDouble();
      const bool middle = t.captured(1).contains(QStringLiteral("text-anchor=\"middle\""));
      // For centred words x is their middle, otherwise their left edge. Centred at 125 and 200
      // wide, they run from 25 to 225, which fits a frame from 8 to 242.
      const double left = middle ? at - width / 2 : at, right = left + width;
      if (left < picture.left || right > picture.right)
        cut.push_back(QStringLiteral("picture %1: \"%2\" from %3 to %4")
                          .arg(picture.bitmap)
                          .arg(words)
                          .arg(left)
                          .arg(right)
                          .toStdString());
    }
  }
  return cut;
}

const struct {
  const char* name;
  std::function<Findings()> lay;
} kScreens[] = {
    {"the start screen", [] { return StartScreen(false); }},
    {"the start screen asking who is playing", [] { return StartScreen(true); }},
    {"the game board", Board},
    {"the tips", Tips},
    {"the reward choice", RewardChoice},
    {"the reward won page", RewardWon},
    {"the report's mastery view", [] { return Report(ReportView::Mastery); }},
    {"the report's Speed view", [] { return Report(ReportView::Speed); }},
    {"the report's Over time view", [] { return Report(ReportView::OverTime); }},
    {"the program settings", Settings},
    {"the About box", About},
    {"the PIN and message dialogs", PinAndMessages},
    {"the pictures' words", PictureWords},
};

// The first findings, enough to see what does not fit.
std::string Listed(const Findings& findings) {
  std::string text;
  // Fifteen findings give twelve lines and "and 3 more". None give an empty text.
  for (size_t i = 0; i < findings.size() && i < 12; ++i) text += "\n  " + findings[i];
  if (findings.size() > 12) text += "\n  and " + std::to_string(findings.size() - 12) + " more";
  return text;
}

TEST(LongerTexts, LengthenEveryTextByTwoFifthsAndKeepItsPlaceholdersAndLines) {
  const QString longer = qbtest::Lengthened(QStringLiteral("You win %1!\nat %2 x %3 = 56"));
  // The source has 27 characters, counting the line break, so two fifths more is at least 37.
  EXPECT_GE(longer.size(), 27 * 7 / 5);
  for (const char* kept : {"%1", "%2", "%3", "56", "\n", "!"})
    EXPECT_TRUE(longer.contains(QLatin1String(kept))) << kept;
  // The line break is no space, so "%1!\nat" counts as one of the eight pieces.
  EXPECT_EQ(longer.split(QLatin1Char(' ')).size(), 8);  // the words keep their places
  EXPECT_GE(qbtest::Lengthened(QStringLiteral("%1 %2")).size(), 7);  // no letters to grow
}

// In English, with every text 40 % longer than it, and in each language the game ships.
TEST(ScreenTexts, EveryScreenAt800x600ShowsEveryTextWholeInEveryLanguage) {
  for (const char* language : {"English", "longer", "de_DE", "fr_FR", "es_ES"}) {
    SCOPED_TRACE(language);
    qbtest::LongerTexts longer;
    std::optional<Translations> shipped;
    // "longer" is no locale but selects the lengthening translator. English installs nothing, and
    // the others load their shipped texts, which last until the end of this turn of the loop.
    if (qstrcmp(language, "longer") == 0) QCoreApplication::installTranslator(&longer);
    else if (qstrcmp(language, "English") != 0) shipped.emplace(QLocale(QLatin1String(language)));
    for (const auto& screen : kScreens) {
      SCOPED_TRACE(screen.name);
      const Findings cut = screen.lay();
      EXPECT_TRUE(cut.empty()) << Listed(cut);
    }
    // Must happen before the next language, or its texts would be lengthened too. Where it was not
    // installed, the call does nothing.
    QCoreApplication::removeTranslator(&longer);
  }
}

}  // namespace
}  // namespace qb
