// The game's one random generator: the classic portable rand/srand pair, seeded from the clock.
#include "Random.h"

#include <ctime>

namespace qb {
namespace {

uint32_t state = 1;           // rand's sequence before any seeding
bool belowSeeded = false;     // RandomBelow seeds once per run
RandomClock pinnedClock = nullptr;

uint32_t ClockNow() {
  return pinnedClock ? pinnedClock() : static_cast<uint32_t>(std::time(nullptr));
}

}  // namespace

void SeedRandom(uint32_t seed) { state = seed; }

void SeedRandomFromClock() { SeedRandom(ClockNow()); }

int NextRandom() {
  state = state * 1103515245u + 12345u;
  return static_cast<int>((state / 65536u) % 32768u);
}

int32_t RandomBelow(int32_t n) {
  if (!belowSeeded) {
    belowSeeded = true;
    SeedRandomFromClock();
  }
  if (n <= 0) return 0;
  return NextRandom() % n;
}

int32_t PickWithoutRepeat(int32_t first, int32_t count, int32_t& last) {
  if (count <= 1) return first;
  int32_t value;
  do {
    value = first + RandomBelow(count);
  } while (value == last);
  last = value;
  return value;
}

void SetRandomClockForTesting(RandomClock clock) { pinnedClock = clock; }

void ResetRandomForTesting(uint32_t seed) {
  SeedRandom(seed);
  belowSeeded = true;
}

}  // namespace qb
