// The progress report window: the report, "Done", "Program Settings", "About..." and "Print...".
#pragma once
#include "ui/FullScreenPage.h"

class QPushButton;

namespace qb {

class CGameDlg;

// True while the report's "Program Settings" button has the settings dialog open,
// so a second press cannot open another.
extern bool settingsGuard;

class CProgressDlg : public FullScreenPage {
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
  void OnInitDialog() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  CGameDlg& game_;
  QPushButton* done_ = nullptr;
  QPushButton* settings_ = nullptr;
  QPushButton* about_ = nullptr;
  QPushButton* print_ = nullptr;
};

}  // namespace qb
