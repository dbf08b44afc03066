// Which window system the game and its companion run on, chosen before Qt starts.
#pragma once
#include <QByteArray>
#include <QString>

namespace qb {

struct PlatformChoice {
  QByteArray platform;  // what QT_QPA_PLATFORM is set to; empty leaves it as it is
  QString notice;       // said on standard error before the game starts, when not empty
};

// The Qt platform to ask for, given QT_QPA_PLATFORM, WAYLAND_DISPLAY and DISPLAY. The bee is
// drawn by the companion, another program, inside the game's window: X11 lets a program put
// its windows inside another's, and no Wayland compositor lets a client put its surfaces in
// another client's (a full-screen surface covers every other client's window). So:
// - on a Wayland session with XWayland it is "xcb;wayland", and should XWayland be gone,
//   xcb fails to connect and Qt goes on to Wayland;
// - Wayland asked for by name is refused with a notice while XWayland is there ("xcb");
//   without it, the game runs on Wayland with a notice that the bee cannot be seen;
// - any other platform the user named is kept.
PlatformChoice PreferredPlatform(const QByteArray& qtPlatform, const QByteArray& waylandDisplay,
                                 const QByteArray& x11Display);

// Sets QT_QPA_PLATFORM from PreferredPlatform and says its notice. The companion service
// inherits the environment, so both processes share one window system.
void ChooseWindowSystem();

}  // namespace qb
