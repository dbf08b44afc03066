// A frameless, always-on-top window cut to the shape of the picture it shows.
#pragma once
#include <QImage>
#include <QRegion>
#include <QWidget>

namespace qb::service {

// The shape of a window that shows `picture`: its opaque part.
QRegion ShapeOf(const QImage& picture);

// Stays above the full-screen game even without a window manager, never takes the
// keyboard focus or the clicks (they fall through to the game), and looks right
// without a compositor: its shape is the picture's opaque part. Under XWayland, which
// ignores the shape, it is see-through where the picture is.
class ShapedWindow final : public QWidget {
 public:
  ShapedWindow();
  // Shows `picture` with its top left at `at` on the screen; a blank picture hides the window.
  void ShowPicture(const QImage& picture, QPoint at) { ShowPicture(picture, ShapeOf(picture), at); }
  // The same with the picture's shape worked out beforehand. The window is cut anew only
  // when the shape differs from the one it has: every new cut makes the window system
  // repaint what it uncovers of the windows below.
  void ShowPicture(const QImage& picture, const QRegion& shape, QPoint at);
  void Withdraw();
  // How many times the window has been cut to a shape.
  int shapesSet() const { return shapesSet_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void CutTo(const QRegion& shape);

  QImage picture_;
  int shapesSet_ = 0;
};

}  // namespace qb::service
