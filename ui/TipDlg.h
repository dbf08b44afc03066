// The tip dialog: the tip sentence in white on a blackboard, until OK.
#pragma once
#include <QDialog>

class QPushButton;

namespace qb {

class CTipDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CTipDlg(QWidget* parent = nullptr);

  // The sentence shown; not owned, set before the dialog runs.
  const char* tipText = nullptr;

  QPushButton* okButton() const { return ok_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPushButton* ok_ = nullptr;
};

// Paints the board and the text at the surface's origin.
void PaintTip(QPainter& painter, const char* tipText);

}  // namespace qb
