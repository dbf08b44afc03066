// The list of the benchmark's schedules: one line each, in the order of the tables.
#include "bench/learning/Schedules.h"

namespace qblearn {

std::vector<ScheduleKind> AllSchedules() {
  return {
      {"game rounds", [](uint32_t seed) { return std::make_unique<GameRounds>(true, seed); }},
      {"rounds without companion",
       [](uint32_t seed) { return std::make_unique<GameRounds>(false, seed); }},
      {"random drill", [](uint32_t seed) { return std::make_unique<RandomDrill>(seed); }},
      {"Leitner boxes", [](uint32_t seed) { return std::make_unique<LeitnerBoxes>(seed); }},
      {"spaced practice",
       [](uint32_t seed) {
         return std::make_unique<GameRounds>(true, seed, GameScreenTimes{}, qb::PlanChoice::Spaced);
       }},
  };
}

}  // namespace qblearn
