// The progress report window: the report, "Done", "Program Settings", "About..." and "Print...".
#pragma once
#include <QDialog>

class QPushButton;

namespace qb {

class CGameDlg;

// True while the report's "Program Settings" button has the settings dialog open,
// so a second press cannot open another.
extern bool settingsGuard;

class CProgressDlg : public QDialog {
  Q_OBJECT

 public:
  // Reads the player record, the settings and the card table of `game`; changes neither.
  CProgressDlg(CGameDlg& game, QWidget* parent = nullptr);

  QPushButton* doneButton() const { return done_; }
  QPushButton* settingsButton() const { return settings_; }
  QPushButton* aboutButton() const { return about_; }
  QPushButton* printButton() const { return print_; }

  void OnProgramSettings();
  void OnAbout();
  // Opens the print dialog and prints the report, scaled to one landscape page.
  void OnPrint();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void OnInitDialog();

  CGameDlg& game_;
  QPushButton* done_ = nullptr;
  QPushButton* settings_ = nullptr;
  QPushButton* about_ = nullptr;
  QPushButton* print_ = nullptr;
  bool initialised_ = false;
  int W_ = 0, H_ = 0;  // the screen, read when the report opens
};

}  // namespace qb
