// Builds Standard MIDI Files: timed events per track, written with running status.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qb::music {

struct Event {
  uint32_t tick;
  int order;                   // at one tick: note-offs (0), settings (1), note-ons (2)
  std::vector<uint8_t> bytes;  // status byte first; meta events start with 0xFF
};

class TrackBuilder {
 public:
  void Meta(uint32_t tick, uint8_t type, const std::vector<uint8_t>& data);
  void Text(uint32_t tick, uint8_t type, const std::string& text);
  void Program(uint32_t tick, int channel, int program);
  void Control(uint32_t tick, int channel, int controller, int value);
  // A note from `tick` for `length` ticks; its end is a note-on with velocity 0.
  void Note(uint32_t tick, uint32_t length, int channel, int pitch, int velocity);
  // Encodes the events in time order with running status, then the end-of-track at `end`.
  std::vector<uint8_t> Encode(uint32_t end) const;

 private:
  std::vector<Event> events_;
};

// A format-1 file: header with `division` ticks per quarter note, then the track chunks.
std::vector<uint8_t> BuildMidiFile(uint16_t division, const std::vector<std::vector<uint8_t>>& tracks);

}  // namespace qb::music
