// learning_bench (make bench-learning): how many facts simulated children keep, fluently, per
// minute played under the game's rounds and under plain flash-card schedules, side by side.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "bench/learning/Experiment.h"
#include "core/AnswerLog.h"
#include "core/PlayerRecord.h"

namespace {

using namespace qblearn;

// Linear interpolation between the two sorted values around position q * (n - 1), for q from 0 to
// 1. With {1, 2, 4, 8} and q = 0.25 the position is 0.75, so the result is 1 + 0.75 * (2 - 1) =
// 1.75. The vector comes by value, so sorting leaves the caller's order alone. An empty one gives
// NaN, which the tables print as such.
double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  const double at = q * (v.size() - 1);
  const size_t i = static_cast<size_t>(at);
  // At q = 1, or with a single value, i is the last index and has no upper neighbour, so that
  // value is returned as it stands.
  return i + 1 < v.size() ? v[i] + (at - i) * (v[i + 1] - v[i]) : v[i];
}

// "median [first quartile–third quartile]" of a figure of each child.
std::string Spread(const std::vector<ChildRun>& runs, const std::function<double(const ChildRun&)>& f,
                   const char* format = "%.1f") {
  std::vector<double> v;
  for (const ChildRun& r : runs) v.push_back(f(r));
  // `format` must take exactly one double. Each figure is cut at 31 characters, so the three with
  // their brackets and dash come to at most 97 and fit in `out`.
  char m[32], lo[32], hi[32], out[128];
  std::snprintf(m, sizeof m, format, Quantile(v, 0.5));
  std::snprintf(lo, sizeof lo, format, Quantile(v, 0.25));
  std::snprintf(hi, sizeof hi, format, Quantile(v, 0.75));
  std::snprintf(out, sizeof out, "%s [%s-%s]", m, lo, hi);
  return out;
}

// Negative when a child knows fewer facts at the delayed test than before the first session.
double Gain(const ChildRun& r) { return r.delayed - r.before; }

// One row per schedule. `all` must hold at least one schedule, because the closing line reads its
// first entry.
void Retention(const std::vector<ScheduleRuns>& all, const Design& d) {
  std::printf("\nFacts right within %.0f s at a test %g days after the last session "
              "(median [IQR] over %d children)\n",
              d.withinMs / 1000, d.testDelayDays, d.children);
  std::printf("%-26s %-20s %-20s %-22s %-20s %-20s %s\n", "schedule", "right at the test",
              "gained on the start", "gained per minute", "after week 1", "after week 2",
              "answers/min");
  for (const ScheduleRuns& s : all) {
    std::vector<double> perMinute;
    int answers = 0;
    double minutes = 0;
    for (const ChildRun& r : s.children) {
      answers += r.notes.countedAnswers;
      minutes += r.minutes;
    }
    // Gain per minute is divided child by child before the quartiles are taken, so it is not the
    // median gain over the median minutes. Answers per minute is pooled instead: all answers over
    // all minutes, which gives longer players more weight.
    std::printf("%-26s %-20s %-20s %-22s %-20s %-20s %.1f\n", s.name.c_str(),
                Spread(s.children, [](const ChildRun& r) { return r.delayed; }).c_str(),
                Spread(s.children, Gain).c_str(),
                Spread(s.children, [](const ChildRun& r) { return Gain(r) / r.minutes; }, "%.3f").c_str(),
                Spread(s.children, [](const ChildRun& r) { return r.afterWeek1; }).c_str(),
                Spread(s.children, [](const ChildRun& r) { return r.afterWeek2; }).c_str(),
                answers / minutes);
  }
  // The starting level is read from the first schedule alone, which speaks for the others only as
  // long as every schedule gets the same children.
  std::printf("(before the first session: %s facts)\n",
              Spread(all.front().children, [](const ChildRun& r) { return r.before; }).c_str());
}

