// A pause of fixed length that keeps the window painting and answering the desktop but takes no input.
#pragma once

namespace qb {

// Runs a local event loop for `ms` milliseconds. Paint, timer and window-system events
// are handled as usual; every key, mouse, wheel and touch event of the application is
// dropped meanwhile. Timers of the caller keep running: stop them first if they must not.
void PauseWithoutInput(int ms);

}  // namespace qb
