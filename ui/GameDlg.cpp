// The game window: start-up in its fixed order, the round's view, the game timer, and the saving at shutdown.
#include "ui/GameDlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <cstring>

#include "companion/Companion.h"
#include "core/Random.h"
#include "core/SettingsStore.h"
#include "core/Statistics.h"
#include "core/WorkingDirectory.h"
#include "media/Media.h"
#include "platform/BitmapButton.h"
#include "platform/DialogKeys.h"
#include "platform/Drawing.h"
#include "platform/Fonts.h"
#include "platform/InputPause.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "ui/CommandButtons.h"
#include "ui/MainPainter.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/RewardWonDlg.h"
#include "ui/TipDlg.h"

namespace qb {

namespace {
constexpr int GameTimerMs = 100;
constexpr int QuitBitmap = 145;
constexpr int AppIcon = 128;
}  // namespace

CGameDlg::CGameDlg(QWidget* parent)
    : QDialog(parent),
      sounds_(MakeSoundEffects(settings)),
      music_(MakeMusicPlayer(settings, startDirectory)),
      round_(player, cards, tips, shared_, static_cast<RoundView&>(*this), *sounds_, *music_),
      picker_(std::make_unique<CardPicker>(player, cards, shared_, static_cast<RoundHost&>(*this))) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowIcon(LoadIcon(AppIcon));
  setFocusPolicy(Qt::NoFocus);
  round_.SetCardSource([this] { return picker_->PickCard(); });
  companionServicePath =
      (QCoreApplication::applicationDirPath() + QStringLiteral("/quillbee-companion")).toStdString();
  const QSize screen = ScreenSize();
  screenWidth = screen.width();
  screenHeight = screen.height();
  round_.SetScreenSize(screenWidth, screenHeight);
  brushLightGrey = QBrush(QColor(220, 220, 220));
  const LinedTextPens pens = MakeLinedTextPens();
  penBlue = pens.blue;
  penBlueDotted = pens.blueDotted;
  penGrey = pens.grey;
  gameTimer_.setInterval(GameTimerMs);
  gameTimer_.setTimerType(Qt::CoarseTimer);
  // Queued: Qt never fires a timer again while its own handler runs, and the round
  // dialogs open from inside a tick (the end of a celebration). Handled as a posted
  // call, the tick returns the timer at once, so it keeps ticking in those dialogs.
  connect(&gameTimer_, &QTimer::timeout, this, [this] { OnTimer(); }, Qt::QueuedConnection);
}

CGameDlg::~CGameDlg() {
  gameTimer_.stop();
  round_.SetCompanion(nullptr);
  companion_.reset();  // releases the character service before anything else goes
}

SoundEffects& CGameDlg::sounds() { return *sounds_; }
MusicPlayer& CGameDlg::music() { return *music_; }

void CGameDlg::SetPlayersForTesting(std::unique_ptr<SoundEffects> sounds,
                                    std::unique_ptr<MusicPlayer> music) {
  if (sounds) sounds_ = std::move(sounds);
  if (music) music_ = std::move(music);
  round_.SetPlayers(*sounds_, *music_);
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
  OnInitDialog();
  const int result = exec();
  OnDestroy();
  return result;
}

void CGameDlg::OnInitDialog() {
  // No system menu: a frameless window here has none to add the About item to.
  setWindowIcon(LoadIcon(AppIcon));

  const QSize screen = ScreenSize();
  screenWidth = screen.width();
  screenHeight = screen.height();
  PlaceFullScreen(*this, screen);
  round_.SetScreenSize(screenWidth, screenHeight);

  brushLightGrey = QBrush(QColor(220, 220, 220));
  sounds().CountSoundEffects();
  const LinedTextPens pens = MakeLinedTextPens();
  penBlue = pens.blue;
  penGrey = pens.grey;
  penBlueDotted = pens.blueDotted;
  CreateCommandButtons();
  gameTimer_.start();

  BuildCardTable(cards, tips);
  SetDefaults(settings);
  const bool firstRun = LoadSettings(SettingsStore::ForCurrentUser(), settings);
  startDirectory = WorkingDirectoryText();

  ResetPlayerRecord(player);
  playerFileName = "Player.plr";
  playerFilePath = startDirectory + "/" + playerFileName;
  ReadPlayerFile(playerFilePath, player, PlayerRecordSize);

  CompanionHooks hooks;
  hooks.pause = [this](int ms) { PauseGame(ms); };
  hooks.servicePath = companionServicePath;
  companion_ = MakeCompanion(std::move(hooks));
  round_.SetCompanion(companion_.get());

  SeedRandomFromClock();
  round_.companionCountdown = NextRandom() % 5 + 1;
  round_.companionShown = true;
  round_.companionNeedsScreen = true;

  const Statistics stats = ComputeStatistics(player, cards.cardCount);
  if (companion_) companion_->Greet(stats.totalAsked, stats.totalCorrect);

  RunStartScreen(firstRun);
  if (player.playerName[0] == '\0') std::strcpy(player.playerName, "player");
  if (firstRun) RunSettingsDialog();
  setWindowTitle(QStringLiteral("Quillbee"));
  round_.ShowNextCard();
  music().ExtractMusicTracks();
  music().StartMusic(0);
}

