// The report cells' states, colours and texts.
#include "ui/ReportCells.h"

#include <QCoreApplication>
#include <QString>

#include "ui/ProgressReport.h"
#include "ui/Translations.h"

namespace qb {
namespace {

// The mark after a mastery cell's percentage.
const char* MasteryMark(CellState state) {
  switch (state) {
    case CellState::Mastered: return "\u2713";  // check mark
    case CellState::Learning: return "\u2192";  // arrow: on its way
    default: return "\u2013";                   // en dash: not yet in play
  }
}

std::string Translated(const char* text) {
  return QCoreApplication::translate("ReportCells", text).toStdString();
}

// The word under a speed cell's time; the legend spells out the rule.
std::string SpeedWord(CellState state) {
  switch (state) {
    //: Under a fact's time in the report's narrow cell: answered right quickly enough.
    case CellState::Fluent: return Translated(QT_TRANSLATE_NOOP("ReportCells", "fluent"));
    //: Under a fact's time in the report's narrow cell: right, but not quickly enough.
    case CellState::RightButSlow: return Translated(QT_TRANSLATE_NOOP("ReportCells", "slow"));
    default: return Translated(QT_TRANSLATE_NOOP("ReportCells", "not yet"));
  }
}

// A median time in seconds with one decimal, "2.1 s", in the text's conventions.
std::string SecondsText(int32_t ms) {
  QString tenths = QString::fromStdString(FormatTenths(ms));
  tenths.replace(QLatin1Char('.'), TextLocale().decimalPoint());
  return QCoreApplication::translate("ReportCells", "%1 s").arg(tenths).toStdString();
}

bool IsFact(int a, int b) { return a >= 0 && a <= 12 && b >= 0 && b <= 12; }

}  // namespace

SpeedFacts JudgeSpeed(const std::vector<AnswerRecord>& answers, int thresholdSeconds) {
  SpeedFacts speed;
  speed.thresholdSeconds = ClampFluencySeconds(thresholdSeconds);
  speed.facts = FluencyOfAllFacts(answers, speed.thresholdSeconds * 1000);
  return speed;
}

int FluentFactCount(const SpeedFacts& speed) {
  int n = 0;
  for (const FactSpeed& f : speed.facts) n += f.state == Fluency::Fluent;
  return n;
}

CellState MasteryCellState(const PlayerRecord& player, int card) {
  const int level = player.mastery[card];
  return level == MasteryNew ? CellState::NotIntroduced
         : level >= MasteryMastered ? CellState::Mastered
                                    : CellState::Learning;
}

CellState SpeedCellState(const SpeedFacts& speed, int card) {
  switch (speed.facts[card].state) {
    case Fluency::Fluent: return CellState::Fluent;
    case Fluency::RightButSlow: return CellState::RightButSlow;
    case Fluency::NotYet: break;
  }
  return CellState::NotYet;
}

QColor CellStateColour(CellState state) {
  // CIE lightness L*: the three states of each view lie 16 to 41 apart, and stay that far
  // apart under simulated deuteranopia, protanopia and tritanopia. Green is the one
  // colour for done in both views.
  switch (state) {
    case CellState::NotIntroduced: return {192, 192, 192};  // L* 78, the light grey
    case CellState::Learning: return {255, 255, 255};       // L* 100
    case CellState::Mastered: return {80, 160, 80};         // L* 59
    case CellState::NotYet: return {255, 255, 255};         // L* 100
    case CellState::RightButSlow: return {250, 190, 60};    // L* 80, amber
    case CellState::Fluent: return {80, 160, 80};           // L* 59
  }
  return Qt::white;
}

const char* CellStateName(CellState state) {
  switch (state) {
    case CellState::NotIntroduced: return QT_TRANSLATE_NOOP("ReportCells", "not introduced yet");
    case CellState::Learning: return QT_TRANSLATE_NOOP("ReportCells", "learning");
    case CellState::Mastered: return QT_TRANSLATE_NOOP("ReportCells", "mastered");
    case CellState::NotYet: return FluencyName(Fluency::NotYet);
    case CellState::RightButSlow: return FluencyName(Fluency::RightButSlow);
    case CellState::Fluent: return FluencyName(Fluency::Fluent);
  }
  return "";
}

CellState ReportCellState(ReportView view, const PlayerRecord& player, const SpeedFacts& speed,
                          int a, int b) {
  if (!IsFact(a, b)) return view == ReportView::Speed ? CellState::NotYet : CellState::NotIntroduced;
  const int card = CardIndex(a, b);
  return view == ReportView::Speed ? SpeedCellState(speed, card) : MasteryCellState(player, card);
}

std::string ReportCellText(ReportView view, const PlayerRecord& player, const SpeedFacts& speed,
                           int a, int b) {
  if (!IsFact(a, b)) return "";
  const int card = CardIndex(a, b);
  const CellState state = ReportCellState(view, player, speed, a, b);
  if (view == ReportView::Speed) {
    const FactSpeed& f = speed.facts[card];
    return (f.answers > 0 ? SecondsText(f.medianMs) : std::string("\u2013")) + '\n' +
           SpeedWord(state);
  }
  return ProgressCellText(player, card) + ' ' + MasteryMark(state);
}

std::string CellStateWords(ReportView view, CellState state) {
  return view == ReportView::Speed ? SpeedWord(state) : Translated(CellStateName(state));
}

std::vector<LegendEntry> ReportLegend(ReportView view, const SpeedFacts& speed) {
  if (view == ReportView::Speed) {
    return {{CellState::Fluent,
             QCoreApplication::translate("ReportCells", "fluent = right within %1 s")
                 .arg(speed.thresholdSeconds)
                 .toStdString()},
            {CellState::RightButSlow, Translated(QT_TRANSLATE_NOOP("ReportCells",
                                                                   "slow = right but slow"))},
            {CellState::NotYet, Translated(QT_TRANSLATE_NOOP("ReportCells", "not yet"))}};
  }
  std::vector<LegendEntry> entries;
  for (CellState s : {CellState::Mastered, CellState::Learning, CellState::NotIntroduced})
    entries.push_back({s, std::string(MasteryMark(s)) + ' ' + Translated(CellStateName(s))});
  return entries;
}

}  // namespace qb
