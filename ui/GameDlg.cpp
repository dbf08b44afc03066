// The game window: start-up in its fixed order, the game timer and its pauses, the painting, the routing of keys, the round dialogs, and the saving at shutdown.
#include "ui/GameDlg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

#include "core/Random.h"
#include "companion/ServicePath.h"
#include "core/SettingsStore.h"
#include "media/Media.h"
#include "platform/BitmapButton.h"
#include "platform/DialogWindow.h"
#include "platform/InputPause.h"
#include "platform/ProgramSettings.h"
#include "profiles/ProfileText.h"
#include "ui/CompanionScreens.h"
#include "ui/CoreTexts.h"
#include "ui/MainPainter.h"
#include "ui/SpokenTexts.h"
#include "ui/Translations.h"

namespace qb {

namespace {
constexpr int GameTimerMs = 100;
// The reward panel's pulse flips every fifth tick.
constexpr int PulseTicks = 5;
}  // namespace

std::string GameSetup::DefaultCompanionServicePath() {
  return FindCompanionService(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

CGameDlg::CGameDlg(GameSetup setup, QWidget* parent)
    : FullScreenPage(parent, PageStyle{.windowType = Qt::Window,
                                       .onlyClickEnds = true,  // only Quit ends the game; Escape does nothing
                                       .initOnFirstShow = false}),
      setup_(std::move(setup)),
      ownAudio_(setup_.audio ? nullptr : std::make_unique<AudioLoader>()),
      random_(setup_.randomClock),
      pens_(MakeLinedTextPens()),
      brushLightGrey_(QColor(220, 220, 220)),
      sounds_(setup_.sounds ? std::move(setup_.sounds)
                            : MakeSoundEffects(records_.settings, audio(), random_)),
      music_(setup_.music ? std::move(setup_.music)
                          : MakeMusicPlayer(records_.settings, startDirectory_, audio(), random_)),
      companion_(std::move(setup_.companion)),
      round_(records_.player, records_.cards, records_.tips, random_, RoundPorts{}),
      board_(*this, pens_, round_, companion_, setup_.runTip,
             [this](int index) {
               round_.OnCommandButton(index);
               PaceTicks();
             }),
      dialogs_(*this, setup_.runRewardChoice, setup_.runRewardWon),
      plan_(MakePlan()),
      progress_(records_.player, [this] { return round_.state().gameState; },
                [this](const PlayerRecord& record) { Q_EMIT progressKept(record); }),
      choice_(setup_.onlyFile,
              [this](const std::string& directory, const std::string& fileName) {
                ReadTakenPlayer(directory, fileName);
              }) {
  setFocusPolicy(Qt::NoFocus);
  HandBackTheKeyboardAfterModalWindows();
  board_.afterPresent = [this] {
    if (exitWanted_ && AwaitsAnswer(round_.state().gameState)) OnQuitRequest();
  };
  WireRound();
  round_.SetScreenSize(screenWidth(), screenHeight());
  gameTimer_.setInterval(GameTimerMs);
  gameTimer_.setTimerType(Qt::CoarseTimer);
  // Queued: Qt never fires a timer again while its own handler runs, and the round
  // dialogs open from inside a tick (the end of a celebration). Handled as a posted
  // call, the tick returns the timer at once, so it keeps ticking in those dialogs.
  connect(&gameTimer_, &QTimer::timeout, this, [this] { OnTimer(); }, Qt::QueuedConnection);
  // Told on the saver's thread; the parent hears of it on the UI thread.
  progress_.saver().SetFailureReport([this](const std::string& path, bool append) {
    QMetaObject::invokeMethod(this, [this, path, append] { TellSaveFailure(path, append); },
                              Qt::QueuedConnection);
  });
  choice_.SetConfirmTakeOver(
      [this](const QString& name, const QString& host) { return ConfirmTakeOver(name, host); });
}

CGameDlg::~CGameDlg() {
  gameTimer_.stop();
  companion_.reset();  // releases the character service before anything else goes
  WireRound();
}

void CGameDlg::SetRecords(const GameRecords& records) {
  records_ = records;
  // The plan remembers that the last round of the record it had was credited.
  plan_ = MakePlan();
  WireRound();
}

std::unique_ptr<PracticePlan> CGameDlg::MakePlan() const {
  if (setup_.makePlan) return setup_.makePlan(records_.cards);
  return std::make_unique<CardPicker>(records_.cards);
}

void CGameDlg::WireRound() {
  RoundPorts ports;
  ports.view = &board_;
  ports.sounds = sounds_.get();
  ports.music = music_.get();
  ports.companion = companion_.get();
  ports.plan = plan_.get();
  ports.host = &dialogs_;
  ports.progress = &progress_;
  ports.clock = &clock_;
  ports.answers = &progress_;
  // Read afresh for each card, so a change in the program settings counts from the next.
  ports.questionWords = [](int32_t card) {
    if (!ProgramSettings::ForCurrentUser().readQuestionsAloud()) return std::string();
    return SpokenQuestion(card).toStdString();
  };
  round_.SetPorts(std::move(ports));
}

SoundEffects& CGameDlg::sounds() { return *sounds_; }
MusicPlayer& CGameDlg::music() { return *music_; }



int CGameDlg::RunGame() {
  InitDialog();
  if (choice_.refused()) return 0;  // nothing was played, so nothing is saved
  if (quitAtStart_) {
    OnDestroy();  // the settings of a first run, and the player's profile let go
    return 0;
  }
  const int result = exec();
  OnDestroy();
  return result;
}

void CGameDlg::OnInitDialog() {
  // The character service starts first, so it loads the character while the rest of
  // start-up runs; the companion made below takes it over and holds its requests until it
  // is ready. The icon, the screen size and the full-screen placement, the brush and the
  // pens were made with the window. No system menu: a frameless window here has none to
  // add the About item to.
  std::unique_ptr<ServiceLink> service = StartCompanionService(setup_.companionServicePath);
  sounds().CountSoundEffects();
  board_.MakeCommandButtons();
  gameTimer_.start();

  GameRecords& r = records_;
  BuildCardTable(r.cards, r.tips);
  SetDefaults(r.settings);
  // A settings value made now holds the rewards in the player's language; a stored one,
  // read next, keeps the words it has.
  SetTranslatedRewardDescriptions(r.settings);
  bool settingsUnusable = false;
  const bool firstRun = LoadSettings(SettingsStore::ForCurrentUser(), r.settings, &settingsUnusable);
  if (settingsUnusable) {
    notices_ << ProfileText::SettingsFileUnusable(
        QFile::decodeName(SettingsStore::ForCurrentUser().valuePath().c_str()));
  }

  // The player's folder becomes the working directory, where the record is read from.
  ResetPlayerRecord(r.player);
  choice_.Prepare();
  if (choice_.refused()) {
    FinishBoard();
    ShowRefusal();
    return;
  }

  CompanionHooks hooks;
  hooks.pause = [this](int ms) {
    if (round_.feedback().companionPausesGame)
      PauseGame(setup_.companionPauseMs >= 0 ? setup_.companionPauseMs : ms);
  };
  hooks.callLater = [this](int ms, std::function<void()> callback) {
    QTimer::singleShot(ms, this, std::move(callback));
  };
  hooks.servicePath = setup_.companionServicePath;
  hooks.language = Translations::textLanguage().toStdString();
  hooks.random = &random_;
  if (!setup_.keepCompanion) companion_ = MakeCompanion(std::move(hooks), std::move(service));
  WireRound();

  random_.SeedFromClock();
  round_.SetUp(RunStartState(random_));

  // The greeting gives the chosen child's totals: before the start screen when the child
  // is known, else once a name on it is chosen.
  if (choice_.player().taken()) GreetPlayer();
  RunStartScreen(firstRun);
  FinishBoard();
  if (choice_.refused()) {
    ShowRefusal();
    return;
  }
  if (quitAtStart_) return;
  board_.ShowBoardToCompanion();
  if (firstRun) {
    RunSettingsDialog(true);
    AskWhoIsPlayingAfterFirstRun();
    if (choice_.refused()) {
      ShowRefusal();
      return;
    }
  }
  // After the first run's settings too, whose players may be chosen only now.
  ShowNotices();
  NameUnnamedPlayer(r.player);
  setWindowTitle(QStringLiteral("Quillbee"));
  // The window is shown once start-up is over: the first card waits for it.
  if (!isActiveWindow()) round_.HoldAnswerTimer(TimerHold::FocusLost);
  // The first card's answers are painted once the bee is off them.
  if (companion_) companion_->AwaitClear();
  round_.ShowNextCard();
  GreetWhenDue();  // when no reward choice came first
  music().ExtractMusicTracks();
  music().StartMusic(0);
}

void CGameDlg::OnDestroy() {
  if (destroyed_ || progress_.playerFilePath().empty()) return;
  destroyed_ = true;
  music().DeleteMusicTracks();
  gameTimer_.stop();
  progress_.SaveLast();
  SaveSettings(SettingsStore::ForCurrentUser(), records_.settings);
  choice_.player().Release();  // saved: another game may play this profile now
  choice_.RemovePrivateFolder();
}




bool CGameDlg::OnQuitRequest() {
  exitWanted_ = !AwaitsAnswer(round_.state().gameState);
  if (!exitWanted_) {
    round_.OnCommandButton(ButtonQuit);
    PaceTicks();
  }
  return true;
}

void CGameDlg::keyPressEvent(QKeyEvent* event) {
  // 1 to 4, on the top row or the keypad, press the answers in reading order: buttons 0
  // and 1 above, 2 and 3 below. An answer that is not on show (a typed card, the whole
  // fact, the celebration) takes no key, as it takes no click; a key held down answers
  // once, not the next card too.
  const int slot = event->key() - Qt::Key_1;
  const bool plain = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                            Qt::MetaModifier)) == 0;
  if (plain && slot >= 0 && slot < AnswerChoiceCount) {
    BitmapButton* answer = board_.button(slot);
    if (answer && !event->isAutoRepeat() && answer->isVisible()) answer->click();
    event->accept();
    return;
  }
  FullScreenPage::keyPressEvent(event);
}

bool CGameDlg::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the answer box presses OK, as children expect; Escape still does nothing.
  if (watched == board_.answerBox() && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      BitmapButton* ok = board_.button(ButtonOk);
      if (ok && !key->isAutoRepeat() && ok->isVisible()) ok->click();
      return true;
    }
  }
  return FullScreenPage::eventFilter(watched, event);
}



