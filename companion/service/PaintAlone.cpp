// Hands the drawing of a picture to one thread of Qt's pool and waits for it.
#include "companion/service/PaintAlone.h"

#include <QSemaphore>
#include <QThreadPool>

namespace qb::service {

QImage PaintAlone(const std::function<QImage()>& draw) {
  QThreadPool* pool = QThreadPool::globalInstance();
  // Already on a pool thread (or no pool at all): the fills stay on this thread anyway.
  if (!pool || pool->contains(QThread::currentThread())) return draw();
  QImage picture;
  QSemaphore done;
  pool->start([&] {
    picture = draw();
    done.release();
  });
  done.acquire();
  return picture;
}

}  // namespace qb::service
