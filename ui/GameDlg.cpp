// The game window: start-up in its fixed order, the round's view, the game timer, the progress kept during play, and the saving at shutdown.
#include "ui/GameDlg.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <unistd.h>

#include <QFile>
#include <cstring>

#include "core/AnswerLog.h"
#include "core/RoundChange.h"
#include "core/Random.h"
#include "core/SettingsStore.h"
#include "media/Media.h"
#include "platform/BitmapButton.h"
#include "platform/DialogWindow.h"
#include "platform/Drawing.h"
#include "platform/Fonts.h"
#include "platform/InputPause.h"
#include "platform/Pictures.h"
#include "platform/ProgramSettings.h"
#include "profiles/ProfileText.h"
#include "platform/Resources.h"
#include "ui/CommandButtons.h"
#include "ui/CompanionScreens.h"
#include "ui/CoreTexts.h"
#include "ui/MainPainter.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/RewardWonDlg.h"
#include "ui/SpokenTexts.h"
#include "ui/TipDlg.h"
#include "ui/Translations.h"

namespace qb {

namespace {
constexpr int GameTimerMs = 100;
// The reward panel's pulse flips every fifth tick.
constexpr int PulseTicks = 5;
constexpr int QuitBitmap = 145;
constexpr int AppIcon = 128;
}  // namespace

CGameDlg::CGameDlg(QWidget* parent)
    : FullScreenPage(parent, PageStyle{.windowType = Qt::Window,
                                       .onlyClickEnds = true,  // only Quit ends the game; Escape does nothing
                                       .initOnFirstShow = false}),
      pens_(MakeLinedTextPens()),
      brushLightGrey_(QColor(220, 220, 220)),
      sounds_(MakeSoundEffects(records_.settings)),
      music_(MakeMusicPlayer(records_.settings, startDirectory)),
      round_(records_.player, records_.cards, records_.tips, RoundPorts{}),
      plan_(std::make_unique<CardPicker>(records_.cards)) {
  setFocusPolicy(Qt::NoFocus);
  HandBackTheKeyboardAfterModalWindows();
  WireRound();
  round_.SetScreenSize(screenWidth(), screenHeight());
  companionServicePath =
      (QCoreApplication::applicationDirPath() + QStringLiteral("/quillbee-companion")).toStdString();
  gameTimer_.setInterval(GameTimerMs);
  gameTimer_.setTimerType(Qt::CoarseTimer);
  // Queued: Qt never fires a timer again while its own handler runs, and the round
  // dialogs open from inside a tick (the end of a celebration). Handled as a posted
  // call, the tick returns the timer at once, so it keeps ticking in those dialogs.
  connect(&gameTimer_, &QTimer::timeout, this, [this] { OnTimer(); }, Qt::QueuedConnection);
  // Told on the saver's thread; the parent hears of it on the UI thread.
  saver_.SetFailureReport([this](const std::string& path, bool append) {
    QMetaObject::invokeMethod(this, [this, path, append] { TellSaveFailure(path, append); },
                              Qt::QueuedConnection);
  });
}

CGameDlg::~CGameDlg() {
  gameTimer_.stop();
  companion_.reset();  // releases the character service before anything else goes
  WireRound();
}

void CGameDlg::SetRecords(const GameRecords& records) {
  records_ = records;
  // The plan remembers that the last round of the record it had was credited.
  plan_ = std::make_unique<CardPicker>(records_.cards);
  WireRound();
}

void CGameDlg::WireRound() {
  RoundPorts ports;
  ports.view = this;
  ports.sounds = sounds_.get();
  ports.music = music_.get();
  ports.companion = companion_.get();
  ports.plan = plan_.get();
  ports.host = this;
  ports.progress = this;
  ports.clock = &clock_;
  ports.answers = this;
  // Read afresh for each card, so a change in the program settings counts from the next.
  ports.questionWords = [](int32_t card) {
    if (!ProgramSettings::ForCurrentUser().readQuestionsAloud()) return std::string();
    return SpokenQuestion(card).toStdString();
  };
  round_.SetPorts(std::move(ports));
}

SoundEffects& CGameDlg::sounds() { return *sounds_; }
MusicPlayer& CGameDlg::music() { return *music_; }

void CGameDlg::SetPlayersForTesting(std::unique_ptr<SoundEffects> sounds,
                                    std::unique_ptr<MusicPlayer> music) {
  if (sounds) sounds_ = std::move(sounds);
  if (music) music_ = std::move(music);
  WireRound();
}

void CGameDlg::SetCompanionForTesting(std::unique_ptr<Companion> companion) {
  companion_ = std::move(companion);
  WireRound();
}

QPushButton* CGameDlg::commandButton(int index) const {
  return index >= 0 && index < CommandButtonCount ? buttons_[index] : nullptr;
}

const QImage& CGameDlg::faceImage(int index) const {
  static const QImage none;
  const BitmapButton* b = index >= 0 && index < CommandButtonCount ? buttons_[index] : nullptr;
  return b ? b->face() : none;
}

int CGameDlg::RunGame() {
  InitDialog();
  if (refusedStart_) return 0;  // nothing was played, so nothing is saved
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
  std::unique_ptr<ServiceLink> service = StartCompanionService(companionServicePath);
  sounds().CountSoundEffects();
  MakeCommandButtons();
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
  PreparePlayers();
  if (refusedStart_) {
    FinishBoard();
    ShowRefusal();
    return;
  }

  CompanionHooks hooks;
  hooks.pause = [this](int ms) {
    if (round_.feedback().companionPausesGame) PauseGame(ms);
  };
  hooks.callLater = [this](int ms, std::function<void()> callback) {
    QTimer::singleShot(ms, this, std::move(callback));
  };
  hooks.servicePath = companionServicePath;
  hooks.language = Translations::textLanguage().toStdString();
  companion_ = MakeCompanion(std::move(hooks), std::move(service));
  WireRound();

  SeedRandomFromClock();
  RoundState start = round_.state();
  start.companionCountdown = NextRandom() % 5 + 1;
  start.companionShown = true;
  start.companionNeedsScreen = true;
  round_.SetUp(start);

  // The greeting gives the chosen child's totals: before the start screen when the child
  // is known, else once a name on it is chosen.
  if (player_.taken()) GreetPlayer();
  RunStartScreen(firstRun);
  FinishBoard();
  if (refusedStart_) {
    ShowRefusal();
    return;
  }
  ShowBoardToCompanion();
  ShowNotices();
  if (r.player.playerName[0] == '\0') std::strcpy(r.player.playerName, "player");
  if (firstRun) RunSettingsDialog();
  setWindowTitle(QStringLiteral("Quillbee"));
  // The window is shown once start-up is over: the first card waits for it.
  if (!isActiveWindow()) round_.HoldAnswerTimer(TimerHold::FocusLost);
  round_.ShowNextCard();
  music().ExtractMusicTracks();
  music().StartMusic(0);
}

void CGameDlg::OnDestroy() {
  if (destroyed_ || playerFilePath.empty()) return;
  destroyed_ = true;
  music().DeleteMusicTracks();
  gameTimer_.stop();
  if (pendingAnswer_) {
    saver_.Append(AnswerLogPathFor(playerFilePath), *pendingAnswer_);
    pendingAnswer_.reset();
  }
  if (!progressInMemory_) saver_.SaveLast(playerFilePath, RecordToSave());
  SaveSettings(SettingsStore::ForCurrentUser(), records_.settings);
  if (!privateFolder_.empty()) ::rmdir(privateFolder_.c_str());
  player_.Release();  // saved: another game may play this profile now
}

PlayerRecord CGameDlg::RecordToSave() const {
  // Saved while the round dialogs are open (at the end, only a signal or the session's
  // end can), the round is saved as it stood before they opened.
  PlayerRecord record = records_.player;
  SettleRoundStart(record, round_.state().gameState);
  return record;
}

void CGameDlg::SaveProgress() {
  if (destroyed_ || playerFilePath.empty() || progressInMemory_) return;
  const PlayerRecord record = RecordToSave();
  if (onProgressSave) onProgressSave(record);
  saver_.Save(playerFilePath, record);
  // The answer's line goes with the record that counts it, after it.
  if (pendingAnswer_) {
    saver_.Append(AnswerLogPathFor(playerFilePath), *pendingAnswer_);
    pendingAnswer_.reset();
  }
}

void CGameDlg::CreateCommandButtons() {
  MakeCommandButtons();
  FinishBoard();
}

void CGameDlg::MakeCommandButtons() {
  if (buttons_[0]) return;
  for (int i = 0; i < CommandButtonCount; ++i) {
    const Rect r = CommandButtonRect(i, screenWidth(), screenHeight());
    buttonRects_[i] = r;
    auto* button = new BitmapButton(CommandIdBase + i, this);
    button->setGeometry(ToQRect(r));
    // Tab reaches every button; a click leaves the focus where it was, in the answer box
    // or on the question card.
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QPushButton::clicked, this, [this, i] {
      round_.OnCommandButton(i);
      PaceTicks();
    });
    buttons_[i] = button;
  }
  buttons_[ButtonQuit]->setAccessibleName(QuitName());
  buttons_[ButtonOk]->setAccessibleName(QCoreApplication::translate("CommandButtons", "OK"));
  buttons_[ButtonOk]->hide();

