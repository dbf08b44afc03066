// The window-system choice made before the application object exists.
#include "platform/WindowSystem.h"

#include <QByteArrayList>
#include <QtGlobal>
#include <cstdio>

namespace qb {

namespace {
// "wayland", "wayland-egl", "wayland;xcb": Qt tries the first entry of the list first.
bool AsksForWayland(const QByteArray& qtPlatform) {
  // Splitting yields at least one entry even without a semicolon, so constFirst has something to
  // return. "xcb;wayland" gives "xcb" and does not count as asking for Wayland.
  return qtPlatform.split(';').constFirst().trimmed().startsWith("wayland");
}
}  // namespace

PlatformChoice PreferredPlatform(const QByteArray& qtPlatform, const QByteArray& waylandDisplay,
                                 const QByteArray& x11Display) {
  // Unset and empty variables look alike here. Unless both displays are named, the platform stays
  // empty and Qt makes its own choice.
  if (qtPlatform.isEmpty())
    return {waylandDisplay.isEmpty() || x11Display.isEmpty() ? QByteArray() : QByteArrayLiteral("xcb;wayland"), {}};
  if (!AsksForWayland(qtPlatform)) return {};
  // The whole list is replaced, so "wayland;xcb" becomes plain "xcb", with no Wayland entry left
  // to fall back on.
  if (!x11Display.isEmpty())
    return {QByteArrayLiteral("xcb"),
            QStringLiteral("quillbee: QT_QPA_PLATFORM=%1 is not used: the bee can be shown only inside the "
                           "game's window, which Wayland does not allow another program; running "
                           "through XWayland (DISPLAY=%2) instead.\n")
                .arg(QString::fromLocal8Bit(qtPlatform), QString::fromLocal8Bit(x11Display))};
  return {{},
          QStringLiteral("quillbee: running as a Wayland client (QT_QPA_PLATFORM=%1) because there is no "
                         "XWayland (DISPLAY is not set): the bee cannot be shown.\n")
              .arg(QString::fromLocal8Bit(qtPlatform))};
}

void ChooseWindowSystem() {
  const PlatformChoice choice = PreferredPlatform(
      qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
  // An empty choice must not be written, or it would wipe out a platform the user named, such as
  // "offscreen".
  if (!choice.platform.isEmpty()) qputenv("QT_QPA_PLATFORM", choice.platform);
  if (!choice.notice.isEmpty()) std::fputs(choice.notice.toLocal8Bit().constData(), stderr);
}

}  // namespace qb
