// Watches a window for being minimised, for tests of windows that must not stay so.
#pragma once
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace qbtest {

// Notes whether its window was ever minimised.
class MinimisedSpy : public QObject {
 public:
  explicit MinimisedSpy(QWidget& watched) : watched_(watched) { watched.installEventFilter(this); }
  bool seen = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && watched_.isMinimized()) seen = true;
    return false;
  }

 private:
  QWidget& watched_;
};

}  // namespace qbtest