void CGameDlg::OnDestroy() {
  if (destroyed_ || playerFilePath.empty()) return;
  destroyed_ = true;
  music().DeleteMusicTracks();
  gameTimer_.stop();
  WritePlayerFile(playerFilePath, player, PlayerRecordSize, true);
  SaveSettings(SettingsStore::ForCurrentUser(), settings);
}

void CGameDlg::CreateCommandButtons() {
  if (buttons_[0]) return;
  const LinedTextPens pens = linedTextPens();
  for (int i = 0; i < CommandButtonCount; ++i) {
    const Rect r = CommandButtonRect(i, screenWidth, screenHeight);
    buttonRects_[i] = r;
    auto* button = new BitmapButton(CommandIdBase + i, this);
    button->setGeometry(ToQRect(r));
    QImage face(std::max(r.width(), 1), std::max(r.height(), 1), QImage::Format_RGB32);
    face.fill(Qt::black);
    if (i == ButtonQuit) {
      PaintQuitFace(face, LoadBitmap(QuitBitmap), pens);
    } else {
      PaintButtonFace(face, i == ButtonOk ? QStringLiteral("OK") : QString(), ToQColor(FaceGrey),
                      pens);
    }
    button->setFace(face);
    connect(button, &QPushButton::clicked, this,
            [this, id = CommandIdBase + i] { round_.OnCommandButton(id); });
    buttons_[i] = button;
  }
  buttons_[ButtonOk]->hide();

  answerBox_ = new QLineEdit(this);
  answerBox_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), answerBox_));
  const Rect box = AnswerBoxRect(screenWidth, screenHeight);
  answerBox_->setGeometry(ToQRect(box));
  answerBox_->setFont(CreateGameFont(QStringLiteral("Times New Roman"), AnswerFontHeight(box)));
  answerBox_->hide();
}

void CGameDlg::PauseGame(int ms) {
  const bool ticking = gameTimer_.isActive() || pauseDepth_ > 0;
  ++pauseDepth_;
  gameTimer_.stop();
  PauseWithoutInput(ms);
  --pauseDepth_;
  if (ticking && pauseDepth_ == 0 && !destroyed_) gameTimer_.start();
}

void CGameDlg::OnTimer() {
  // A tick posted just before a pause or the shutdown stopped the timer is stale.
  if (pauseDepth_ > 0 || !gameTimer_.isActive()) return;
  round_.OnTick(GameTimerId);
}

void CGameDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const BoardState state{player,        settings,       cards,
                         shared_.gameState, shared_.isReview, round_.currentCard,
                         round_.pulseOn, screenWidth,    screenHeight,
                         brushLightGrey, linedTextPens()};
  PaintMain(painter, state);
}

void CGameDlg::closeEvent(QCloseEvent* event) { event->ignore(); }

void CGameDlg::reject() {}

void CGameDlg::keyPressEvent(QKeyEvent* event) {
  // Answers come only through the buttons: Enter in the answer box submits nothing.
  if (IsDialogEndingKey(*event)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// RoundView

void CGameDlg::ShowCommandButton(int index, bool show) {
  if (QPushButton* b = commandButton(index)) b->setVisible(show);
}

void CGameDlg::ShowAnswerBox(bool show) {
  if (answerBox_) answerBox_->setVisible(show);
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

void CGameDlg::DrawButtonFace(int index, const char* text, FaceColour colour) {
  BitmapButton* b = index >= 0 && index < CommandButtonCount ? buttons_[index] : nullptr;
  if (!b) return;
  PaintButtonFace(b->faceForPainting(), QString::fromLatin1(text ? text : ""), ToQColor(colour),
                  linedTextPens());
  b->update();
}

void CGameDlg::RepaintRect(Rect rect, bool) { update(ToQRect(rect)); }
void CGameDlg::RepaintAll(bool) { update(); }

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
  CRewardChoiceDlg dialog(this);
  return dialog.exec();
}

void CGameDlg::RunRewardWon() {
  if (runRewardWon) {
    runRewardWon();
    return;
  }
  CRewardWonDlg dialog(this);
  dialog.exec();
}

void CGameDlg::StartMusic(int track) { music().StartMusic(track); }
int CGameDlg::trackCount() const { return music_->trackCount(); }

}  // namespace qb
