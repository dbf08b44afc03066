// The About box: the game's name and version, a notice, the credits and the thanks.
#pragma once
#include <QDialog>

namespace qb {

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  // Everything it shows comes from its layout; "OK", Escape and the close box end it.
  explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace qb