void CGameDlg::PauseGame(int ms) {
  const bool ticking = gameTimer_.isActive() || pauseDepth_ > 0;
  // No input is taken meanwhile: the bee may act over the answers, and is off them again
  // before they take a key or a click.
  const bool answering = AwaitsAnswer(round_.state().gameState);
  if (pauseDepth_++ == 0) {
    round_.HoldAnswerTimer(TimerHold::Companion);
    if (answering && companion_) companion_->StandOnBoard(PausedBoardScreen(screenWidth(), screenHeight()));
  }
  gameTimer_.stop();
  PauseWithoutInput(ms);
  if (--pauseDepth_ == 0) {
    if (answering) board_.ShowBoardToCompanion();
    round_.ReleaseAnswerTimer(TimerHold::Companion);
  }
  if (ticking && pauseDepth_ == 0 && !destroyed_) gameTimer_.start();
}

void CGameDlg::changeEvent(QEvent* event) {
  // The answer timer stands while the keyboard and the child's eyes may be elsewhere;
  // the game's own dialogs over a card hold it for themselves as well.
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) {
      round_.ReleaseAnswerTimer(TimerHold::FocusLost);
    } else {
      round_.HoldAnswerTimer(TimerHold::FocusLost);
    }
  }
  FullScreenPage::changeEvent(event);
}

