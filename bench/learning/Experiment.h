// The learning benchmark's design: the same children through each schedule for the same
// minutes, tested without practice after the first and second week and a week after the end.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bench/learning/Schedules.h"
#include "bench/learning/SimulatedChild.h"

namespace qblearn {

struct Design {
  int children = 30;
  uint32_t seed = 2027;
  int sessionMinutes = 10;
  int sessionsPerWeek = 5;  // Monday to Friday, at five in the afternoon
  int weeks = 4;
  double testDelayDays = 7;  // after the last session
  double withinMs = 3000;    // a test answer counts when right within this
  ChildParameters child;
};

// One child's run through one schedule.
struct ChildRun {
  RunNotes notes;
  double rate = 0;        // the child's acquisition rate
  double before = 0;      // facts right within the limit before the first session
  double afterWeek1 = 0;  // the same on the morning of the second week's first session
  double afterWeek2 = 0;
  double delayed = 0;     // and a test delay after the last session
  SimulatedChild::TestParts delayedParts;  // the delayed test's facts, split as ChanceParts
  double minutesWeek1 = 0, minutesWeek2 = 0, minutes = 0;  // played by then
};

struct ScheduleRuns {
  std::string name;
  std::vector<ChildRun> children;
};

// The expected number of facts a test at `day` finds right within `withinMs`: the sum
// over all 169 of each one's chance, so the score has no test-day luck in it.
double TestScore(const SimulatedChild& child, double day, double withinMs);

// The days (since the first session's midnight) the sessions start on.
std::vector<double> SessionDays(const Design& design);

// Every child of the design through every schedule, in order; deterministic for its seed.
std::vector<ScheduleRuns> RunDesign(const Design& design, const std::vector<ScheduleKind>& schedules);

// One child (the design's `index`-th) through one schedule, the schedule's object kept.
ChildRun RunChild(const Design& design, int index, Schedule& schedule);
uint64_t ChildSeed(const Design& design, int index);

}  // namespace qblearn
