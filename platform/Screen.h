// The screen the game covers, and full-screen placement of a top-level window.
#pragma once
#include <QSize>

class QWidget;

namespace qb {

// The primary screen's size in device-independent pixels (or the test override).
QSize ScreenSize();

// Tests fix the screen size without a screen of that size; an empty size clears it.
void SetScreenSizeForTesting(QSize size);

// A frameless top-level window at (0, 0) with exactly `size`. The geometry is set
// explicitly: without a window manager a bare full-screen request is not honoured.
void PlaceFullScreen(QWidget& window, QSize size);

}  // namespace qb
