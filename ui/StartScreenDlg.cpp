// The start screen's window: its tick timer, its repaints, its buttons and where they lead.
#include "ui/StartScreenDlg.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>

#include "platform/Drawing.h"
#include "platform/FocusRing.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "resources/ResourceNames.h"
#include "ui/CompanionScreens.h"
#include "ui/GameDlg.h"
#include "ui/ProgressDlg.h"
#include "ui/StartIntro.h"
#include "ui/TemplateControls.h"
#include "ui/TextRoom.h"

namespace qb {
namespace {

inline constexpr int IdPlayGame = 1;
inline constexpr int IdSettings = 1013;

}  // namespace

CStartScreenDlg::CStartScreenDlg(CGameDlg& game)
    : FullScreenPage(&game, PageStyle{.templateId = StartTemplate}), game_(game) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // every paint covers its area from the canvas
  const TemplateControls& controls = templateControls();
  playGame_ = controls.getOrMake<QPushButton>(IdPlayGame, this);
  settings_ = controls.getOrMake<QPushButton>(IdSettings, this);
  playGame_->hide();
  settings_->hide();
  connect(playGame_, &QPushButton::clicked, this, &CStartScreenDlg::OnOK);
  connect(settings_, &QPushButton::clicked, this, &CStartScreenDlg::OnSettings);
  // Its template has no title: a screen reader says this as the screen opens.
  setAccessibleName(tr("Quillbee start screen"));
  new FocusRing(*this);
}

CStartScreenDlg::~CStartScreenDlg() { StopTimer(); }

void CStartScreenDlg::OnInitDialog() {
  // At the screen's device pixel ratio: the intro's pictures and cards are drawn on it
  // at the screen's own pixels and shown one for one.
  canvas_ = MakeScaledImage(QSize(screenWidth(), screenHeight()).expandedTo(QSize(1, 1)),
                            devicePixelRatioF());
  canvas_.fill(palette().color(QPalette::Window));
  if (introPlayed_) {
    // Drawn by the first paint, as every repair of the screen's picture is.
    ShowStartButtons();
    return;
  }
  timerId_ = startTimer(tickMs_);
}

IntroScene CStartScreenDlg::Scene() {
  // A family's first run waits for a name too: the screen never closes by itself then.
  return IntroScene{screenWidth(), screenHeight(), game_.records().cards, game_.sounds(),
                    game_.linedTextPens(), game_.random(), firstRun_ && !asksWhoIsPlaying()};
}

