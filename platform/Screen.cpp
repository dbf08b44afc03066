// Screen size from the primary screen, or the size tests fix; the full-screen request.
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

void RequestFullScreen(QWidget& window) {
  const QString platform = QGuiApplication::platformName();
  if (platform != QLatin1String("xcb") && platform != QLatin1String("wayland")) return;
  window.setWindowState(window.windowState() | Qt::WindowFullScreen);
}

}  // namespace qb
