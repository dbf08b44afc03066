// Reads RIFF WAVE files from memory: the format, the sample data, decoding to 16-bit.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qb {

inline constexpr uint16_t WaveFormatPcm = 1;
inline constexpr uint16_t WaveFormatALaw = 6;
inline constexpr uint16_t WaveFormatMuLaw = 7;
inline constexpr uint16_t WaveFormatExtensible = 0xFFFE;

struct WaveFile {
  uint16_t formatTag = 0;      // for extensible files, the tag of the sub-format
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint32_t byteRate = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  std::optional<uint32_t> factSamples;  // the fact chunk's sample count, when present
  std::vector<uint8_t> data;            // the data chunk, whole frames only

  uint32_t FrameCount() const { return blockAlign ? static_cast<uint32_t>(data.size() / blockAlign) : 0; }
  double Seconds() const { return sampleRate ? static_cast<double>(FrameCount()) / sampleRate : 0.0; }
};

// Parses a complete RIFF WAVE file. Returns nothing for anything truncated, inconsistent
// or of a layout this reader does not know; never reads outside `bytes`.
std::optional<WaveFile> ParseWave(std::span<const uint8_t> bytes);

// The samples as signed 16-bit, channels interleaved, for PCM of 8/16/24/32 bits, mu-law
// and A-law. Empty for any other encoding.
std::vector<int16_t> DecodeWaveSamples(const WaveFile& wave);

int16_t MuLawToLinear(uint8_t code);
int16_t ALawToLinear(uint8_t code);

}  // namespace qb
