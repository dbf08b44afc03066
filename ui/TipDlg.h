// The tip dialog: the tip sentence in white on a blackboard, until OK.
#pragma once
#include <QDialog>
#include <QSize>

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
  void showEvent(QShowEvent* event) override;

 private:
  QPushButton* ok_ = nullptr;
};

// The dialog's whole size, its raised frame included; it opens centred on the screen.
QSize TipDialogSize();

// Paints the board and the text at the surface's origin.
void PaintTip(QPainter& painter, const char* tipText);

}  // namespace qb
