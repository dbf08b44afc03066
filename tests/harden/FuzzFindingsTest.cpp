// Inputs the fuzzers found that once crashed a reader, each kept as a case that must now be read or rejected cleanly.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "media/formats/WaveFile.h"

namespace {

std::vector<uint8_t> Le16(uint16_t v) { return {uint8_t(v), uint8_t(v >> 8)}; }
std::vector<uint8_t> Le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

void Append(std::vector<uint8_t>& to, const std::vector<uint8_t>& bytes) {
  to.insert(to.end(), bytes.begin(), bytes.end());
}

// A RIFF WAVE file with a 16-byte fmt chunk of the given tag and block size, and 12 data bytes.
std::vector<uint8_t> WaveWithBlockAlign(uint16_t tag, uint16_t blockAlign) {
  std::vector<uint8_t> fmt;
  Append(fmt, Le16(tag));
  Append(fmt, Le16(2));        // channels
  Append(fmt, Le32(44100));
  Append(fmt, Le32(0x09001698));
  Append(fmt, Le16(blockAlign));
  Append(fmt, Le16(24));       // bits per sample
  std::vector<uint8_t> body = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  Append(body, Le32(static_cast<uint32_t>(fmt.size())));
  Append(body, fmt);
  Append(body, {'d', 'a', 't', 'a'});
  Append(body, Le32(12));
  for (uint8_t i = 0; i < 12; ++i) body.push_back(i);
  std::vector<uint8_t> file = {'R', 'I', 'F', 'F'};
  Append(file, Le32(static_cast<uint32_t>(body.size())));
  Append(file, body);
  return file;
}

// An encoding the reader passes through (3 is floating point) with a block size of 0
// divided by zero when the data was cut to whole blocks.
TEST(FuzzFindings, WaveOfAnUnknownEncodingNeedsABlockSize) {
  struct Case {
    uint16_t tag, blockAlign;
    bool read;
    size_t dataBytes;
  };
  const Case cases[] = {
      {3, 0, false, 0},
      {0x55, 0, false, 0},
      {3, 8, true, 8},   // the data is cut to one whole block of 8
      {3, 5, true, 10},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> file = WaveWithBlockAlign(c.tag, c.blockAlign);
    const auto wave = qb::ParseWave(std::span<const uint8_t>(file));
    ASSERT_EQ(wave.has_value(), c.read) << c.tag << "/" << c.blockAlign;
    if (!wave) continue;
    EXPECT_EQ(wave->data.size(), c.dataBytes);
    EXPECT_TRUE(qb::DecodeWaveSamples(*wave).empty());
  }
}

}  // namespace
