// Reads Standard MIDI Files from memory: header, tracks, events, and the playing time.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qb {

struct MidiEvent {
  uint32_t tick = 0;       // absolute, from the start of the track
  uint8_t status = 0;      // 0x80..0xEF channel message, 0xFF meta, 0xF0/0xF7 system exclusive
  uint8_t data1 = 0;       // channel messages: the data bytes; meta: the type
  uint8_t data2 = 0;
  std::vector<uint8_t> payload;  // meta and system-exclusive contents

  int Channel() const { return status < 0xF0 ? (status & 0x0F) : -1; }
  bool IsNoteOn() const { return (status & 0xF0) == 0x90 && data2 > 0; }
};

struct MidiTrack {
  std::vector<MidiEvent> events;  // the end-of-track meta event is the last
  bool usedRunningStatus = false;
  uint32_t EndTick() const { return events.empty() ? 0 : events.back().tick; }
};

struct MidiFile {
  uint16_t format = 0;
  uint16_t division = 0;  // ticks per quarter note, or SMPTE when the top bit is set
  std::vector<MidiTrack> tracks;

  // Playing time up to the last end-of-track, following every tempo change.
  double DurationSeconds() const;
};

// Parses a complete Standard MIDI File (format 0, 1 or 2). Returns nothing for a
// truncated or malformed file, including a track without its end-of-track event;
// never reads outside `bytes`.
std::optional<MidiFile> ParseMidi(std::span<const uint8_t> bytes);

}  // namespace qb