  answerBox_ = new QLineEdit(this);
  answerBox_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), answerBox_));
  answerBox_->setGeometry(ToQRect(AnswerBoxRect(screenWidth(), screenHeight())));
  answerBox_->setAccessibleName(AnswerBoxName());
  answerBox_->installEventFilter(this);
  answerBox_->hide();
}

// The window's icon, the buttons' faces with the Quit picture, and the answer box's font:
// some 30 ms of pictures and fonts that nothing shows before the start screen has closed,
// so they wait until its first frame is on the screen.
void CGameDlg::FinishBoard() {
  if (boardFinished_ || !buttons_[0]) return;
  boardFinished_ = true;
  setWindowIcon(LoadIcon(AppIcon));
  for (int i = 0; i < CommandButtonCount; ++i) {
    const Rect r = buttonRects_[i];
    // Kept at the screen's device pixel ratio: the faces are drawn pixel for pixel.
    QImage face = MakeScaledImage(QSize(std::max(r.width(), 1), std::max(r.height(), 1)),
                                  devicePixelRatioF());
    face.fill(Qt::black);
    if (i == ButtonQuit) {
      PaintQuitFace(face, LoadBitmap(QuitBitmap, face.size()), pens_);
    } else {
      PaintButtonFace(face, i == ButtonOk ? QCoreApplication::translate("CommandButtons", "OK")
                                          : QString(),
                      FaceColour(FaceRole::Plain), pens_);
    }
    buttons_[i]->setFace(face);
  }
  const Rect box = AnswerBoxRect(screenWidth(), screenHeight());
  answerBox_->setFont(CreateGameFont(QStringLiteral("Times New Roman"), AnswerFontHeight(box)));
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
    BitmapButton* answer = buttons_[slot];
    if (answer && !event->isAutoRepeat() && answer->isVisible()) answer->click();
    event->accept();
    return;
  }
  FullScreenPage::keyPressEvent(event);
}

