// The windows another program draws inside the game's own: the companion's bee and balloon.
#pragma once
#include <cstdint>
#include <vector>

class QWidget;

namespace qb {

// The X11 window of `page` (made now if it has not been shown yet), for the companion to
// draw in; 0 off X11, where the companion keeps windows of its own.
uint32_t EmbeddingWindowId(QWidget& page);

// The windows other programs have put inside `window`, bottom of the stacking order first;
// none off X11 or while `window` has no native window.
std::vector<uint32_t> EmbeddedWindowIds(QWidget& window);

// Moves every window another program has put inside `from` into `to` (the screen's root
// window when null), at the same place on the screen, before this returns: done as `from`
// closes, since Qt then destroys its native window and X11 takes the child windows with it,
// while the companion may not yet have read that it is to leave. The game's own child
// windows stay.
void HandOverEmbeddedWindows(QWidget& from, QWidget* to);

}  // namespace qb
