// The shaped top-level window the bee and its balloon are shown in.
#include "companion/service/ShapedWindow.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QRegion>

namespace qb::service {

namespace {
// XWayland hands the compositor the whole window, not its shape, so there the part outside
// the shape shows as a rectangle. The compositor blends a window's alpha instead, so there
// the window is see-through where the picture is.
bool ShapeIgnored() {
  return QGuiApplication::platformName() == QLatin1String("xcb") &&
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
}  // namespace

ShapedWindow::ShapedWindow()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                           Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  if (ShapeIgnored()) {
    setAttribute(Qt::WA_TranslucentBackground);
    return;
  }
  // The soft edges of the picture blend into the outline colour rather than a grey.
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(45, 30, 15));
  setPalette(palette);
  setAutoFillBackground(true);
}

void ShapedWindow::ShowPicture(const QImage& picture, QPoint at) {
  const QBitmap shape = QBitmap::fromImage(
      picture.createAlphaMask(Qt::MonoOnly | Qt::ThresholdDither | Qt::ThresholdAlphaDither));
  const QRegion region(shape);
  // An empty shape would mean "no shape" to the window system: hide instead.
  if (picture.isNull() || region.isEmpty()) {
    Withdraw();
    return;
  }
  picture_ = picture;
  if (geometry() != QRect(at, picture.size())) setGeometry(QRect(at, picture.size()));
  setMask(region);
  if (!isVisible()) show();
  update();
}

void ShapedWindow::Withdraw() {
  if (isVisible()) hide();
  picture_ = QImage();
}

void ShapedWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

}  // namespace qb::service
