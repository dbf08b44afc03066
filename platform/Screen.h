// The size of the screen the game covers, and asking for the full-screen state.
#pragma once
#include <QSize>

class QWidget;

namespace qb {

// The primary screen's size in device-independent pixels (or the test override).
QSize ScreenSize();

// Tests fix the screen size without a screen of that size; an empty size clears it.
void SetScreenSizeForTesting(QSize size);

// Asks the window manager or compositor to show a top-level window full screen: a window
// that merely covers the screen stays below the desktop's panels, and a compositor may put
// it anywhere. The caller sets the geometry too, for an X server without a window manager.
// Only window systems that arrange windows are asked; Qt's offscreen platform would resize
// the window to its own screen instead.
void RequestFullScreen(QWidget& window);

}  // namespace qb
