// A frameless window cut to the shape of the picture it shows, drawn inside the game's window.
#pragma once
#include <QImage>
#include <QRegion>
#include <QWidget>

class QWindow;

namespace qb::service {

// The shape of a window that shows `picture`: its opaque part.
QRegion ShapeOf(const QImage& picture);

// Drawn inside the game's window once it is embedded in it, before that a window of its
// own that stays above the full-screen game even without a window manager. It never takes
// the keyboard focus or the clicks (they fall through to the game), and looks right without
// a compositor: its shape is the picture's opaque part.
class ShapedWindow final : public QWidget {
 public:
  ShapedWindow();
  // Shows `picture` with its top left at `at` (on the screen, or in the window it is
  // embedded in); a blank picture hides the window.
  void ShowPicture(const QImage& picture, QPoint at) { ShowPicture(picture, ShapeOf(picture), at); }
  // The same with the picture's shape worked out beforehand. The window is cut anew only
  // when the shape differs from the one it has: every new cut makes the window system
  // repaint what it uncovers of the windows below.
  void ShowPicture(const QImage& picture, const QRegion& shape, QPoint at);
  void Withdraw();
  // How many times the window has been cut to a shape.
  int shapesSet() const { return shapesSet_; }
  // Makes the window a child window of `parent` (another program's), at the same place in
  // it: drawn as part of that window, in front of what it shows.
  void EmbedIn(QWindow& parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void CutTo(const QRegion& shape);

  QImage picture_;
  int shapesSet_ = 0;
  // Where the window was put: Qt's own idea of a window placed in another program's can
  // be off by that window's place, so the changes are found from this.
  QRect placed_;
};

}  // namespace qb::service
