// The progress report window: placement, painting, and the dialogs its buttons open.
#include "ui/ProgressDlg.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/DialogWindow.h"
#include "platform/Drawing.h"
#include "platform/ProgramSettings.h"
#include "ui/AboutDlg.h"
#include "ui/GameDlg.h"
#include "ui/ProgressReport.h"
#include "ui/ReportAccessible.h"
#include "ui/SpokenTexts.h"
#include "ui/TemplateControls.h"
#include "ui/TextRoom.h"

namespace qb {

bool settingsGuard = false;

namespace {

inline constexpr int ProgressTemplate = 711;
inline constexpr int IdDone = 1;
inline constexpr int IdProgramSettings = 1000;
inline constexpr int IdAbout = 1015;

}  // namespace

CProgressDlg::CProgressDlg(CGameDlg& game, QWidget* parent)
    : FullScreenPage(parent, PageStyle{.templateId = ProgressTemplate}), game_(game) {
  InstallReportAccessibility();  // the painted grid's cells, for a screen reader
  const TemplateControls& controls = templateControls();
  done_ = controls.getOrMake<QPushButton>(IdDone, this);
  settings_ = controls.getOrMake<QPushButton>(IdProgramSettings, this);
  about_ = controls.getOrMake<QPushButton>(IdAbout, this);
  print_ = new QPushButton(tr("Print..."), this);
  print_->setAutoDefault(false);
  viewButton_ = new QPushButton(this);
  viewButton_->setAutoDefault(false);
  done_->setDefault(true);
  connect(done_, &QPushButton::clicked, this, &QDialog::accept);
  connect(settings_, &QPushButton::clicked, this, &CProgressDlg::OnProgramSettings);
  connect(about_, &QPushButton::clicked, this, &CProgressDlg::OnAbout);
  connect(print_, &QPushButton::clicked, this, &CProgressDlg::OnPrint);
  connect(viewButton_, &QPushButton::clicked, this, [this] {
    ShowView(view_ == ReportView::Speed ? ReportView::Mastery : ReportView::Speed);
  });

  // Read when the report opens: the profile being played decides where the log lies.
  if (!game.progress().playerFilePath().empty()) {
    answers_ = ReadAnswerLog(AnswerLogPathFor(game.progress().playerFilePath())).records;
  }
  speed_ = JudgeSpeed(answers_, ProgramSettings::ForCurrentUser().fluencySeconds());
  ShowView(ReportView::Mastery);
}

void CProgressDlg::ShowView(ReportView view) {
  view_ = view;
  const bool speed = view == ReportView::Speed;
  viewButton_->setText(speed ? tr("Mastery") : tr("Speed"));
  viewButton_->setAccessibleName(speed ? tr("Show the Mastery view") : tr("Show the Speed view"));
  FitControlText(*viewButton_);
  update();
}

void CProgressDlg::OnInitDialog() {
  const ProgressButtonRects places = ProgressButtonPlacement(screenWidth(), screenHeight());
  done_->setGeometry(ToQRect(places.done));
  settings_->setGeometry(ToQRect(places.settings));
  about_->setGeometry(ToQRect(places.about));
  print_->setGeometry(ToQRect(places.print));
  viewButton_->setGeometry(ToQRect(places.view));
  for (QPushButton* b : {done_, settings_, about_, print_, viewButton_}) FitControlText(*b);
}

void CProgressDlg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const GameRecords& r = game_.records();
  PaintProgressReport(p, screenWidth(), screenHeight(), r.player, r.settings, r.cards,
                      view_ == ReportView::Speed ? &speed_ : nullptr);
}

QString CProgressDlg::FactCellName(int card) const {
  const PlayerRecord& player = game_.records().player;
  if (card < 0 || card >= FactSlots) return {};
  return ReportCellName(card, player.timesAsked[card], player.timesCorrect[card]);
}

void CProgressDlg::OnProgramSettings() {
  if (settingsGuard) return;
  settingsGuard = true;
  game_.RunSettingsDialog();
  settingsGuard = false;
  // The descriptions of the prizes or the fluency threshold may have changed.
  speed_ = JudgeSpeed(answers_, ProgramSettings::ForCurrentUser().fluencySeconds());
  update();
}

void CProgressDlg::OnAbout() {
  // Over the report, centred on the screen.
  CAboutDlg about(this);
  about.exec();
}

void CProgressDlg::OnPrint() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(tr("Progress report"));
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(tr("Print the progress report"));
  CentreOnScreen(dialog);
  KeepFromMinimising(dialog);
  if (dialog.exec() != QDialog::Accepted) return;
  const GameRecords& r = game_.records();
  PrintProgressReport(printer, screenWidth(), screenHeight(), r.player, r.settings, r.cards,
                      view_ == ReportView::Speed ? &speed_ : nullptr);
}

}  // namespace qb