// Where the facts not right at the delayed test are lost, in the child's own terms.
void Losses(const std::vector<ScheduleRuns>& all) {
  std::printf("\nThe delayed test's 169 facts, split (means over children)\n%-26s %12s %14s %12s %12s\n",
              "schedule", "right", "not taken in", "forgotten", "slow");
  for (const ScheduleRuns& s : all) {
    SimulatedChild::TestParts sum;
    for (const ChildRun& r : s.children) {
      sum.right += r.delayedParts.right;
      sum.notTakenIn += r.delayedParts.notTakenIn;
      sum.forgotten += r.delayedParts.forgotten;
      sum.slow += r.delayedParts.slow;
    }
    // At least 1, so a schedule without children prints zeros instead of dividing by zero.
    const double n = std::max<double>(s.children.size(), 1);
    std::printf("%-26s %12.1f %14.1f %12.1f %12.1f\n", s.name.c_str(), sum.right / n,
                sum.notTakenIn / n, sum.forgotten / n, sum.slow / n);
  }
}

// Milliseconds are summed over the children before the shares are taken, so a child who played
// longer weighs more. The heading and the rows both run over the kinds up to Spent::Count, which
// keeps the columns matched.
void TimeShares(const std::vector<ScheduleRuns>& all) {
  std::printf("\nWhere the time went (%% of play time, all children)\n%-26s", "schedule");
  for (int k = 0; k < static_cast<int>(Spent::Count); ++k)
    std::printf(" %17s", SpentName(static_cast<Spent>(k)));
  std::printf("\n");
  for (const ScheduleRuns& s : all) {
    TimeBook sum;
    for (const ChildRun& r : s.children)
      for (int k = 0; k < static_cast<int>(Spent::Count); ++k) sum.ms[k] += r.notes.time.ms[k];
    std::printf("%-26s", s.name.c_str());
    for (int k = 0; k < static_cast<int>(Spent::Count); ++k)
      std::printf(" %16.1f%%", 100.0 * sum.ms[k] / std::max<int64_t>(sum.total(), 1));
    std::printf("\n");
  }
}

// Averages each child's sessions first and then the children, so each child weighs the same
// however many sessions it had. Every child needs at least one session, and takenIn must have an
// entry for each one in newFactsSeen.
void NewFacts(const std::vector<ScheduleRuns>& all, const Design& d) {
  std::printf("\nNew facts per session against the child's acquisition rate (means over children)\n");
  std::printf("%-26s %8s %28s %28s\n", "schedule", "rate", "new facts seen: 1st, 2nd-5th, all",
              "taken in: 1st, 2nd-5th, all");
  for (const ScheduleRuns& s : all) {
    double rate = 0, seen[3] = {}, taken[3] = {};
    for (const ChildRun& r : s.children) {
      rate += r.rate;
      const auto& n = r.notes;
      const size_t sessions = n.newFactsSeen.size();
      // The first week ends early if the child had fewer sessions than a week holds. The middle
      // column runs from the second session to this bound, so its "2nd-5th" heading fits five
      // sessions a week.
      const size_t week = std::min<size_t>(d.sessionsPerWeek, sessions);
      seen[0] += n.newFactsSeen[0];
      taken[0] += n.takenIn[0];
      // With a single session in the week the loop body never runs, so the division by week - 1 =
      // 0 is not reached and the middle figures gain nothing from this child.
      for (size_t i = 1; i < week; ++i) {
        seen[1] += n.newFactsSeen[i] / double(week - 1);
        taken[1] += n.takenIn[i] / double(week - 1);
      }
      for (size_t i = 0; i < sessions; ++i) {
        seen[2] += n.newFactsSeen[i] / double(sessions);
        taken[2] += n.takenIn[i] / double(sessions);
      }
    }
    const double c = static_cast<double>(s.children.size());
    std::printf("%-26s %8.2f %18.1f, %5.1f, %5.1f %18.1f, %5.1f, %5.1f\n", s.name.c_str(), rate / c,
                seen[0] / c, seen[1] / c, seen[2] / c, taken[0] / c, taken[1] / c, taken[2] / c);
  }
}

