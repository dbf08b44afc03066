// Pictures drawn sharp at any size and on any screen: rendered at the device pixels they cover, never stretched.
#pragma once
#include <QImage>
#include <QPainter>
#include <QSize>

#include "core/Grid.h"

namespace qb {

// Device pixels per pixel where the painter draws: its surface's device pixel ratio
// (2 with QT_SCALE_FACTOR=2) times any scaling of the painter itself.
qreal DeviceScale(const QPainter& painter);

// The device pixels a logical size covers at that scale.
QSize DevicePixels(QSize logical, qreal scale);

// An image to keep and draw a `logical` area from, for a surface of `scale` device
// pixels per pixel: that many more pixels, painted on in logical coordinates. At
// scale 1 a plain image of the logical size.
QImage MakeScaledImage(QSize logical, qreal scale, QImage::Format format = QImage::Format_RGB32);

// The logical size such an image covers (its pixel size at scale 1).
QSize LogicalSize(const QImage& image);

// Bitmap `id` rendered at the device pixels `dest` covers on the painter.
QImage BitmapFor(const QPainter& painter, int id, Rect dest);

// Bitmap `id` drawn onto dest from that render, one device pixel for one; nothing
// when the program has no such bitmap.
void DrawBitmap(QPainter& painter, Rect dest, int id);

}  // namespace qb
