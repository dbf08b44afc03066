// Fixed-length pauses that drop input but keep the event loop alive.
#include "platform/InputPause.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

namespace qb {

namespace {

// While a pause runs, this filter sits on the application object, where it sees events before
// their receivers do, and swallows the input types. A nested event loop delivers everything else
// until a one-shot timer ends it.
class InputDropper : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
      case QEvent::ContextMenu:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

void PauseWithoutInput(int ms) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || ms <= 0) return;
  // Filter and loop live on the stack, so the caller stays blocked here until the timer quits the
  // loop.
  InputDropper dropper;
  app->installEventFilter(&dropper);
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  app->removeEventFilter(&dropper);
}

}  // namespace qb
