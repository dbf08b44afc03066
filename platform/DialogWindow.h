// How the program's dialogs sit on the desktop: centred on the screen, never left minimised, and the keyboard back under them when they close.
#pragma once
#include <QMargins>
#include <QPoint>
#include <QSize>

class QWidget;

namespace qb {

// Where a dialog's client area goes so that the whole dialog, the window manager's
// frame included, is centred on a screen of `screen`. What is left over on each axis
// is halved and rounded down, so an odd pixel lies right of and below the dialog; a
// dialog larger than the screen starts at its top-left corner.
QPoint CentredClientPosition(QSize screen, QSize client, QMargins frame = {});

// Places `dialog` at the centre of the screen each time it shows. A window manager's
// frame is known only once the dialog is on the screen; if it differs from the frame
// the dialog was placed for, the dialog is placed once more for the real one. Frames
// seen are remembered, so later dialogs open in their place at once. A dialog that turns
// out to have no frame at all (no window manager) draws a dark outline of its own.
void CentreOnScreen(QWidget& dialog);

// Shows `window` again at once whenever a window manager minimises it. For the modal
// windows: some window managers offer to minimise any window, whatever buttons it asks
// for, and the windows under a modal one wait for it, so with it out of sight they
// would only look frozen.
void KeepFromMinimising(QWidget& window);

// Without a window manager, or with one that leaves it, a modal window that closes leaves
// no window active, and the keys pressed next reach no window at all. Once this has run,
// the window a modal window was over (or the modal window still open) is activated when it
// closes, unless some window already is. The first call installs it; later calls do nothing.
void HandBackTheKeyboardAfterModalWindows();

}  // namespace qb
