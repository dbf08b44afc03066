// The window-system choice made before the application object exists.
#include "platform/WindowSystem.h"

#include <QtGlobal>

namespace qb {

QByteArray PreferredPlatform(const QByteArray& qtPlatform, const QByteArray& waylandDisplay,
                             const QByteArray& x11Display) {
  // An unset variable and one set to nothing both arrive empty from qgetenv, so a blank DISPLAY
  // also leaves the choice to Qt.
  if (!qtPlatform.isEmpty() || waylandDisplay.isEmpty() || x11Display.isEmpty()) return {};
  return QByteArrayLiteral("xcb;wayland");
}

void ChooseWindowSystem() {
  const QByteArray platform = PreferredPlatform(
      qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
  // A second call, or one in a child process, changes nothing: the value set here then counts as
  // already named.
  if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}

}  // namespace qb
