// The game's one random generator: every random choice of the program goes through it.
#pragma once
#include <cstdint>

namespace qb {

inline constexpr int RandomMax = 32767;

// srand: restarts the sequence from a seed.
void SeedRandom(uint32_t seed);
// srand(time): seeds from the clock (the game seeds at start-up and in the companion).
void SeedRandomFromClock();
// rand: the next value, 0..RandomMax.
int NextRandom();
// 0 when n <= 0, otherwise NextRandom() % n. Its first call in a run seeds from the clock.
int32_t RandomBelow(int32_t n);
// A value first..first+count-1 that differs from `last`, stored back into `last`.
// With count <= 1: first, and `last` is left alone.
int32_t PickWithoutRepeat(int32_t first, int32_t count, int32_t& last);

// Tests pin the clock that seeding reads, and forget that RandomBelow has seeded,
// so every outcome of a run can be reproduced. Pass nullptr to go back to the real clock.
using RandomClock = uint32_t (*)();
void SetRandomClockForTesting(RandomClock clock);
void ResetRandomForTesting(uint32_t seed);

}  // namespace qb
