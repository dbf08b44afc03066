// Dialogs placed at the centre of the screen with their frame (an outline of their own where nothing frames them), shown again when a window manager minimises them, and the keyboard handed back when they close.
#include "platform/DialogWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/Screen.h"

namespace qb {

namespace {

// The frame a window manager last gave a dialog with a title bar. It gives them all
// the same frame, or nearly, so a later dialog is placed for this one before it shows
// and moves only if its own turns out different.
QMargins& LastTitledFrame() {
  static QMargins frame;
  return frame;
}

// A dark outline drawn over the edge of a dialog that no window manager frames: without it a
// grey dialog opened over another grey one (the PIN's over the program settings) blends into
// it. A child kept above the dialog's others and as large as it, passing every click on.
class OwnBorder : public QWidget {
 public:
  explicit OwnBorder(QWidget& dialog) : QWidget(&dialog) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    dialog.installEventFilter(this);
    Follow();
    show();
  }
  static constexpr int Width = 2;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded) Follow();
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect r = rect();
    const QColor dark(64, 64, 64);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), Width), dark);
    painter.fillRect(QRect(r.left(), r.bottom() - Width + 1, r.width(), Width), dark);
    painter.fillRect(QRect(r.left(), r.top(), Width, r.height()), dark);
    painter.fillRect(QRect(r.right() - Width + 1, r.top(), Width, r.height()), dark);
  }

 private:
  void Follow() {
    setGeometry(parentWidget()->rect());
    raise();
    setMask(QRegion(rect()) - QRegion(rect().adjusted(Width, Width, -Width, -Width)));
  }
};

class CentredPlacement : public QObject {
 public:
  explicit CentredPlacement(QWidget& dialog) : QObject(&dialog), dialog_(dialog) {
    dialog.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::Show) {
      // The native window exists now and is not yet on the screen.
      QWindow* window = dialog_.windowHandle();
      if (window && window != window_) {
        window->installEventFilter(this);
        window_ = window;
      }
      Place(titled() ? LastTitledFrame() : QMargins());
    } else if (window_ && watched == window_ && event->type() == QEvent::Expose &&
               window_->isExposed()) {
      // On the screen: a window manager has framed it by now and told its frame.
      const QMargins frame = window_->frameMargins();
      if (titled()) LastTitledFrame() = frame;
      if (frame != placedFor_) {
        Place(frame);
      } else if (!titled() && window_->mapToGlobal(QPoint(0, 0)) != dialog_.pos()) {
        // A window manager that frames it invisibly may tell Qt only where it stands in that
        // frame, and Qt then takes (0, 0) for its place on the screen, which is what it tells
        // a screen reader. Asked to stand where it stands, the manager confirms the place.
        window_->setGeometry(dialog_.geometry());
      }
      if (titled() && frame.isNull() && !border_) border_ = new OwnBorder(dialog_);
    }
    return false;
  }

 private:
  bool titled() const { return !(dialog_.windowFlags() & Qt::FramelessWindowHint); }

  // The client area is placed; the window manager keeps it there and frames it round.
  void Place(QMargins frame) {
    placedFor_ = frame;
    const QSize size = dialog_.size();
    dialog_.setGeometry(QRect(CentredClientPosition(ScreenSize(), size, frame), size));
  }

  QWidget& dialog_;
  QPointer<QWindow> window_;
  QMargins placedFor_;
  QPointer<QWidget> border_;  // drawn once it shows that nothing frames it
};

class UnminimiseAtOnce : public QObject {
 public:
  explicit UnminimiseAtOnce(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && window_.isMinimized()) {
      // Posted: the window system's own change is still on its way through.
      QTimer::singleShot(0, &window_, [w = &window_] {
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        if (!w->isVisible()) return;
        w->raise();
        w->activateWindow();
      });
    }
    return false;
  }

 private:
  QWidget& window_;
};

class KeyboardHandBack : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Hide || !watched->isWidgetType()) return false;
    auto* closed = static_cast<QWidget*>(watched);
    if (!closed->isWindow() || !closed->isModal()) return false;
    QPointer<QWidget> under = closed->parentWidget() ? closed->parentWidget()->window() : nullptr;
    // Posted: the window system's own choice of a window, if it makes one, comes first.
    QTimer::singleShot(0, this, [under] {
      if (QApplication::activeWindow()) return;
      QWidget* next = QApplication::activeModalWidget();
      if (!next) next = under;
      if (next && next->isVisible()) next->activateWindow();
    });
    return false;
  }
};

}  // namespace

void HandBackTheKeyboardAfterModalWindows() {
  static QPointer<KeyboardHandBack> installed;  // goes with the application
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || installed) return;
  installed = new KeyboardHandBack;
  installed->setParent(app);
  app->installEventFilter(installed);
}

QPoint CentredClientPosition(QSize screen, QSize client, QMargins frame) {
  const int outerWidth = client.width() + frame.left() + frame.right();
  const int outerHeight = client.height() + frame.top() + frame.bottom();
  // A dialog larger than the screen keeps its top-left corner, and its title bar, on it.
  return {std::max((screen.width() - outerWidth) / 2, 0) + frame.left(),
          std::max((screen.height() - outerHeight) / 2, 0) + frame.top()};
}

void CentreOnScreen(QWidget& dialog) { new CentredPlacement(dialog); }

void KeepFromMinimising(QWidget& window) { new UnminimiseAtOnce(window); }

}  // namespace qb