bool CGameDlg::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the answer box presses OK, as children expect; Escape still does nothing.
  if (watched == answerBox_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      BitmapButton* ok = buttons_[ButtonOk];
      if (ok && !key->isAutoRepeat() && ok->isVisible()) ok->click();
      return true;
    }
  }
  return FullScreenPage::eventFilter(watched, event);
}

void CGameDlg::KeepFocusFrom(QWidget* hiding) {
  if (hiding && hiding->hasFocus()) setFocus(Qt::OtherFocusReason);
}

void CGameDlg::NameQuestion() {
  BitmapButton* card = buttons_[ButtonQuestion];
  const QString name = QuestionName(round_.state().currentCard);
  if (card->accessibleName() == name) {
    // The same fact again: the name does not change, but the new card is still news.
    QAccessibleEvent changed(card, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  } else {
    card->setAccessibleName(name);
  }
  if (answerBox_) answerBox_->setAccessibleDescription(name);
}

void CGameDlg::PauseGame(int ms) {
  const bool ticking = gameTimer_.isActive() || pauseDepth_ > 0;
  if (pauseDepth_++ == 0) round_.HoldAnswerTimer(TimerHold::Companion);
  gameTimer_.stop();
  PauseWithoutInput(ms);
  if (--pauseDepth_ == 0) round_.ReleaseAnswerTimer(TimerHold::Companion);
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
  PaintMain(painter, BoardState{r.player, r.settings, r.cards, round_.state(), screenWidth(),
                                screenHeight(), brushLightGrey_, pens_});
}

// RoundView

void CGameDlg::ShowCommandButton(int index, bool show) {
  QPushButton* b = commandButton(index);
  if (!b) return;
  if (!show) KeepFocusFrom(b);
  b->setVisible(show);
  // A choice card's buttons come up with the question card last. Unless the child has
  // tabbed to one of them, the focus waits on the card: a screen reader reads each new
  // question there, and no key the child presses by chance lands on an answer.
  if (show && index == ButtonQuestion && !buttons_[0]->isHidden()) {
    auto* focused = qobject_cast<BitmapButton*>(focusWidget());
    const bool tabbedToButton = focused && focused->parentWidget() == this &&
                                !focused->isHidden() && focused->showsFocusFrame();
    if (!tabbedToButton) b->setFocus(Qt::OtherFocusReason);
  }
}

void CGameDlg::ShowAnswerBox(bool show) {
  if (!answerBox_) return;
  if (!show) KeepFocusFrom(answerBox_);
  answerBox_->setVisible(show);
}

void CGameDlg::ClearAnswerBox() {
  if (!answerBox_) return;
  answerBox_->clear();
  answerBox_->setSelection(0, 0);
}

void CGameDlg::FocusAnswerBox() {
  if (answerBox_) answerBox_->setFocus(Qt::OtherFocusReason);
}

std::string CGameDlg::AnswerBoxText() const {
  return answerBox_ ? answerBox_->text().left(AnswerTextLimit).toStdString() : std::string();
}

void CGameDlg::DrawButtonFace(int index, const char* text, FaceRole role) {
  BitmapButton* b = index >= 0 && index < CommandButtonCount ? buttons_[index] : nullptr;
  if (!b) return;
  FinishBoard();
  QImage& face = b->faceForPainting();
  // Moved to a screen of another device pixel ratio: the face follows at the next card.
  if (face.devicePixelRatio() != devicePixelRatioF())
    face = MakeScaledImage(LogicalSize(face), devicePixelRatioF());
  // The question is shown in the player's language; the answers are digits.
  const bool question = role == FaceRole::Question || role == FaceRole::Blink;
  const QString shown = question ? QuestionText(text) : QString::fromLatin1(text ? text : "");
  PaintButtonFace(face, shown, FaceColour(role), pens_);
  if (index < AnswerChoiceCount) {
    if (role == FaceRole::Answer) PaintKeyNumber(face, index + 1, shown);
    b->setAccessibleName(shown);
  } else if (index == ButtonQuestion && role == FaceRole::Question) {
    NameQuestion();
  }
  b->update();
}

// The window erases nothing before a repaint: every paint covers what it repaints.
void CGameDlg::RepaintRect(Rect rect) { update(ToQRect(rect)); }
void CGameDlg::RepaintAll() {
  update();
  // Every change of the round's state repaints the whole board.
  ShowBoardToCompanion();
}

void CGameDlg::ShowBoardToCompanion() {
  if (companion_) companion_->StandOnBoard(BoardScreen(round_.state().gameState, screenWidth(), screenHeight()));
}

void CGameDlg::RunTipDialog(const char* tipText) {
  if (runTip) {
    runTip(tipText);
    return;
  }
  CTipDlg dialog(this);
  dialog.tipText = tipText;
  dialog.exec();
}

void CGameDlg::EndModalRun() { done(1); }

// RoundHost

int CGameDlg::RunRewardChoice() {
  if (runRewardChoice) return runRewardChoice();
  CompanionScreenScope covered(companion_.get(), CompanionScreen::Full(screenWidth(), screenHeight()));
  CRewardChoiceDlg dialog(this);
  return dialog.exec();
}

void CGameDlg::RunRewardWon() {
  if (runRewardWon) {
    runRewardWon();
    return;
  }
  CRewardWonDlg dialog(this);
  CompanionScreenScope onPage(companion_.get(), RewardWonScreen(screenWidth(), screenHeight()), &dialog);
  dialog.exec();
}

void CGameDlg::StartMusic(int track) { music().StartMusic(track); }
int CGameDlg::trackCount() const { return music_->trackCount(); }

// AnswerRecorder

void CGameDlg::RecordAnswer(const AnswerRecord& answer) {
  // Handed to the saver thread with the record that counts it (SaveProgress, at once after
  // this), since the flush to disk can take longer than a frame; a failed append is only a
  // line lost. A record that cannot be saved is not logged either.
  if (!destroyed_ && !playerFilePath.empty() && !progressInMemory_) pendingAnswer_ = answer;
}

}  // namespace qb
