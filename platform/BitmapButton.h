// A push button whose whole face is a picture the program paints itself.
#pragma once
#include <QImage>
#include <QPushButton>

namespace qb {

class BitmapButton : public QPushButton {
  Q_OBJECT

 public:
  BitmapButton(int commandId, QWidget* parent);

  int commandId() const { return commandId_; }

  // The face is shown exactly, pixel for pixel; a face made for a screen of several
  // device pixels per pixel (MakeScaledImage) covers its logical size there. A face as
  // large as the button fills it from the top-left corner; a smaller one sits centred
  // on a raised silver button.
  void setFace(const QImage& face);
  const QImage& face() const { return face_; }
  QImage& faceForPainting() { return face_; }   // paint into it, then update()

  QSize sizeHint() const override;

  // The focus frame, a thick band round the edge, shows what Space (or Enter) presses. It
  // shows while the button has the focus and the focus came from the keyboard (Tab, or
  // the arrows of a page that moves it), or always while it has the focus when set here.
  void setFocusFrameAlways(bool always);
  bool showsFocusFrame() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  int commandId_;
  QImage face_;
  bool focusFrameAlways_ = false;
  bool keyboardFocus_ = false;
};

}  // namespace qb
