// A thick ring round whichever button of a window has the keyboard focus, where the style's own mark is a faint tint.
#pragma once
#include <QPointer>
#include <QWidget>

namespace qb {

class FocusRing : public QWidget {
  Q_OBJECT

 public:
  // A child of `window`, drawn over the window's buttons; it follows the focus from now on.
  explicit FocusRing(QWidget& window);

  // The button ringed now, or null while no button of the window has the focus.
  QWidget* ringed() const { return target_; }

  static constexpr int Thickness = 4;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow(QWidget* focused);
  void Place();

  QPointer<QWidget> target_;
};

}  // namespace qb
