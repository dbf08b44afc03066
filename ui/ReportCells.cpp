// The report cells' states, colours and texts.
#include "ui/ReportCells.h"

#include "ui/ProgressReport.h"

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

// The word under a speed cell's time; the legend spells out the rule.
const char* SpeedWord(CellState state) {
  switch (state) {
    case CellState::Fluent: return "fluent";
    case CellState::RightButSlow: return "slow";
    default: return "not yet";
  }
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
    case CellState::NotIntroduced: return "not introduced yet";
    case CellState::Learning: return "learning";
    case CellState::Mastered: return "mastered";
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
    return (f.answers > 0 ? FormatSeconds(f.medianMs) : std::string("\u2013")) + '\n' +
           SpeedWord(state);
  }
  return ProgressCellText(player, card) + ' ' + MasteryMark(state);
}

std::vector<LegendEntry> ReportLegend(ReportView view, const SpeedFacts& speed) {
  if (view == ReportView::Speed) {
    return {{CellState::Fluent,
             "fluent = right within " + std::to_string(speed.thresholdSeconds) + " s"},
            {CellState::RightButSlow, "slow = right but slow"},
            {CellState::NotYet, "not yet"}};
  }
  std::vector<LegendEntry> entries;
  for (CellState s : {CellState::Mastered, CellState::Learning, CellState::NotIntroduced})
    entries.push_back({s, std::string(MasteryMark(s)) + ' ' + CellStateName(s)});
  return entries;
}

}  // namespace qb
