// Turns a song's tune and chords into a full arrangement: the tracks of a MIDI file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Song.h"

namespace qb::music {

struct Arrangement {
  std::vector<uint8_t> file;  // the whole Standard MIDI File
  double seconds = 0;
  int passes = 0;
};

// Fails (with a reason) when the song cannot be arranged within its length limits.
bool Arrange(const Song& song, Arrangement& out, std::string& error);

}  // namespace qb::music
