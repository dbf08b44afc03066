// The window system chosen before Qt starts: XWayland on a Wayland session, the user's own choice kept.
#include <gtest/gtest.h>

#include "platform/WindowSystem.h"

namespace {

TEST(WindowSystem, AWaylandSessionWithXWaylandRunsOnX11) {
  struct Case {
    const char* qtPlatform;
    const char* waylandDisplay;
    const char* x11Display;
    const char* chosen;
  };
  const Case cases[] = {
      {"", "wayland-0", ":0", "xcb;wayland"},  // a Wayland desktop with XWayland
      {"", "wayland-0", "", ""},               // no XWayland: Qt's own choice
      {"", "", ":0", ""},                      // an X11 desktop
      {"", "", "", ""},
      {"wayland", "wayland-0", ":0", ""},      // the user's choice stays
      {"offscreen", "wayland-0", ":0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.qtPlatform) + "|" + c.waylandDisplay + "|" + c.x11Display);
    EXPECT_EQ(qb::PreferredPlatform(c.qtPlatform, c.waylandDisplay, c.x11Display),
              QByteArray(c.chosen));
  }
}

}  // namespace
