// The progress report window: placement, painting, and the dialogs its buttons open.
#include "ui/ProgressDlg.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStringList>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>
#include <vector>

#include "platform/DialogWindow.h"
#include "platform/Drawing.h"
#include "platform/ProgramSettings.h"
#include "profiles/PlayerSettings.h"
#include "resources/ResourceNames.h"
#include "ui/AboutDlg.h"
#include "ui/GameDlg.h"
#include "ui/ProgressChart.h"
#include "ui/ProgressReport.h"
#include "ui/ReportCells.h"
#include "ui/ReportAccessible.h"
#include "ui/SpokenTexts.h"
#include "ui/TemplateControls.h"
#include "ui/TextRoom.h"

namespace qb {

namespace {

inline constexpr int IdDone = 1;
inline constexpr int IdProgramSettings = 1000;
inline constexpr int IdAbout = 1015;

// The view button's turn: Mastery, Speed, Over time, and round again.
ReportView NextView(ReportView view) {
  switch (view) {
    case ReportView::Mastery: return ReportView::Speed;
    case ReportView::Speed: return ReportView::OverTime;
    case ReportView::OverTime: break;
  }
  return ReportView::Mastery;
}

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
  // Read as "About" and "Print" with one ellipsis, not as three dots; the painted text stays.
  for (QPushButton* b : {about_, print_})
    b->setAccessibleName(b->text().replace(QStringLiteral("..."), QStringLiteral("\u2026")));
  done_->setDefault(true);
  connect(done_, &QPushButton::clicked, this, &QDialog::accept);
  connect(settings_, &QPushButton::clicked, this, &CProgressDlg::OnProgramSettings);
  connect(about_, &QPushButton::clicked, this, &CProgressDlg::OnAbout);
  connect(print_, &QPushButton::clicked, this, &CProgressDlg::OnPrint);
  connect(viewButton_, &QPushButton::clicked, this, [this] { ShowView(NextView(view_)); });

  // Read when the report opens: the profile being played decides where the log lies.
  if (!game.progress().playerFilePath().empty()) {
    answers_ = ReadAnswerLog(AnswerLogPathFor(game.progress().playerFilePath())).records;
  }
  today_ = DayNumber(QDate::currentDate());
  Judge();
  ShowView(ReportView::Mastery);
}

void CProgressDlg::Judge() {
  speed_ = JudgeSpeed(answers_, ProgramSettings::ForCurrentUser().fluencySeconds());
  Forecast();
  history_ = HistoryOfProgress(answers_, speed_.thresholdSeconds * 1000, today_,
                               shownRecord().mastery);
}

void CProgressDlg::Forecast() {
  const std::string& file = game_.progress().playerFilePath();
  plan_ = file.empty() ? PlanChoice::Rounds
                       : PlayerSettings::ForPlayerFile(QFile::decodeName(file.c_str())).plan();
  // The threshold the speeds were judged at, so the three views agree on one reading of it.
  forecast_ = ForecastRecall(answers_, speed_.thresholdSeconds * 1000,
                             LocalTimeStamp(std::time(nullptr)));
  spaced_ = {forecast_.masteredCount, forecast_.dueTodayCount};
  spacedRecord_ = game_.records().player;
  for (int k = 0; k < TableFactCount; ++k) {
    spacedRecord_.mastery[k] = forecast_.mastered[k]      ? MasteryMastered
                               : forecast_.recall[k] >= 0 ? MasteryTyped - 1
                               : forecast_.seen[k]        ? MasteryIntroduced
                                                          : MasteryNew;
  }
}

const PlayerRecord& CProgressDlg::shownRecord() const {
  return plan_ == PlanChoice::Spaced ? spacedRecord_ : game_.records().player;
}

bool CProgressDlg::event(QEvent* e) {
  if (e->type() != QEvent::ToolTip || view_ == ReportView::OverTime) return FullScreenPage::event(e);
  const auto* help = static_cast<QHelpEvent*>(e);
  for (int a = 0; a <= 12; ++a) {
    for (int b = 0; b <= 12; ++b) {
      if (!ToQRect(ProgressCellRect(screenWidth(), screenHeight(), a, b)).contains(help->pos())) continue;
      QToolTip::showText(help->globalPos(), FactCellName(CardIndex(a, b)), this);
      return true;
    }
  }
  QToolTip::hideText();
  e->ignore();
  return true;
}

void CProgressDlg::ShowView(ReportView view) {
  view_ = view;
  switch (NextView(view)) {
    case ReportView::Speed:
      viewButton_->setText(tr("Speed"));
      viewButton_->setAccessibleName(tr("Show the Speed view"));
      break;
    case ReportView::OverTime:
      viewButton_->setText(tr("Over time"));
      viewButton_->setAccessibleName(tr("Show the Over time view"));
      break;
    case ReportView::Mastery:
      viewButton_->setText(tr("Mastery"));
      viewButton_->setAccessibleName(tr("Show the Mastery view"));
      break;
  }
  FitControlText(*viewButton_);
  DescribeForReader();
  update();
}

QString CProgressDlg::ChartSummary() const {
  return ProgressOverTimeSummary(history_, today_).replace(QLatin1Char('\n'), QStringLiteral(". "));
}

void CProgressDlg::OnInitDialog() {
  const ProgressButtonRects places = ProgressButtonPlacement(screenWidth(), screenHeight());
  done_->setGeometry(ToQRect(places.done));
  settings_->setGeometry(ToQRect(places.settings));
  about_->setGeometry(ToQRect(places.about));
  print_->setGeometry(ToQRect(places.print));
  viewButton_->setGeometry(ToQRect(places.view));
  std::vector<QPushButton*> buttons = {done_, settings_, about_, print_, viewButton_};
  for (QPushButton* b : buttons) FitControlText(*b);
  // Tab goes along the row of buttons as the eye reads it, left to right.
  std::stable_sort(buttons.begin(), buttons.end(), [](const QPushButton* x, const QPushButton* y) {
    return x->geometry().left() < y->geometry().left();
  });
  for (size_t i = 1; i < buttons.size(); ++i) setTabOrder(buttons[i - 1], buttons[i]);
}

void CProgressDlg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const GameRecords& r = game_.records();
  if (view_ == ReportView::OverTime) {
    PaintProgressOverTime(p, screenWidth(), screenHeight(), shownRecord(), r.cards, history_, today_,
                          spacedReport());
    return;
  }
  PaintProgressReport(p, screenWidth(), screenHeight(), shownRecord(), r.settings, r.cards,
                      view_ == ReportView::Speed ? &speed_ : nullptr, spacedReport());
}

