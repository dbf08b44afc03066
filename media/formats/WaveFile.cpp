// The RIFF WAVE reader: every size is checked against what is left before it is used.
#include "WaveFile.h"

#include <cstring>

namespace qb {
namespace {

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// Checks the fields that later arithmetic leans on. Whatever the encoding, a format that passes
// has a nonzero blockAlign, so ParseWave can divide by it.
bool FormatConsistent(const WaveFile& w) {
  if (w.channels == 0 || w.sampleRate == 0 || w.bitsPerSample == 0) return false;
  switch (w.formatTag) {
    case WaveFormatPcm:
      if (w.bitsPerSample != 8 && w.bitsPerSample != 16 && w.bitsPerSample != 24 && w.bitsPerSample != 32)
        return false;
      break;
    case WaveFormatMuLaw:
    case WaveFormatALaw:
      if (w.bitsPerSample != 8) return false;
      break;
    default:
      // Other encodings are passed through with their own block layout, which must
      // still have a size: the data is cut to whole blocks.
      return w.blockAlign != 0;
  }
  // 16-bit stereo at 44100 Hz must give a blockAlign of 4 and a byteRate of 176400. The product is
  // taken in 64 bits so that a huge sample rate cannot wrap round to a matching value.
  return w.blockAlign == w.channels * (w.bitsPerSample / 8) &&
         w.byteRate == static_cast<uint64_t>(w.sampleRate) * w.blockAlign;
}

}  // namespace

std::optional<WaveFile> ParseWave(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE"))
    return std::nullopt;
  // Held in 64 bits, since adding 8 to a size near the 32-bit limit would wrap. Bytes beyond
  // riffEnd are ignored.
  const uint64_t riffEnd = 8ull + Le32(bytes.data() + 4);
  if (riffEnd > bytes.size() || riffEnd < 12) return std::nullopt;

  WaveFile w;
  bool haveFmt = false, haveData = false;
  uint64_t pos = 12;
  while (pos + 8 <= riffEnd) {
    const uint8_t* head = bytes.data() + pos;
    const uint64_t size = Le32(head + 4);
    const uint64_t body = pos + 8;
    if (size > riffEnd - body) return std::nullopt;  // chunk runs past the end
    const uint8_t* p = bytes.data() + body;
    if (Tag(head, "fmt ")) {
      if (haveFmt || size < 16) return std::nullopt;
      w.formatTag = Le16(p);
      w.channels = Le16(p + 2);
      w.sampleRate = Le32(p + 4);
      w.byteRate = Le32(p + 8);
      w.blockAlign = Le16(p + 12);
      w.bitsPerSample = Le16(p + 14);
      if (w.formatTag == WaveFormatExtensible) {
        // cbSize, valid bits, channel mask, then the sub-format GUID whose first two bytes are the tag.
        if (size < 40 || Le16(p + 16) < 22) return std::nullopt;
        // Replaced before the consistency check, so extensible PCM meets the same rules as plain
        // PCM.
        w.formatTag = Le16(p + 24);
      }
      if (!FormatConsistent(w)) return std::nullopt;
      haveFmt = true;
    } else if (Tag(head, "fact")) {
      if (size < 4) return std::nullopt;
      w.factSamples = Le32(p);
    } else if (Tag(head, "data")) {
      if (haveData || !haveFmt) return std::nullopt;  // the data's layout comes from fmt
      // With a blockAlign of 4, a 10-byte chunk keeps 8 bytes; pos still advances by the full
      // size.
      const uint64_t whole = size - size % w.blockAlign;
      w.data.assign(p, p + whole);
      haveData = true;
    }
    // A 5-byte body advances by 6. If the last chunk's pad byte is absent, pos lands one past
    // riffEnd and the loop simply ends.
    pos = body + size + (size & 1);  // chunks are padded to an even length
  }
  if (!haveFmt || !haveData) return std::nullopt;
  return w;
}

// The code is stored inverted: 0xFF becomes 0 and decodes to 0, while 0x00 becomes 0xFF and gives
// (252 << 7) - 132, negated to -32124.
int16_t MuLawToLinear(uint8_t code) {
  const int u = static_cast<uint8_t>(~code);
  const int exponent = (u >> 4) & 0x07;
  const int mantissa = u & 0x0F;
  const int magnitude = (((mantissa << 3) + 0x84) << exponent) - 0x84;
  return static_cast<int16_t>((u & 0x80) ? -magnitude : magnitude);
}

// Here a set top bit means positive, and no code gives zero: 0xD5 decodes to 8, 0x55 to -8 and
// 0xAA to 32256.
int16_t ALawToLinear(uint8_t code) {
  const int a = code ^ 0x55;
  const int exponent = (a >> 4) & 0x07;
  const int mantissa = a & 0x0F;
  int magnitude = exponent == 0 ? (mantissa << 4) + 8 : ((mantissa << 4) + 0x108) << (exponent - 1);
  return static_cast<int16_t>((a & 0x80) ? magnitude : -magnitude);
}

// Samples keep the file's order, channels interleaved. An encoding not handled here yields an
// empty vector.
std::vector<int16_t> DecodeWaveSamples(const WaveFile& w) {
  std::vector<int16_t> out;
  // Passed-through encodings may have fewer than 8 bits per sample, hence the guard against
  // dividing by zero.
  const size_t count = w.data.size() / (w.bitsPerSample / 8 ? w.bitsPerSample / 8 : 1);
  const uint8_t* p = w.data.data();
  switch (w.formatTag) {
    case WaveFormatMuLaw:
      for (uint8_t b : w.data) out.push_back(MuLawToLinear(b));
      break;
    case WaveFormatALaw:
      for (uint8_t b : w.data) out.push_back(ALawToLinear(b));
      break;
    case WaveFormatPcm: {
      const size_t width = w.bitsPerSample / 8;
      out.reserve(count);
      for (size_t i = 0; i + width <= w.data.size(); i += width) {
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        if (width == 1) out.push_back(static_cast<int16_t>((p[i] - 128) << 8));
        else out.push_back(static_cast<int16_t>(Le16(p + i + width - 2)));  // the top 16 bits
      }
      break;
    }
    default:
      break;
  }
  return out;
}

}  // namespace qb
