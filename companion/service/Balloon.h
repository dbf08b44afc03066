// The speech balloon: where it goes beside the bee, and how it is drawn.
#pragma once
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace qb::service {

struct BalloonLayout {
  QRect window;     // on the screen
  QRectF bubble;    // inside the window
  QPointF tailTip;  // inside the window, pointing at the bee
  QRectF textArea;  // inside the window
  bool fits = false;  // wholly inside the room it was laid out in, and off the bee's face
};

// The balloon's font: a child-friendly face at about 20 pixels, or at `pixelSize`.
QFont BalloonFont(int pixelSize = 20);

// The smallest size the balloon's text is set in to fit a small room.
inline constexpr int SmallestBalloonPixels = 14;

// Places a balloon for `text` above the bee's frame, or below it when there is no room,
// kept wholly inside `room` (the screen, or the part of it the game leaves the balloon)
// as far as it fits (`fits` says whether it did); the text is wrapped narrower where the
// room is narrow.
BalloonLayout LayOutBalloon(const QString& text, const QFont& font, const QRect& beeFrame,
                            const QRect& room);

// The balloon as a picture with a transparent surround (its window's pixels and shape).
QImage RenderBalloon(const QString& text, const QFont& font, const BalloonLayout& layout);

}  // namespace qb::service
