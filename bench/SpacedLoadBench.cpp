// How long spaced practice takes to get ready for a child with a year of answers: reading answers.csv, replaying it into each fact's memory and fitting the child's rates.
//
// Usage: spaced_load_bench [DAYS] [ANSWERS_A_DAY] [RUNS]
// Writes a log of DAYS days (default 365) of ANSWERS_A_DAY counted answers (default 120,
// twenty minutes of brisk play) into a scratch folder in the current folder, as the game
// would have appended it, then loads it RUNS times (default 21) exactly as the game does
// at the start of a session. Prints the median and the longest load, in milliseconds,
// and each part's median. The scratch folder is removed afterwards.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/AnswerLog.h"
#include "core/ChildRates.h"
#include "core/FactHistory.h"
#include "core/SpacedSession.h"

namespace {

using namespace qb;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int days = argc > 1 ? std::max(1, std::atoi(argv[1])) : 365;
  const int perDay = argc > 2 ? std::max(1, std::atoi(argv[2])) : 120;
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 21;
  std::string pattern = (fs::current_path() / "spaced-load-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("spaced_load_bench: no scratch folder");
    return 1;
  }
  const fs::path scratch = pattern;
  const std::string log = (scratch / AnswerLogName).string();
  {
    std::ofstream out(log, std::ios::binary);
    out << AnswerLogHeader << '\n';
    std::mt19937 random(7);
    AnswerRecord r;
    r.time = {1797609600, 3600};
    for (int d = 0; d < days; ++d) {
      r.time.unixSeconds = 1797609600 + int64_t{d} * 86400;
      for (int i = 0; i < perDay; ++i) {
        r.time.unixSeconds += 5 + random() % 6;
        const int f = static_cast<int>(random() % TableFactCount);
        r.a = FirstFactor(f);
        r.b = SecondFactor(f);
        r.right = random() % 10 < 8;
        r.responseMs = 800 + static_cast<int32_t>(random() % 6000);
        r.mode = random() % 2 ? AnswerMode::Typed : AnswerMode::Choice;
        out << FormatAnswerLine(r) << '\n';
      }
    }
  }
  std::vector<double> read, replay, fit, total;
  std::size_t lines = 0;
  int due = 0;
  for (int i = 0; i < runs; ++i) {
    const auto t0 = Clock::now();
    const AnswerLog answers = ReadAnswerLog(log);
    const auto t1 = Clock::now();
    FactHistory history(MemoryModel{}, 3000);
    history.AddAll(answers.records);
    const auto t2 = Clock::now();
    const ChildRates rates = FitChildRates(history);
    due = FactsDueAt(history, rates.forgettingScale, history.lastAnswerSeconds() + 86400);
    const auto t3 = Clock::now();
    lines = answers.records.size();
    read.push_back(Ms(t0, t1));
    replay.push_back(Ms(t1, t2));
    fit.push_back(Ms(t2, t3));
    total.push_back(Ms(t0, t3));
  }
  std::printf("%zu answers (%d days, %ju bytes), %d loads: median %.1f ms, longest %.1f ms\n", lines,
              days, static_cast<uintmax_t>(fs::file_size(log)), runs, Median(total),
              *std::max_element(total.begin(), total.end()));
  std::printf("  median parts: read %.1f ms, replay %.1f ms, fit %.1f ms (facts due the next day: %d)\n",
              Median(read), Median(replay), Median(fit), due);
  fs::remove_all(scratch);
  return 0;
}
