// Picture-faced push buttons: the face drawn as it is, pressed state shown by a dark frame.
#include "platform/BitmapButton.h"

#include <QPainter>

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
}

}  // namespace qb
