// The game's one random generator: the classic portable rand/srand pair, seeded from the clock.
#include "Random.h"

#include <ctime>

namespace qb {

uint32_t Random::TimeOfDay() { return static_cast<uint32_t>(std::time(nullptr)); }

int Random::Next() {
  state_ = state_ * 1103515245u + 12345u;
  return static_cast<int>((state_ / 65536u) % 32768u);
}

int32_t Random::Below(int32_t n) {
  if (!belowSeeded_) {
    belowSeeded_ = true;
    SeedFromClock();
  }
  if (n <= 0) return 0;
  return Next() % n;
}

int32_t Random::PickWithoutRepeat(int32_t first, int32_t count, int32_t& last) {
  if (count <= 1) return first;
  int32_t value;
  do {
    value = first + Below(count);
  } while (value == last);
  last = value;
  return value;
}

}  // namespace qb
