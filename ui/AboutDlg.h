// The About box: the game's name and version, a notice, the credits and the thanks, and the keys.
#pragma once
#include <QDialog>

namespace qb {

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  // Everything it shows comes from its layout, and below it the game's keys; "OK", Escape
  // and the close box end it.
  explicit CAboutDlg(QWidget* parent = nullptr);

  // The keys, as the box lists them.
  static QString KeysText();
};

}  // namespace qb
