// The focus ring: follows the application's focus within its window and frames the focused button from outside its edge.
#include "platform/FocusRing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QRegion>

namespace qb {

FocusRing::FocusRing(QWidget& window) : QWidget(&window) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  // Nothing for a screen reader: the focus itself is what it reads.
  setAccessibleName(QString());
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
  Follow(QApplication::focusWidget());
}

void FocusRing::Follow(QWidget* focused) {
  if (target_) target_->removeEventFilter(this);
  target_ = nullptr;
  if (auto* button = qobject_cast<QAbstractButton*>(focused);
      button && button->window() == window() && button != parentWidget()) {
    target_ = button;
    target_->installEventFilter(this);
  }
  Place();
}

void FocusRing::Place() {
  if (!target_ || !target_->isVisible()) {
    hide();
    return;
  }
  const QRect button(target_->mapTo(parentWidget(), QPoint(0, 0)), target_->size());
  setGeometry(button.adjusted(-Thickness, -Thickness, Thickness, Thickness));
  // Only the band round the button is the ring's: the button shows through the middle.
  setMask(QRegion(rect()) - QRegion(rect().adjusted(Thickness, Thickness, -Thickness, -Thickness)));
  show();
  raise();
  update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        Place();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
  // Dark blue inside a white edge: plain on the light buttons and on the dealt cards alike.
  QPainter painter(this);
  painter.fillRect(rect(), QColor(255, 255, 255));
  painter.fillRect(rect().adjusted(1, 1, -1, -1), QColor(0, 60, 200));
}

}  // namespace qb
