// The Standard MIDI File reader: a bounded cursor over each chunk, so no event can read
// past its track, and every loop step consumes at least one byte.
#include "MidiFile.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace qb {
namespace {

class Cursor {
 public:
  Cursor(const uint8_t* p, size_t n) : p_(p), n_(n) {}
  bool AtEnd() const { return pos_ >= n_; }
  bool Byte(uint8_t& b) {
    if (pos_ >= n_) return false;
    b = p_[pos_++];
    return true;
  }
  // A variable-length quantity: at most four bytes, as the file format allows.
  bool Vlq(uint32_t& v) {
    v = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t b;
      if (!Byte(b)) return false;
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) return true;
    }
    return false;
  }
  bool Bytes(size_t count, std::vector<uint8_t>& out) {
    if (count > n_ - pos_) return false;
    out.assign(p_ + pos_, p_ + pos_ + count);
    pos_ += count;
    return true;
  }

 private:
  const uint8_t* p_;
  size_t n_;
  size_t pos_ = 0;
};

uint32_t Be32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}
uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

bool ParseTrack(Cursor c, MidiTrack& track) {
  uint32_t tick = 0;
  uint8_t running = 0;
  while (!c.AtEnd()) {
    uint32_t delta;
    if (!c.Vlq(delta)) return false;
    if (delta > UINT32_MAX - tick) return false;
    tick += delta;
    uint8_t b;
    if (!c.Byte(b)) return false;
    MidiEvent e;
    e.tick = tick;
    if (b < 0x80) {
      // Running status: the data byte reuses the last channel status.
      if (!running) return false;
      e.status = running;
      e.data1 = b;
      track.usedRunningStatus = true;
    } else {
      e.status = b;
      if (b < 0xF0) {
        running = b;
        if (!c.Byte(e.data1)) return false;
      }
    }
    if (e.status < 0xF0) {
      if (e.data1 & 0x80) return false;
      const uint8_t kind = e.status & 0xF0;
      if (kind != 0xC0 && kind != 0xD0) {
        if (!c.Byte(e.data2) || (e.data2 & 0x80)) return false;
      }
      track.events.push_back(std::move(e));
      continue;
    }
    running = 0;  // meta and system-exclusive events cancel running status
    if (e.status == 0xFF) {
      uint32_t length;
      if (!c.Byte(e.data1) || (e.data1 & 0x80) || !c.Vlq(length) || !c.Bytes(length, e.payload)) return false;
      const bool end = e.data1 == 0x2F;
      track.events.push_back(std::move(e));
      if (end) return true;  // anything after the end of the track is ignored
    } else if (e.status == 0xF0 || e.status == 0xF7) {
      uint32_t length;
      if (!c.Vlq(length) || !c.Bytes(length, e.payload)) return false;
      track.events.push_back(std::move(e));
    } else {
      return false;  // real-time and system-common messages have no place in a file
    }
  }
  return false;  // the track ended without its end-of-track event
}

}  // namespace

std::optional<MidiFile> ParseMidi(std::span<const uint8_t> bytes) {
  const size_t n = bytes.size();
  const uint8_t* p = bytes.data();
  if (n < 14 || std::memcmp(p, "MThd", 4) != 0) return std::nullopt;
  const uint32_t headerSize = Be32(p + 4);
  if (headerSize < 6 || headerSize > n - 8) return std::nullopt;
  MidiFile file;
  file.format = Be16(p + 8);
  const uint16_t trackCount = Be16(p + 10);
  file.division = Be16(p + 12);
  if (file.format > 2 || trackCount == 0 || (file.format == 0 && trackCount != 1)) return std::nullopt;
  if (file.division == 0 || ((file.division & 0x8000) && (file.division & 0xFF) == 0)) return std::nullopt;

  size_t pos = 8 + static_cast<size_t>(headerSize);
  while (file.tracks.size() < trackCount) {
    if (n - pos < 8) return std::nullopt;  // fewer tracks than the header promises
    const uint32_t size = Be32(p + pos + 4);
    if (size > n - pos - 8) return std::nullopt;
    if (std::memcmp(p + pos, "MTrk", 4) == 0) {
      MidiTrack track;
      if (!ParseTrack(Cursor(p + pos + 8, size), track)) return std::nullopt;
      file.tracks.push_back(std::move(track));
    }
    // Chunks of other kinds are skipped, as readers are expected to do.
    pos += 8 + static_cast<size_t>(size);
  }
  return file;
}

double MidiFile::DurationSeconds() const {
  uint32_t end = 0;
  for (const MidiTrack& t : tracks) end = std::max(end, t.EndTick());
  if (division & 0x8000) {
    // SMPTE time: frames per second (29 stands for 29.97) times ticks per frame.
    const int fps = -static_cast<int8_t>(division >> 8);
    const double rate = (fps == 29 ? 29.97 : fps) * (division & 0xFF);
    return rate > 0 ? end / rate : 0.0;
  }
  // The tempo map: in format 1 it lives in the first track, but changes anywhere count.
  std::map<uint32_t, uint32_t> tempo;  // tick -> microseconds per quarter note
  for (const MidiTrack& t : tracks)
    for (const MidiEvent& e : t.events)
      if (e.status == 0xFF && e.data1 == 0x51 && e.payload.size() == 3 && e.tick <= end)
        tempo[e.tick] = (static_cast<uint32_t>(e.payload[0]) << 16) | (e.payload[1] << 8) | e.payload[2];
  double seconds = 0;
  uint32_t at = 0, us = 500000;  // 120 quarter notes a minute until told otherwise
  for (const auto& [tick, value] : tempo) {
    seconds += static_cast<double>(tick - at) * us / 1e6 / division;
    at = tick;
    us = value;
  }
  seconds += static_cast<double>(end - at) * us / 1e6 / division;
  return seconds;
}

}  // namespace qb