void CGameDlg::OnTimer() {
  // A tick posted just before a pause or the shutdown stopped the timer is stale.
  if (pauseDepth_ > 0 || !gameTimer_.isActive()) return;
  const int ticks = batchingTicks_ ? PulseTicks : 1;
  for (int i = 0; i < ticks && pauseDepth_ == 0 && gameTimer_.isActive(); ++i) round_.OnTick();
  PaceTicks();
}

// While a card waits for its answer with the music off, a tick changes nothing but the
// reward panel's pulse, on every fifth: the timer then fires a fifth as often and each
// firing counts five ticks, so the pulse keeps its half second and the count its pace,
// and the waiting game wakes twice a second instead of ten times. Anything else (an
// answer, a timed state, music to poll, a typed card's question still to be read again)
// has the ticks one by one again at once.
bool CGameDlg::TicksCanBatch() const {
  const RoundState& s = round_.state();
  if (records_.settings.playMusic != 0) return false;
  if (s.gameState == StateChoosing) return true;
  return s.gameState == StateTyping && s.waitingTicks >= ReadAgainTicks;
}

void CGameDlg::PaceTicks() {
  // Batching begins right after a pulse flip, so the next flip still comes on time.
  const bool batch = TicksCanBatch() && (batchingTicks_ || round_.state().pulseDivider == 0);
  if (batch == batchingTicks_) return;
  batchingTicks_ = batch;
  if (batch) {
    singleTickMs_ = gameTimer_.interval();
    gameTimer_.setInterval(singleTickMs_ * PulseTicks);
  } else {
    gameTimer_.setInterval(singleTickMs_);
  }
}

void CGameDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const GameRecords& r = records_;
  const PuzzleView shown = puzzle();
  PaintMain(painter, BoardState{r.player, r.settings, r.cards, round_.state(), screenWidth(),
                                screenHeight(), brushLightGrey_, pens_, &shown});
}

// RoundView











}  // namespace qb
