// The desktop the desktop tests run on: a private X display with a window manager, or why there is none.
#pragma once

namespace qbtest {

// Null while the private display and its window manager run (the program then runs on
// them, through Qt's X11 platform); otherwise why they could not be had, for GTEST_SKIP.
const char* DesktopMissing();

}  // namespace qbtest