void Gaps(const std::vector<ScheduleRuns>& all) {
  std::printf("\nDays between a fact's answers (counted answers, all children), and the share of\n"
              "them given straight after the fact was shown whole (echoes)\n");
  std::printf("%-26s %12s %12s %12s %12s %12s %14s %16s\n", "schedule", "< 10 min", "10 min-1 d",
              "1-3 d", "> 3 d", "median", "median > 1 h", "echo answers");
  for (const ScheduleRuns& s : all) {
    std::vector<double> gaps, apart;
    double answers = 0, echoes = 0;
    for (const ChildRun& r : s.children) {
      answers += r.notes.countedAnswers;
      echoes += r.notes.echoAnswers;
    }
    for (const ChildRun& r : s.children)
      for (const double g : r.notes.gapDays) {
        gaps.push_back(g);
        // Gaps of more than an hour are also kept apart, so that their median is not pulled down
        // by quick repeats.
        if (g > 1.0 / 24) apart.push_back(g);
      }
    double bins[4] = {};
    // Gaps are in days, so ten minutes is 10 / 1440. A gap of 0.5 goes to bin 1; exactly 1 and
    // exactly 3 both go to bin 2, and 3.1 to bin 3.
    for (const double g : gaps) ++bins[g < 10.0 / 1440 ? 0 : g < 1 ? 1 : g <= 3 ? 2 : 3];
    // The bins are shares of the gaps, while the echoes further down are a share of the counted
    // answers.
    const double n = std::max<double>(gaps.size(), 1);
    std::printf("%-26s %11.1f%% %11.1f%% %11.1f%% %11.1f%% %10.3f d %12.2f d %15.1f%%\n",
                s.name.c_str(), 100 * bins[0] / n, 100 * bins[1] / n, 100 * bins[2] / n,
                100 * bins[3] / n, Quantile(gaps, 0.5), Quantile(apart, 0.5),
                100 * echoes / std::max(answers, 1.0));
  }
}

void FirstReward(const std::vector<ScheduleRuns>& all) {
  std::printf("\nMinutes played to the first reward won\n");
  for (const ScheduleRuns& s : all) {
    // A negative firstRewardMinutes marks a child who won nothing. Such children are left out of
    // the quartiles, which is why the row also tells how many of them all it covers.
    std::vector<double> v;
    for (const ChildRun& r : s.children)
      if (r.notes.firstRewardMinutes >= 0) v.push_back(r.notes.firstRewardMinutes);
    if (v.empty()) {
      std::printf("%-26s no rewards\n", s.name.c_str());
      continue;
    }
    std::printf("%-26s %.1f [%.1f-%.1f] min, %zu of %zu children\n", s.name.c_str(),
                Quantile(v, 0.5), Quantile(v, 0.25), Quantile(v, 0.75), v.size(), s.children.size());
  }
}

// The schedules in order of their median gain, best first.
std::string Ranking(const std::vector<ScheduleRuns>& all) {
  std::vector<std::pair<double, std::string>> order;
  for (const ScheduleRuns& s : all) {
    std::vector<double> v;
    for (const ChildRun& r : s.children) v.push_back(Gain(r));
    order.push_back({Quantile(v, 0.5), s.name});
  }
  // Stable, so schedules with equal medians keep their order in `all` and the text is repeatable.
  // Medians of 12, 15 and 12 for A, B and C give "B > A > C".
  std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first > b.first; });
  std::string text;
  for (const auto& [gain, name] : order) text += (text.empty() ? "" : " > ") + name;
  return text;
}

