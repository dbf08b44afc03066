// Picture-faced push buttons: the face drawn as it is, pressed state shown by a dark frame, keyboard focus by a bright one.
#include "platform/BitmapButton.h"

#include <QFocusEvent>
#include <QPainter>
#include <algorithm>

#include "platform/Pictures.h"

namespace qb {

BitmapButton::BitmapButton(int commandId, QWidget* parent)
    : QPushButton(parent), commandId_(commandId) {
  setFlat(true);
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
}

void BitmapButton::setFace(const QImage& face) {
  face_ = face;
  update();
}

QSize BitmapButton::sizeHint() const {
  return face_.isNull() ? QSize(16, 16) : LogicalSize(face_);
}

void BitmapButton::setFocusFrameAlways(bool always) {
  focusFrameAlways_ = always;
  update();
}

bool BitmapButton::showsFocusFrame() const {
  return hasFocus() && (focusFrameAlways_ || keyboardFocus_);
}

void BitmapButton::focusInEvent(QFocusEvent* event) {
  switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
      // Qt marks the window only for a real Tab or arrow key; a dialog that shows sends
      // its focus widget the same reason without one.
      keyboardFocus_ = window()->testAttribute(Qt::WA_KeyboardFocusChange);
      break;
    case Qt::ShortcutFocusReason:
      keyboardFocus_ = true;
      break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      break;  // the focus comes back as it was: after a dialog, the frame with it
    default:
      keyboardFocus_ = false;  // a click, or the program putting it there
      break;
  }
  QPushButton::focusInEvent(event);
}

void BitmapButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QSize face = LogicalSize(face_);
  if (face != size()) {
    const QColor light(255, 255, 255), shadow(128, 128, 128), dark(0, 0, 0);
    painter.fillRect(rect(), QColor(192, 192, 192));
    painter.fillRect(QRect(0, 0, width(), 1), light);
    painter.fillRect(QRect(0, 0, 1, height()), light);
    painter.fillRect(QRect(0, height() - 1, width(), 1), dark);
    painter.fillRect(QRect(width() - 1, 0, 1, height()), dark);
    painter.fillRect(QRect(1, height() - 2, width() - 2, 1), shadow);
    painter.fillRect(QRect(width() - 2, 1, 1, height() - 2), shadow);
  }
  if (!face_.isNull()) {
    const int shift = isDown() && face != size() ? 1 : 0;
    painter.drawImage((width() - face.width()) / 2 + shift, (height() - face.height()) / 2 + shift,
                      face_);
  }
  if (isDown()) {
    // A child must see that the press landed; the face itself stays as painted.
    const QColor dark(64, 64, 64);
    painter.fillRect(QRect(0, 0, width(), 2), dark);
    painter.fillRect(QRect(0, 0, 2, height()), dark);
  }
  if (showsFocusFrame()) {
    // Orange with a black line inside, so it stands out on every face colour.
    const int band = std::max(3, std::min(width(), height()) / 24);
    const QRect inner = rect().adjusted(band, band, -band, -band);
    const QColor orange(255, 128, 0);
    painter.fillRect(QRect(0, 0, width(), band), orange);
    painter.fillRect(QRect(0, height() - band, width(), band), orange);
    painter.fillRect(QRect(0, 0, band, height()), orange);
    painter.fillRect(QRect(width() - band, 0, band, height()), orange);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(inner.adjusted(0, 0, -1, -1));
  }
}

}  // namespace qb
