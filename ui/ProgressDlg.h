// The progress report window: the report in its two views, "Done", "Program Settings", "About...", "Print..." and the switch between the views.
#pragma once
#include <vector>

#include "core/AnswerLog.h"
#include "ui/FullScreenPage.h"
#include "ui/ReportCells.h"

class QPushButton;

namespace qb {

class CGameDlg;

// True while the report's "Program Settings" button has the settings dialog open,
// so a second press cannot open another.
extern bool settingsGuard;

class CProgressDlg : public FullScreenPage {
  Q_OBJECT

 public:
  // Reads the player record, the settings and the card table of `game`, and the answer
  // log beside its player file; changes nothing.
  CProgressDlg(CGameDlg& game, QWidget* parent = nullptr);

  QPushButton* doneButton() const { return done_; }
  QPushButton* settingsButton() const { return settings_; }
  QPushButton* aboutButton() const { return about_; }
  QPushButton* printButton() const { return print_; }
  // "Speed" in the mastery view, "Mastery" in the Speed view: the view it switches to.
  QPushButton* viewButton() const { return viewButton_; }

  ReportView view() const { return view_; }
  const SpeedFacts& speed() const { return speed_; }
  void ShowView(ReportView view);

  void OnProgramSettings();
  void OnAbout();
  // Opens the print dialog and prints the view on screen, scaled to one landscape page.
  void OnPrint();

  // What a screen reader says for the grid's cell of card `card`, its state as the view
  // shows it: "7 times 8: mastered, asked 3, right 2", "7 times 8: fluent, 2.1 s".
  QString FactCellName(int card) const;

 protected:
  void OnInitDialog() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The report's accessible name (its title) and description (statistics and prizes).
  void DescribeForReader();

  CGameDlg& game_;
  QPushButton* done_ = nullptr;
  QPushButton* settings_ = nullptr;
  QPushButton* about_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* viewButton_ = nullptr;
  ReportView view_ = ReportView::Mastery;
  std::vector<AnswerRecord> answers_;  // read once, judged again when the threshold changes
  SpeedFacts speed_;
};

}  // namespace qb
