// Drawing a picture on one thread, so that Qt does not share its fills out among others.
#pragma once
#include <QImage>
#include <functional>

namespace qb::service {

// Runs `draw` on a thread of Qt's global thread pool and returns its picture once done.
// Qt's raster painter hands each fill of many spans to that pool in pieces, waking a
// thread for each, unless it already paints on one of the pool's threads; a frame of
// the bee would take a couple of dozen wake-ups, this takes one.
QImage PaintAlone(const std::function<QImage()>& draw);

}  // namespace qb::service
