// The size of the screen the game covers.
#pragma once
#include <QSize>

namespace qb {

// The primary screen's size in device-independent pixels (or the test override).
QSize ScreenSize();

// Tests fix the screen size without a screen of that size; an empty size clears it.
void SetScreenSizeForTesting(QSize size);

}  // namespace qb
