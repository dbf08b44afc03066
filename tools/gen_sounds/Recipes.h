// The list of every sound effect of the game: its id, how it is stored and how it is made.
#pragma once
#include <functional>
#include <vector>

#include "Synth.h"
#include "WaveWriter.h"

namespace qb::synth {

struct Recipe {
  int id;
  double rate;
  int channels;        // 1, or 2 for the stereo card sounds
  Encoding encoding;
  uint32_t seed;       // fixed noise seed, so every run writes the same bytes
  // Fills the tracks (one per channel, already at `rate`).
  std::function<void(std::vector<Track*>&)> make;
};

const std::vector<Recipe>& Recipes();

}  // namespace qb::synth
