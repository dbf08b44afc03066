// Screen size from the primary screen, and frameless placement at the origin.
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qb {

namespace {
QSize& ScreenOverride() {
  static QSize size;
  return size;
}
}  // namespace

QSize ScreenSize() {
  if (!ScreenOverride().isEmpty()) return ScreenOverride();
  if (QScreen* screen = QGuiApplication::primaryScreen()) return screen->geometry().size();
  return {640, 480};  // no screen at all: the smallest size the layout was drawn for
}

void SetScreenSizeForTesting(QSize size) { ScreenOverride() = size; }

void PlaceFullScreen(QWidget& window, QSize size) {
  window.setWindowFlags(window.windowFlags() | Qt::FramelessWindowHint | Qt::Window);
  window.setGeometry(0, 0, size.width(), size.height());
}

}  // namespace qb
