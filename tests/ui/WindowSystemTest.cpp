// The window system chosen before Qt starts: XWayland on a Wayland session, and for Wayland
// asked for by name, since the bee can be shown only inside the game's X11 window.
#include <gtest/gtest.h>

#include "platform/WindowSystem.h"

namespace {

TEST(WindowSystem, AWaylandSessionWithXWaylandRunsOnX11) {
  struct Case {
    const char* qtPlatform;
    const char* waylandDisplay;
    const char* x11Display;
    const char* chosen;
    const char* notice;  // a part of what is said, or "" for nothing said
  };
  const Case cases[] = {
      {"", "wayland-0", ":0", "xcb;wayland", ""},  // a Wayland desktop with XWayland
      {"", "wayland-0", "", "", ""},               // no XWayland: Qt's own choice
      {"", "", ":0", "", ""},                      // an X11 desktop
      {"", "", "", "", ""},
      // Wayland by name: refused for XWayland while there is one, said either way.
      {"wayland", "wayland-0", ":0", "xcb", "running through XWayland (DISPLAY=:0) instead"},
      {"wayland-egl", "wayland-0", ":1", "xcb", "QT_QPA_PLATFORM=wayland-egl is not used"},
      {"wayland;xcb", "wayland-0", ":0", "xcb", "running through XWayland"},
      {"wayland", "wayland-0", "", "", "there is no XWayland (DISPLAY is not set): the bee cannot be shown"},
      // Any other choice of the user's stays, unsaid.
      {"xcb;wayland", "wayland-0", ":0", "", ""},
      {"xcb", "wayland-0", ":0", "", ""},
      {"offscreen", "wayland-0", ":0", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.qtPlatform) + "|" + c.waylandDisplay + "|" + c.x11Display);
    const qb::PlatformChoice choice = qb::PreferredPlatform(c.qtPlatform, c.waylandDisplay, c.x11Display);
    EXPECT_EQ(choice.platform, QByteArray(c.chosen));
    if (*c.notice)
      EXPECT_TRUE(choice.notice.contains(QString::fromUtf8(c.notice))) << choice.notice.toStdString();
    else
      EXPECT_TRUE(choice.notice.isEmpty()) << choice.notice.toStdString();
  }
}

}  // namespace
