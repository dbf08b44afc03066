// Pictures rendered at the device pixels they are drawn on, and images kept at a screen's device pixel ratio.
#include "platform/Pictures.h"

#include <cmath>

#include "platform/Drawing.h"
#include "platform/Resources.h"

namespace qb {

qreal DeviceScale(const QPainter& painter) {
  // The device transform holds the surface's device pixel ratio as well as the
  // painter's own scaling, and follows a paint that is redirected (a grab, a render
  // into an image) to the surface it really lands on.
  const QTransform t = painter.deviceTransform();
  const qreal scale = std::hypot(t.m11(), t.m12());
  return scale > 0 ? scale : 1.0;
}

QSize DevicePixels(QSize logical, qreal scale) {
  if (scale == 1.0) return logical;
  return QSize(qRound(logical.width() * scale), qRound(logical.height() * scale));
}

QImage MakeScaledImage(QSize logical, qreal scale, QImage::Format format) {
  QImage image(DevicePixels(logical, scale), format);
  if (scale != 1.0) image.setDevicePixelRatio(scale);
  return image;
}

QSize LogicalSize(const QImage& image) {
  if (image.devicePixelRatio() == 1.0) return image.size();
  return image.deviceIndependentSize().toSize();
}

QImage BitmapFor(const QPainter& painter, int id, Rect dest) {
  return LoadBitmap(id, DevicePixels(QSize(dest.width(), dest.height()), DeviceScale(painter)));
}

void DrawBitmap(QPainter& painter, Rect dest, int id) {
  StretchBlt(painter, dest, BitmapFor(painter, id, dest));
}

}  // namespace qb
