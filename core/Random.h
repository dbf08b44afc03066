// The game's one random generator: every random choice of the program goes through it.
#pragma once
#include <cstdint>

namespace qb {

inline constexpr int RandomMax = 32767;

// The generator's state as a value: the classic portable rand/srand pair. What draws from
// it is handed the generator, so a seeded one replays every choice of a run.
class Random {
 public:
  // srand: restarts the sequence from a seed.
  void Seed(uint32_t seed) { state_ = seed; }
  // srand(time): seeds from the clock (the game seeds at start-up and in the companion).
  void SeedFromClock();
  // rand: the next value, 0..RandomMax.
  int Next();
  // 0 when n <= 0, otherwise Next() % n. Its first call seeds from the clock, unless the
  // generator was made seeded (Seeded).
  int32_t Below(int32_t n);
  // A value first..first+count-1 that differs from `last`, stored back into `last`.
  // With count <= 1: first, and `last` is left alone.
  int32_t PickWithoutRepeat(int32_t first, int32_t count, int32_t& last);

  // A generator whose sequence starts at `seed`, Below's own seeding already done.
  static Random Seeded(uint32_t seed) {
    Random random;
    random.state_ = seed;
    random.belowSeeded_ = true;
    return random;
  }

 private:
  uint32_t state_ = 1;        // rand's sequence before any seeding
  bool belowSeeded_ = false;  // Below seeds once
};

// The program's generator, until each owner is handed it.
Random& GameRandom();

// The program's generator through its old names.
void SeedRandom(uint32_t seed);
void SeedRandomFromClock();
int NextRandom();
int32_t RandomBelow(int32_t n);
int32_t PickWithoutRepeat(int32_t first, int32_t count, int32_t& last);

// Tests pin the clock that seeding reads, and forget that RandomBelow has seeded,
// so every outcome of a run can be reproduced. Pass nullptr to go back to the real clock.
using RandomClock = uint32_t (*)();
void SetRandomClockForTesting(RandomClock clock);
void ResetRandomForTesting(uint32_t seed);

}  // namespace qb
