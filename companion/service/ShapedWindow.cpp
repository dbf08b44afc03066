// The shaped window the bee and its balloon are shown in.
#include "companion/service/ShapedWindow.h"

#include <QBitmap>
#include <QPainter>
#include <QRegion>
#include <QWindow>

namespace qb::service {

ShapedWindow::ShapedWindow()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                           Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  // The soft edges of the picture blend into the outline colour rather than a grey. The
  // window is opaque and shaped, not see-through by its alpha: inside the game's window an
  // X server draws a child window's alpha as black.
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(45, 30, 15));
  setPalette(palette);
  setAutoFillBackground(true);
}

QRegion ShapeOf(const QImage& picture) {
  if (picture.isNull()) return QRegion();
  return QRegion(QBitmap::fromImage(
      picture.createAlphaMask(Qt::MonoOnly | Qt::ThresholdDither | Qt::ThresholdAlphaDither)));
}

void ShapedWindow::ShowPicture(const QImage& picture, const QRegion& shape, QPoint at) {
  // An empty shape would mean "no shape" to the window system: hide instead.
  if (picture.isNull() || shape.isEmpty()) {
    Withdraw();
    return;
  }
  const QRect place(at, picture.size());
  if (place != placed_) {
    setGeometry(place);
    placed_ = place;
  }
  if (!windowHandle() || windowHandle()->mask() != shape) CutTo(shape);
  // The same picture again (a kept one shares its pixels) needs no repainting.
  const bool same = picture.cacheKey() == picture_.cacheKey();
  picture_ = picture;
  if (!isVisible()) {
    show();
  } else if (!same) {
    // Painted at once rather than through a posted event: the frame is due now, and the
    // event would cost the event loop another turn.
    repaint();
  }
}

void ShapedWindow::CutTo(const QRegion& shape) {
  // The window is cut, not the widget: a widget's mask clips its painting too, which Qt
  // then does span by span and hands out to its thread pool at every frame. Outside the
  // shape nothing painted shows, so the picture may as well be painted whole.
  if (!windowHandle()) create();
  windowHandle()->setMask(shape);
  ++shapesSet_;
}

void ShapedWindow::Withdraw() {
  if (isVisible()) hide();
  picture_ = QImage();
}

void ShapedWindow::EmbedIn(QWindow& parent) {
  winId();  // the native window, made now if it has not been shown yet
  QWindow* window = windowHandle();
  if (!window || window->parent() == &parent) return;
  window->setParent(&parent);
  if (placed_.isValid()) setGeometry(placed_);
}

void ShapedWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

}  // namespace qb::service
