// Standard MIDI File encoding: variable-length deltas, running status, chunk headers.
#include "MidiWriter.h"

#include <algorithm>

namespace qb::music {
namespace {

// Seven bits per byte, high group first, with the top bit set on all but the last byte. Groups are
// collected from the low end and written out in reverse: 480 becomes 83 60, and 0 is a single zero
// byte.
void PutVlq(std::vector<uint8_t>& out, uint32_t v) {
  uint8_t buf[5];
  int n = 0;
  buf[n++] = v & 0x7F;
  while (v >>= 7) buf[n++] = static_cast<uint8_t>(0x80 | (v & 0x7F));
  while (n) out.push_back(buf[--n]);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

}  // namespace

void TrackBuilder::Meta(uint32_t tick, uint8_t type, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> b{0xFF, type};
  PutVlq(b, static_cast<uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  events_.push_back({tick, 1, b});
}

void TrackBuilder::Text(uint32_t tick, uint8_t type, const std::string& text) {
  Meta(tick, type, std::vector<uint8_t>(text.begin(), text.end()));
}

// Channel must be 0..15 and program 0..127; neither is clamped here. Order 1 puts the change ahead
// of a note-on at the same tick.
void TrackBuilder::Program(uint32_t tick, int channel, int program) {
  events_.push_back({tick, 1, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(program)}});
}

void TrackBuilder::Control(uint32_t tick, int channel, int controller, int value) {
  events_.push_back({tick, 1,
                     {static_cast<uint8_t>(0xB0 | channel), static_cast<uint8_t>(controller),
                      static_cast<uint8_t>(value)}});
}

// Velocity is kept at 1 or more, since 0 would end the note. The length is at least one tick,
// because at equal ticks Encode places the end before the start and the note would be left
// sounding.
void TrackBuilder::Note(uint32_t tick, uint32_t length, int channel, int pitch, int velocity) {
  const uint8_t status = static_cast<uint8_t>(0x90 | channel);
  const uint8_t p = static_cast<uint8_t>(std::clamp(pitch, 0, 127));
  const uint8_t v = static_cast<uint8_t>(std::clamp(velocity, 1, 127));
  events_.push_back({tick, 2, {status, p, v}});
  events_.push_back({tick + std::max<uint32_t>(length, 1), 0, {status, p, 0}});
}

std::vector<uint8_t> TrackBuilder::Encode(uint32_t end) const {
  std::vector<Event> sorted = events_;
  for (Event& e : sorted) e.tick = std::min(e.tick, end);  // nothing sounds past the end
  // At one tick a note's end comes before a new start, so a repeated pitch is not cut off at once;
  // stability keeps other ties in the order they were added.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::vector<uint8_t> out;
  uint32_t now = 0;
  uint8_t running = 0;
  for (const Event& e : sorted) {
    PutVlq(out, e.tick - now);
    now = e.tick;
    const uint8_t status = e.bytes[0];
    if (status == 0xFF) {
      running = 0;  // meta events cancel running status
      out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    } else {
      // Notes end with the same status they start with, so a run of notes on one channel sends it
      // once.
      if (status != running) out.push_back(status);
      running = status;
      out.insert(out.end(), e.bytes.begin() + 1, e.bytes.end());
    }
  }
  PutVlq(out, end - now);
  out.insert(out.end(), {0xFF, 0x2F, 0x00});
  return out;
}

std::vector<uint8_t> BuildMidiFile(uint16_t division, const std::vector<std::vector<uint8_t>>& tracks) {
  std::vector<uint8_t> out{'M', 'T', 'h', 'd'};
  Put32(out, 6);
  // Format 1, the track count and the division, each as two bytes, high byte first; 480 is 01 E0.
  out.insert(out.end(), {0, 1, static_cast<uint8_t>(tracks.size() >> 8),
                         static_cast<uint8_t>(tracks.size() & 0xFF),
                         static_cast<uint8_t>(division >> 8), static_cast<uint8_t>(division & 0xFF)});
  for (const auto& t : tracks) {
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    Put32(out, static_cast<uint32_t>(t.size()));
    out.insert(out.end(), t.begin(), t.end());
  }
  return out;
}

}  // namespace qb::music