// Runs the whole experiment again for each variant, so it multiplies the benchmark's running time.
// `baseRanking` must come from Ranking() over the same schedules in the same order, since the two
// are compared as text.
void Sensitivity(const Design& base, const std::vector<ScheduleKind>& schedules,
                 const std::string& baseRanking) {
  struct Variant {
    const char* name;
    std::function<void(Design&)> change;
  };
  // The variants set values outright, overriding the command line: after --minutes 20 the last one
  // has the same design as the main run.
  const Variant variants[] = {
      {"acquisition rate 3", [](Design& d) { d.child.acquisitionMean = 3; d.child.acquisitionSd = 0; }},
      {"acquisition rate 6", [](Design& d) { d.child.acquisitionMean = 6; d.child.acquisitionSd = 0; }},
      {"sessions of 5 min", [](Design& d) { d.sessionMinutes = 5; }},
      {"sessions of 20 min", [](Design& d) { d.sessionMinutes = 20; }},
  };
  std::printf("\nSensitivity: facts gained at the delayed test, median [IQR]\n%-22s", "variant");
  for (const ScheduleKind& k : schedules) std::printf(" %-24s", k.name.c_str());
  std::printf(" ranking\n");
  for (const Variant& v : variants) {
    // A fresh copy each time, so one variant's change does not carry over into the next.
    Design d = base;
    v.change(d);
    const auto all = RunDesign(d, schedules);
    std::printf("%-22s", v.name);
    for (const ScheduleRuns& s : all) std::printf(" %-24s", Spread(s.children, Gain).c_str());
    const std::string ranking = Ranking(all);
    std::printf(" %s%s\n", ranking.c_str(), ranking == baseRanking ? "" : "  (changed)");
  }
}

// Plays the first child through two weeks of the game's rounds ending a few days ago and
// leaves its player file and answer log in `folder`, for looking at the report.
int PlayLog(const Design& base, const std::string& folder) {
  Design design = base;
  design.weeks = 2;
  const qb::TimeStamp now = qb::LocalTimeStamp(std::time(nullptr));
  const int64_t local = now.unixSeconds + now.utcOffsetSeconds;
  // Takes the time of day off the local time, goes back to UTC, then back 14 days, matching the
  // two weeks set above. At 2000000 s with an offset of 3600, local time is 2003600, its midnight
  // 1987200, in UTC 1983600, and the start 774000.
  qb::TimeStamp midnight{local - local % 86400 - now.utcOffsetSeconds - 14 * 86400,
                         now.utcOffsetSeconds};
  GameRounds game(true, 1);
  game.SetCalendar(midnight);
  RunChild(design, 0, game);
  qb::PlayerRecord player = game.player();
  std::strcpy(player.playerName, "Simulated child");
  const std::string log = folder + "/" + qb::AnswerLogName;
  // Answers are appended, so a log left by an earlier run would otherwise be continued. A missing
  // file is no problem, as the result is ignored.
  std::remove(log.c_str());
  for (const qb::AnswerRecord& answer : game.answers())
    if (!qb::AppendAnswer(log, answer)) return 1;
  // Success is 0 here, whereas AppendAnswer returns true. If this write fails, the answer log
  // already written stays in the folder.
  if (qb::WritePlayerFile(folder + "/Player.plr", player, qb::PlayerRecordSize, true) != 0) return 1;
  std::printf("%zu answers in %s, the record beside it\n", game.answers().size(), log.c_str());
  return 0;
}

}  // namespace

// Exits with 2 on an unknown option or one lacking its value. --play-log returns at once, so only
// options before it take effect, and no tables are printed.
int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  Design design;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--children") == 0 && i + 1 < argc) design.children = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
      design.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    else if (std::strcmp(argv[i], "--minutes") == 0 && i + 1 < argc)
      design.sessionMinutes = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--play-log") == 0 && i + 1 < argc)
      return PlayLog(design, argv[++i]);
    else {
      std::fprintf(stderr, "usage: learning_bench [--children N] [--seed S] [--minutes M] [--play-log FOLDER]\n");
      return 2;
    }
  }
  std::printf("Learning benchmark: %d simulated children, seed %u, %d-minute sessions, %d a week "
              "for %d weeks; the same children and minutes in every schedule\n",
              design.children, design.seed, design.sessionMinutes, design.sessionsPerWeek,
              design.weeks);
  const std::vector<ScheduleKind> schedules = AllSchedules();
  const std::vector<ScheduleRuns> all = RunDesign(design, schedules);
  Retention(all, design);
  // Kept as the baseline against which Sensitivity marks a variant's ranking as changed.
  const std::string ranking = Ranking(all);
  std::printf("ranking by facts gained: %s\n", ranking.c_str());
  Losses(all);
  TimeShares(all);
  NewFacts(all, design);
  Gaps(all);
  FirstReward(all);
  Sensitivity(design, schedules, ranking);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("\n(%.1f s)\n", seconds);
  return 0;
}