void CStartScreenDlg::paintEvent(QPaintEvent* event) {
  // A repaint that the window system asks for clears its area and runs one more
  // step there: what was drawn under it is gone. The areas the timer drew itself
  // are only shown.
  const QRegion damage = event->region() - selfDrawn_;
  selfDrawn_ = QRegion();
  bool close = false;
  if (!damage.isEmpty() && !canvas_.isNull()) {
    QPainter p(&canvas_);
    p.setClipRegion(damage);
    const QColor background = palette().color(QPalette::Window);
    for (const QRect& r : damage) p.fillRect(r, background);
    if (introPlayed_) {
      DrawIntroEnd(p, Scene());
    } else {
      close = StepIntro(p, Scene(), game_.intro()).close;
    }
  }
  QPainter window(this);
  const qreal scale = canvas_.devicePixelRatio();
  for (const QRect& r : event->region()) {
    const QRectF source(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
    window.drawImage(QRectF(r), canvas_, source);
  }
  // Closing from inside a paint would hide the window under its own painter.
  if (close) QTimer::singleShot(0, this, &CStartScreenDlg::OnOK);
  if (!framed_) {
    framed_ = true;
    if (afterFirstFrame) QTimer::singleShot(0, this, [this] { afterFirstFrame(); });
  }
}

void CStartScreenDlg::timerEvent(QTimerEvent* event) {
  if (event->timerId() == timerId_ && timerId_ != 0) {
    if (game_.intro().step == IntroButtonsDue) {
      ShowStartButtons();
      game_.intro().step = IntroDone;
    }
    IntroStepResult step;
    if (!canvas_.isNull()) {
      QPainter p(&canvas_);
      step = StepIntro(p, Scene(), game_.intro());
    }
    if (!step.changed.isEmpty()) {
      selfDrawn_ += step.changed;
      update(step.changed);
    }
    if (step.close) OnOK();
  }
  QDialog::timerEvent(event);
}

void CStartScreenDlg::setPlayers(const QStringList& names, std::function<bool(int)> choose) {
  qDeleteAll(playerButtons_);
  playerButtons_.clear();
  names_ = names;
  choose_ = std::move(choose);
  if (names_.isEmpty()) return;
  if (!whoIsPlaying_) {
    whoIsPlaying_ = new QLabel(tr("Who is playing?"), this);
    whoIsPlaying_->setAlignment(Qt::AlignCenter);
    whoIsPlaying_->setAutoFillBackground(true);  // legible over the dealt cards
    whoIsPlaying_->hide();
  }
  for (int i = 0; i < names_.size(); ++i) {
    auto* button = new QPushButton(names_[i], this);
    button->setAccessibleName(names_[i]);
    button->setAutoDefault(false);
    button->hide();
    connect(button, &QPushButton::clicked, this, [this, i] { OnPlayer(i); });
    playerButtons_.append(button);
  }
  // Tab goes down the names, then to "Settings".
  for (int i = 1; i < playerButtons_.size(); ++i) setTabOrder(playerButtons_[i - 1], playerButtons_[i]);
  setTabOrder(playerButtons_.last(), settings_);
}

void CStartScreenDlg::ShowStartButtons() {
  if (buttonsShown_) return;
  buttonsShown_ = true;
  const int32_t w = screenWidth(), h = screenHeight();
  buttonFont_ = CreateGameFont(QStringLiteral("Times New Roman"), h / 20, 400);
  settings_->setFont(buttonFont_);
  settings_->setGeometry(ToQRect(SettingsButtonRect(w, h)));
  FitControlText(*settings_);
  settings_->show();
  if (!asksWhoIsPlaying()) {
    playGame_->setFont(buttonFont_);
    playGame_->setGeometry(ToQRect(PlayGameButtonRect(w, h)));
    FitControlText(*playGame_);
    playGame_->show();
    playGame_->setFocus(Qt::OtherFocusReason);  // Enter or Space plays, as the ring shows
    return;
  }
  const int count = static_cast<int>(playerButtons_.size());
  whoIsPlaying_->setFont(CreateGameFont(QStringLiteral("Times New Roman"), h / 20, 700));
  whoIsPlaying_->setGeometry(ToQRect(WhoIsPlayingRect(w, h, count)));
  FitControlText(*whoIsPlaying_);
  whoIsPlaying_->show();
  // The names keep the font of "Play Game" until so many must fit that it would not.
  const int height = PlayerButtonRect(w, h, 0, count).height();
  const QFont nameFont = height * 2 / 5 < h / 20
                             ? CreateGameFont(QStringLiteral("Times New Roman"),
                                              std::max(height * 2 / 5, 8), 400)
                             : buttonFont_;
  for (int i = 0; i < count; ++i) {
    playerButtons_[i]->setFont(nameFont);
    playerButtons_[i]->setGeometry(ToQRect(PlayerButtonRect(w, h, i, count)));
    playerButtons_[i]->show();
  }
  playerButtons_.first()->setFocus(Qt::OtherFocusReason);
}

void CStartScreenDlg::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (asksWhoIsPlaying()) {
    // Enter presses the name (or "Settings") that has the focus; during the intro it
    // brings the names at once. The arrows go from name to name.
    if (enter) {
      auto* focused = qobject_cast<QPushButton*>(focusWidget());
      if (!buttonsShown_) ShowStartButtons();
      else if (focused && focused->isVisible() &&
               (focused == settings_ || playerButtons_.contains(focused)))
        focused->click();
      else
        playerButtons_.first()->setFocus(Qt::OtherFocusReason);
      return;
    }
    if (buttonsShown_ && (key == Qt::Key_Up || key == Qt::Key_Left)) {
      MovePlayerFocus(-1);
      return;
    }
    if (buttonsShown_ && (key == Qt::Key_Down || key == Qt::Key_Right)) {
      MovePlayerFocus(1);
      return;
    }
  } else if (enter) {
    // Enter starts the game at any moment, also while the buttons are still hidden.
    OnOK();
    return;
  }
  FullScreenPage::keyPressEvent(event);  // Escape closes the screen, unless a child is still to be chosen
}

void CStartScreenDlg::MovePlayerFocus(int step) {
  const int count = static_cast<int>(playerButtons_.size());
  const int at = static_cast<int>(playerButtons_.indexOf(qobject_cast<QPushButton*>(focusWidget())));
  const int next = at < 0 ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
  playerButtons_[next]->setFocus(Qt::TabFocusReason);
}

void CStartScreenDlg::OnOK() {
  if (asksWhoIsPlaying() && chosen_ < 0) return;  // a name is the way in
  StopTimer();
  accept();
}

void CStartScreenDlg::OnPlayer(int index) {
  if (chosen_ >= 0 || index < 0 || index >= names_.size()) return;
  StopTimer();
  if (!choose_ || !choose_(index)) {
    done(QDialog::Rejected);  // that child cannot play now; the game says why
    return;
  }
  chosen_ = index;
  if (reportWanted_) RunReport();
  accept();
}

void CStartScreenDlg::OnSettings() {
  if (asksWhoIsPlaying() && chosen_ < 0) {
    // The report shows one child's progress: the next name chosen opens theirs.
    reportWanted_ = true;
    whoIsPlaying_->setText(tr("Whose progress?"));
    FitControlText(*whoIsPlaying_);
    playerButtons_.first()->setFocus(Qt::OtherFocusReason);
    return;
  }
  RunReport();
  StopTimer();
  accept();
}

void CStartScreenDlg::RunReport() {
  CompanionScreenScope covered(game_.companion(), CompanionScreen::Full(screenWidth(), screenHeight()));
  CProgressDlg report(game_, this);
  report.exec();
}

bool CStartScreenDlg::OnQuitRequest() {
  // The start screen's Quit: whoever was to play, nobody does.
  quitRequested_ = true;
  done(QDialog::Rejected);
  return true;
}

void CStartScreenDlg::reject() {
  if (asksWhoIsPlaying() && chosen_ < 0) return;
  FullScreenPage::reject();
}

void CStartScreenDlg::StopTimer() {
  if (timerId_ != 0) killTimer(timerId_);
  timerId_ = 0;
}

void CStartScreenDlg::done(int result) {
  StopTimer();
  QDialog::done(result);
}

}  // namespace qb
