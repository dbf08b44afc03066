// The desktop the desktop tests run on: a private X display with a window manager (none with QB_TEST_NO_WINDOW_MANAGER=1; and, when asked, an accessibility bus), or why there is none.
#pragma once

namespace qbtest {

// Null while the private display and its window manager run (the program then runs on
// them, through Qt's X11 platform); otherwise why they could not be had, for GTEST_SKIP.
const char* DesktopMissing();

// For a program run with QB_TEST_ACCESSIBILITY_BUS=1: null while a private session bus and
// the accessibility bus on it run, so Qt's bridge to screen readers is on as it is for a
// user running one; otherwise why not. Without the variable, always why not.
const char* AccessibilityBusMissing();

}  // namespace qbtest
