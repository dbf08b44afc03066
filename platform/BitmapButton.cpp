// Picture-faced push buttons: the face drawn as it is, pressed state shown by a dark frame.
#include "platform/BitmapButton.h"

#include <QPainter>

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

void BitmapButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (!face_.isNull()) painter.drawImage(0, 0, face_);
  if (isDown()) {
    // A child must see that the press landed; the face itself stays as painted.
    const QColor dark(64, 64, 64);
    painter.fillRect(QRect(0, 0, width(), 2), dark);
    painter.fillRect(QRect(0, 0, 2, height()), dark);
  }
}

}  // namespace qb
