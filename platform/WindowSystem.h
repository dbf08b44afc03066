// Which window system the game and its companion run on, chosen before Qt starts.
#pragma once
#include <QByteArray>

namespace qb {

// The Qt platform to ask for, given QT_QPA_PLATFORM, WAYLAND_DISPLAY and DISPLAY; empty
// leaves the choice to Qt. On a Wayland session with XWayland it is "xcb;wayland": there a
// window may place itself and stay in front of another, which the companion's bee needs (it
// flies to the places the game names, over the game's full-screen window), and a compositor
// allows a Wayland client neither. Should XWayland be gone, xcb fails to connect and Qt goes
// on to Wayland. A platform the user named is kept.
QByteArray PreferredPlatform(const QByteArray& qtPlatform, const QByteArray& waylandDisplay,
                             const QByteArray& x11Display);

// Sets QT_QPA_PLATFORM from PreferredPlatform. The companion service inherits the
// environment, so both processes share one window system.
void ChooseWindowSystem();

}  // namespace qb
