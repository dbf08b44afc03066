// A frameless, always-on-top window cut to the shape of the picture it shows.
#pragma once
#include <QImage>
#include <QWidget>

namespace qb::service {

// Stays above the full-screen game even without a window manager, never takes the
// keyboard focus or the clicks (they fall through to the game), and looks right
// without a compositor: its shape is the picture's opaque part. Under XWayland, which
// ignores the shape, it is see-through where the picture is.
class ShapedWindow final : public QWidget {
 public:
  ShapedWindow();
  // Shows `picture` with its top left at `at` on the screen; a blank picture hides the window.
  void ShowPicture(const QImage& picture, QPoint at);
  void Withdraw();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace qb::service
