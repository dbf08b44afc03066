// The start screen's window: its tick timer, its repaints, its buttons and where they lead.
#include "ui/StartScreenDlg.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>

#include "platform/Drawing.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "ui/GameDlg.h"
#include "ui/ProgressDlg.h"
#include "ui/StartIntro.h"
#include "ui/TemplateControls.h"

namespace qb {
namespace {

inline constexpr int StartTemplate = 132;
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
}

CStartScreenDlg::~CStartScreenDlg() { StopTimer(); }

void CStartScreenDlg::OnInitDialog() {
  // At the screen's device pixel ratio: the intro's pictures and cards are drawn on it
  // at the screen's own pixels and shown one for one.
  canvas_ = MakeScaledImage(QSize(screenWidth(), screenHeight()).expandedTo(QSize(1, 1)),
                            devicePixelRatioF());
  canvas_.fill(palette().color(QPalette::Window));
  timerId_ = startTimer(tickMs_);
}

IntroScene CStartScreenDlg::Scene() {
  return IntroScene{screenWidth(), screenHeight(), game_.records().cards, game_.sounds(),
                    game_.linedTextPens(), firstRun_};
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
    close = StepIntro(p, Scene()).close;
  }
  QPainter window(this);
  const qreal scale = canvas_.devicePixelRatio();
  for (const QRect& r : event->region()) {
    const QRectF source(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
    window.drawImage(QRectF(r), canvas_, source);
  }
  // Closing from inside a paint would hide the window under its own painter.
  if (close) QTimer::singleShot(0, this, &CStartScreenDlg::OnOK);
}

void CStartScreenDlg::timerEvent(QTimerEvent* event) {
  if (event->timerId() == timerId_ && timerId_ != 0) {
    if (IntroStep == IntroButtonsDue) {
      ShowStartButtons();
      IntroStep = IntroDone;
    }
    IntroStepResult step;
    if (!canvas_.isNull()) {
      QPainter p(&canvas_);
      step = StepIntro(p, Scene());
    }
    if (!step.changed.isEmpty()) {
      selfDrawn_ += step.changed;
      update(step.changed);
    }
    if (step.close) OnOK();
  }
  QDialog::timerEvent(event);
}

void CStartScreenDlg::ShowStartButtons() {
  const int32_t w = screenWidth(), h = screenHeight();
  buttonFont_ = CreateGameFont(QStringLiteral("Times New Roman"), h / 20, 400);
  playGame_->setFont(buttonFont_);
  playGame_->setGeometry(ToQRect(PlayGameButtonRect(w, h)));
  playGame_->show();
  settings_->setFont(buttonFont_);
  settings_->setGeometry(ToQRect(SettingsButtonRect(w, h)));
  settings_->show();
}

void CStartScreenDlg::keyPressEvent(QKeyEvent* event) {
  // Enter starts the game at any moment, also while the buttons are still hidden.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    OnOK();
    return;
  }
  FullScreenPage::keyPressEvent(event);  // Escape closes the screen
}

void CStartScreenDlg::OnOK() {
  StopTimer();
  accept();
}

void CStartScreenDlg::OnSettings() {
  {
    CProgressDlg report(game_, this);
    report.exec();
  }
  StopTimer();
  accept();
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
