// The game's one random generator, as a value handed to whatever draws from it.
#pragma once
#include <cstdint>

namespace qb {

inline constexpr int RandomMax = 32767;

// The classic portable rand/srand pair. The run's generator is made once and handed by
// reference to everything that draws from it, so a seeded one replays every choice of a run.
class Random {
 public:
  // What seeding from the clock reads: seconds of the time of day in the game.
  using Clock = uint32_t (*)();
  static uint32_t TimeOfDay();

  explicit Random(Clock clock = &TimeOfDay) : clock_(clock) {}
  // A generator whose sequence starts at `seed`, Below's own seeding already done.
  static Random Seeded(uint32_t seed) {
    Random random;
    random.state_ = seed;
    random.belowSeeded_ = true;
    return random;
  }

  // srand: restarts the sequence from a seed.
  void Seed(uint32_t seed) { state_ = seed; }
  // srand(time): seeds from the clock (the game seeds at start-up and in the companion).
  void SeedFromClock() { Seed(clock_()); }
  // rand: the next value, 0..RandomMax.
  int Next();
  // 0 when n <= 0, otherwise Next() % n. Its first call seeds from the clock, unless the
  // generator was made Seeded; an earlier Seed does not count.
  int32_t Below(int32_t n);
  // A value first..first+count-1 that differs from `last`, stored back into `last`.
  // With count <= 1: first, and `last` is left alone.
  int32_t PickWithoutRepeat(int32_t first, int32_t count, int32_t& last);

 private:
  uint32_t state_ = 1;        // rand's sequence before any seeding
  bool belowSeeded_ = false;  // Below seeds once
  Clock clock_;
};

}  // namespace qb
