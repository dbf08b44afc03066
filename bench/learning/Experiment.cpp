// Running the benchmark's children through its schedules, and the tests between.
#include "bench/learning/Experiment.h"

namespace qblearn {
namespace {

// RunDesign makes a new schedule for each pairing of schedule and child, and RunChild a new
// simulated child from ChildSeed, so the child at a given index starts out the same under every
// schedule. Sessions are played in day order, with the minutes played carried from one to the
// next. Tests read the child through a const reference, between sessions. Days are fractions
// counted from the first midnight, and 17/24 puts each session at 17:00.
constexpr double SessionHour = 17.0 / 24;

}  // namespace

double TestScore(const SimulatedChild& child, double day, double withinMs) {
  double score = 0;
  for (int k = 0; k < FactCount; ++k) score += child.ChanceRightWithin(k, day, withinMs);
  return score;
}

std::vector<double> SessionDays(const Design& design) {
  std::vector<double> days;
  // With five sessions a week, the sixth has w = 1 and d = 0 and falls on day 7.71, leaving the
  // weekend free.
  for (int w = 0; w < design.weeks; ++w)
    for (int d = 0; d < design.sessionsPerWeek; ++d) days.push_back(7.0 * w + d + SessionHour);
  return days;
}

// The multiplier keeps designs with different seeds from sharing children below 1000003 of them:
// seed 2027, index 3 gives 2027006084.
uint64_t ChildSeed(const Design& design, int index) {
  return uint64_t{design.seed} * 1000003u + static_cast<uint64_t>(index);
}

ChildRun RunChild(const Design& design, int index, Schedule& schedule) {
  SimulatedChild child(design.child, ChildSeed(design, index));
  ChildRun run;
  run.rate = child.acquisitionRate();
  const std::vector<double> days = SessionDays(design);
  run.before = TestScore(child, days.front(), design.withinMs);
  const int64_t lengthMs = int64_t{design.sessionMinutes} * 60000;
  double minutes = 0;
  for (size_t i = 0; i < days.size(); ++i) {
    // Tested before session i is played, so that day's practice isn't in the score. A design of
    // one week never gets here, and its afterWeek1 stays 0.
    if (i == static_cast<size_t>(design.sessionsPerWeek)) {
      run.afterWeek1 = TestScore(child, days[i], design.withinMs);
      run.minutesWeek1 = minutes;
    }
    if (i == static_cast<size_t>(2 * design.sessionsPerWeek)) {
      run.afterWeek2 = TestScore(child, days[i], design.withinMs);
      run.minutesWeek2 = minutes;
    }
    Session session(child, run.notes, days[i], lengthMs, minutes);
    schedule.PlaySession(session);
    minutes = session.minutesPlayed();
  }
  run.minutes = minutes;
  run.delayed = TestScore(child, days.back() + design.testDelayDays, design.withinMs);
  for (int k = 0; k < FactCount; ++k) {
    const auto p = child.ChanceParts(k, days.back() + design.testDelayDays, design.withinMs);
    run.delayedParts.right += p.right;
    run.delayedParts.notTakenIn += p.notTakenIn;
    run.delayedParts.forgotten += p.forgotten;
    run.delayedParts.slow += p.slow;
  }
  return run;
}

std::vector<ScheduleRuns> RunDesign(const Design& design, const std::vector<ScheduleKind>& schedules) {
  std::vector<ScheduleRuns> all;
  for (const ScheduleKind& kind : schedules) {
    ScheduleRuns runs{kind.name, {}};
    for (int i = 0; i < design.children; ++i) {
      // The cast keeps the low 32 bits. The seed depends on the child's index but not on the
      // schedule, so every schedule gets the same one for a given child.
      const auto schedule = kind.make(static_cast<uint32_t>(ChildSeed(design, i) * 7919u + 17u));
      runs.children.push_back(RunChild(design, i, *schedule));
    }
    all.push_back(std::move(runs));
  }
  return all;
}

}  // namespace qblearn