QString CProgressDlg::FactCellName(int card) const {
  const PlayerRecord& player = game_.records().player;
  if (card < 0 || card >= TableFactCount) return {};
  // The state as the grid shows it, of the record it shows; the counts are the child's.
  const PlayerRecord& shown = shownRecord();
  const int a = FirstFactor(card), b = SecondFactor(card);
  const QString state = QString::fromStdString(
      CellStateWords(view_, ReportCellState(view_, shown, speed_, a, b)));
  if (view_ == ReportView::Speed) {
    // The time as the cell shows it, its first line; none before a logged answer.
    const QString time = speed_.facts[card].answers > 0
                             ? QString::fromStdString(ReportCellText(view_, shown, speed_, a, b))
                                   .section(QLatin1Char('\n'), 0, 0)
                             : QString();
    return SpeedCellName(card, state, time);
  }
  const QString name =
      ReportCellName(card, state, player.timesAsked[card], player.timesCorrect[card]);
  if (forecast_.recall[card] < 0) return name;
  return RecallChanceName(name, static_cast<int>(std::lround(forecast_.recall[card] * 100)));
}

void CProgressDlg::DescribeForReader() {
  // What a screen reader says as the report opens: the title, then the statistics and the
  // prizes, line by line as they are painted.
  const GameRecords& r = game_.records();
  const PlayerRecord& shown = shownRecord();
  setAccessibleName(ProgressTitleText(shown, view_));
  std::string summary =
      view_ == ReportView::Speed
          ? ProgressSpeedStatisticsText(shown, r.cards, speed_, spacedReport())
          : ProgressStatisticsText(shown, r.cards, spacedReport());
  for (int i = 0; i < RoundBlockCount; ++i) {
    if (const std::optional<std::string> prize = ProgressPrizeText(shown, r.settings, i))
      summary += *prize;
  }
  QStringList lines;
  for (const QString& line : QString::fromStdString(summary).split(QLatin1Char('\n')))
    if (!line.trimmed().isEmpty()) lines << line.trimmed();
  setAccessibleDescription(lines.join(QLatin1Char('\n')));
}

void CProgressDlg::OnProgramSettings() {
  if (settingsOpen_) return;
  settingsOpen_ = true;
  game_.RunSettingsDialog();
  settingsOpen_ = false;
  // The descriptions of the prizes, the fluency threshold or the child's plan may have changed.
  Judge();
  DescribeForReader();
  update();
}

void CProgressDlg::OnAbout() {
  // Over the report, centred on the screen.
  CAboutDlg about(this);
  about.exec();
}

void CProgressDlg::OnPrint() {
  const GameRecords& r = game_.records();
  const QDate printedOn = QDate::currentDate();
  const QFileInfo pdf(SuggestedReportPdf(shownRecord(), printedOn));
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  // The dialog suggests a PDF of the document's name in the current folder, which is the
  // child's profile folder, hidden from the parent: it is made with the folder suggested
  // current instead, and the profile's is current again before anything else can run.
  printer.setDocName(pdf.completeBaseName());
  const QString profileFolder = QDir::currentPath();
  QDir::setCurrent(pdf.path());
  QPrintDialog dialog(&printer, this);
  QDir::setCurrent(profileFolder);
  dialog.setWindowTitle(tr("Print the progress report"));
  CentreOnScreen(dialog);
  KeepFromMinimising(dialog);
  if (dialog.exec() != QDialog::Accepted) return;
  if (view_ == ReportView::OverTime) {
    PrintProgressOverTime(printer, screenWidth(), screenHeight(), shownRecord(), r.cards, history_,
                          today_, spacedReport(), printedOn);
    return;
  }
  PrintProgressReport(printer, screenWidth(), screenHeight(), shownRecord(), r.settings, r.cards,
                      view_ == ReportView::Speed ? &speed_ : nullptr, spacedReport(), printedOn);
}

}  // namespace qb
