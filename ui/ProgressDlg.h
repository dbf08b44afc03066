// The progress report window: the report in its three views, "Done", "Program Settings", "About...", "Print..." and the switch between the views.
#pragma once
#include <vector>

#include "core/AnswerLog.h"
#include "core/PlanChoice.h"
#include "core/RecallForecast.h"
#include "core/ProgressHistory.h"
#include "ui/FullScreenPage.h"
#include "ui/ProgressReport.h"
#include "ui/ReportCells.h"

class QPushButton;

namespace qb {

class CGameDlg;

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
  // The view it switches to, in turn: "Speed" in the mastery view, "Over time" in the
  // Speed view, "Mastery" in the "Over time" view.
  QPushButton* viewButton() const { return viewButton_; }

  ReportView view() const { return view_; }
  const SpeedFacts& speed() const { return speed_; }
  const ProgressHistory& history() const { return history_; }
  void ShowView(ReportView view);
  // What a screen reader reads of the "Over time" view's chart: the summary in its box,
  // its paragraphs as sentences.
  QString ChartSummary() const;

  // Opens the program settings, unless this report has them open already.
  void OnProgramSettings();
  // True while the "Program Settings" button has the settings dialog open, so a second
  // press cannot open another.
  bool settingsOpen() const { return settingsOpen_; }
  void OnAbout();
  // Opens the print dialog and prints the view on screen, scaled to one landscape page.
  void OnPrint();

  // What a screen reader says for the grid's cell of card `card`, and its tooltip: its state
  // as the view shows it, "7 times 8: mastered, asked 3, right 2", "7 times 8: fluent,
  // 2.1 s", and for a fact recalled before ", chance of recall 84%".
  QString FactCellName(int card) const;

  // The practice plan the child follows, and what the answer log predicts of each fact now.
  PlanChoice plan() const { return plan_; }
  const RecallForecast& forecast() const { return forecast_; }
  // The record the grid and the statistics show: the player's, and in spaced practice
  // with each fact's state as that plan sees it (mastered, learning or not yet seen).
  const PlayerRecord& shownRecord() const;

 protected:
  void OnInitDialog() override;
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The report's accessible name (its title) and description (statistics and prizes).
  void DescribeForReader();
  // The plan, the forecast and the record shown, from the child's settings and log now.
  void Forecast();
  const SpacedReport* spacedReport() const { return plan_ == PlanChoice::Spaced ? &spaced_ : nullptr; }

  CGameDlg& game_;
  QPushButton* done_ = nullptr;
  QPushButton* settings_ = nullptr;
  QPushButton* about_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* viewButton_ = nullptr;
  ReportView view_ = ReportView::Mastery;
  std::vector<AnswerRecord> answers_;  // read once, judged again when the threshold changes
  SpeedFacts speed_;
  PlanChoice plan_ = PlanChoice::Rounds;
  RecallForecast forecast_;
  SpacedReport spaced_;
  PlayerRecord spacedRecord_{};
  bool settingsOpen_ = false;
  ProgressHistory history_;  // by day, up to the day the report opened
  int64_t today_ = 0;
  void Judge();  // the speeds and the history, at the threshold of the program settings
};

}  // namespace qb
