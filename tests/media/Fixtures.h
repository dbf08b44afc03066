// Small songs, sounds and resource sources built in memory for the media tests and bench.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "media/MediaSource.h"

namespace qbtest {

using qb::MediaBytes;

// Takes the low `bytes` bytes of the value, highest first: 480 in two bytes becomes 01 E0. At most
// four bytes can be asked for, since the value has 32 bits.
inline void PutBE(MediaBytes& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}
// The same with the lowest byte first, as RIFF wants it: 44100 (0xAC44) in four bytes becomes 44
// AC 00 00.
inline void PutLE(MediaBytes& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}
// Leaves out the closing zero, so a four-letter chunk tag takes exactly four bytes.
inline void PutText(MediaBytes& out, const char* text) {
  while (*text) out.push_back(static_cast<unsigned char>(*text++));
}

// A format-0 song at 120 beats a minute: `notes` piano notes of `beatFraction` beats
// each (480 ticks a beat), one after another.
inline MediaBytes MakeSong(const std::vector<int>& notes, double beats = 0.5) {
  MediaBytes track;
  const uint32_t length = static_cast<uint32_t>(480 * beats);
  // Seven bits go in each byte, built from the last byte forwards; every byte but the last has its
  // top bit set. 240 ticks become 81 70.
  auto delta = [&](uint32_t ticks) {  // variable-length quantity
    MediaBytes vlq{static_cast<unsigned char>(ticks & 0x7F)};
    while (ticks >>= 7) vlq.insert(vlq.begin(), static_cast<unsigned char>(0x80 | (ticks & 0x7F)));
    track.insert(track.end(), vlq.begin(), vlq.end());
  };
  delta(0); track.insert(track.end(), {0xC0, 0});  // piano
  for (int note : notes) {
    delta(0); track.insert(track.end(), {0x90, static_cast<unsigned char>(note), 110});
    delta(length); track.insert(track.end(), {0x80, static_cast<unsigned char>(note), 0});
  }
  // With its delta this event is the track's last four bytes; the test of a song without an end
  // cuts off exactly these.
  delta(0); track.insert(track.end(), {0xFF, 0x2F, 0x00});
  MediaBytes song;
  PutText(song, "MThd"); PutBE(song, 6, 4); PutBE(song, 0, 2); PutBE(song, 1, 2); PutBE(song, 480, 2);
  // The track is built in its own buffer because its length has to stand before it. The length's
  // lowest byte lands at offset 21 of the song and the events start at 22.
  PutText(song, "MTrk"); PutBE(song, static_cast<uint32_t>(track.size()), 4);
  song.insert(song.end(), track.begin(), track.end());
  return song;
}

enum class WaveCoding { Pcm16, MuLaw };

// Sample 16000 plus the bias is 16132, whose highest set bit is 0x2000: exponent 6, mantissa 15,
// and after the inversion 0x90. For -16000 only the sign bit differs, giving 0x10.
inline unsigned char MuLaw(int16_t sample) {
  int value = sample;
  const int sign = value < 0 ? 0x80 : 0;
  if (value < 0) value = -value;
  // The clamp keeps the biased value at 32767 or less, and the bias sets at least bit 0x80, so the
  // search below ends on a set bit.
  value = std::min(value, 32635) + 0x84;
  int exponent = 7;
  for (int mask = 0x4000; (value & mask) == 0 && exponent > 0; mask >>= 1) --exponent;
  const int mantissa = (value >> (exponent + 3)) & 0x0F;
  return static_cast<unsigned char>(~(sign | (exponent << 4) | mantissa));
}

// A RIFF WAVE of a sine tone at half of full scale.
inline MediaBytes MakeWave(WaveCoding coding, int rate, int channels, double seconds,
                           double hertz = 440) {
  const int frames = static_cast<int>(rate * seconds);
  MediaBytes data;
  for (int i = 0; i < frames; ++i) {
    const auto sample = static_cast<int16_t>(16000 * std::sin(2 * M_PI * hertz * i / rate));
    for (int c = 0; c < channels; ++c) {
      if (coding == WaveCoding::Pcm16) PutLE(data, static_cast<uint16_t>(sample), 2);
      else data.push_back(MuLaw(sample));
    }
  }
  const int bytesPerSample = coding == WaveCoding::Pcm16 ? 2 : 1;
  MediaBytes wave;
  // The size is written as zero here and filled in at the end, when the whole length is known.
  PutText(wave, "RIFF"); PutLE(wave, 0, 4); PutText(wave, "WAVE");
  PutText(wave, "fmt "); PutLE(wave, 16, 4);
  PutLE(wave, coding == WaveCoding::Pcm16 ? 1 : 7, 2);  // PCM or µ-law
  PutLE(wave, channels, 2); PutLE(wave, rate, 4);
  PutLE(wave, rate * channels * bytesPerSample, 4); PutLE(wave, channels * bytesPerSample, 2);
  PutLE(wave, 8 * bytesPerSample, 2);
  if (coding == WaveCoding::MuLaw) { PutText(wave, "fact"); PutLE(wave, 4, 4); PutLE(wave, frames, 4); }
  PutText(wave, "data"); PutLE(wave, static_cast<uint32_t>(data.size()), 4);
  wave.insert(wave.end(), data.begin(), data.end());
  // The RIFF size leaves out the tag and the size field themselves, eight bytes.
  const auto riffSize = static_cast<uint32_t>(wave.size() - 8);
  for (int i = 0; i < 4; ++i) wave[4 + i] = static_cast<unsigned char>(riffSize >> (8 * i));
  return wave;
}

// A resource source over a table of ids and bytes; an id mapped to nullopt is listed
// but cannot be loaded.
inline qb::MediaSource SourceOf(std::map<int, std::optional<MediaBytes>> table) {
  // Both functions below share this table, so it lives as long as either of them or a copy of the
  // source does.
  auto shared = std::make_shared<std::map<int, std::optional<MediaBytes>>>(std::move(table));
  qb::MediaSource source;
  source.ids = [shared] {
    std::vector<int> ids;
    for (const auto& entry : *shared) ids.push_back(entry.first);
    return ids;
  };
  source.bytes = [shared](int id) -> std::optional<MediaBytes> {
    auto found = shared->find(id);
    // An unknown id and a listed id without bytes give the same answer; only `ids` tells them
    // apart.
    return found == shared->end() ? std::nullopt : found->second;
  };
  return source;
}

// A file that cannot be opened gives nullopt, while an empty one gives empty bytes.
inline std::optional<MediaBytes> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return MediaBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace qbtest
