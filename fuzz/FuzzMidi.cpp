// Fuzz target: the song reader must reject or read any byte string, and what it reads must hold together.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "media/formats/MidiFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto midi = qb::ParseMidi(std::span<const uint8_t>(data, size));
  if (!midi) return 0;
  for (const qb::MidiTrack& track : midi->tracks) {
    // A track the reader accepts ends with its end-of-track event, in time order.
    if (track.events.empty()) std::abort();
    const qb::MidiEvent& last = track.events.back();
    if (last.status != 0xFF || last.data1 != 0x2F) std::abort();
    uint32_t tick = 0;
    for (const qb::MidiEvent& e : track.events) {
      if (e.tick < tick) std::abort();
      tick = e.tick;
    }
  }
  // The playing time follows every tempo change; it must come out finite and not negative.
  const double seconds = midi->DurationSeconds();
  if (!(seconds >= 0.0) || seconds > 1e12) std::abort();
  return 0;
}
