// The WAVE reader: a well-formed file reads back exactly; damaged ones are refused.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "media/formats/WaveFile.h"

namespace qb {
namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, the reverse of MIDI; bits above the lower 16 are dropped.
void Put16(Bytes& b, uint32_t v) { b.push_back(v & 0xFF), b.push_back((v >> 8) & 0xFF); }
void Put32(Bytes& b, uint32_t v) { Put16(b, v & 0xFFFF), Put16(b, v >> 16); }
// The size field holds the length without padding, and an odd body gets one zero byte after it.
// The three-byte LIST body is stored with size 3 but takes 12 bytes with its tag, size and
// padding.
void Chunk(Bytes& b, const char* tag, const Bytes& body) {
  b.insert(b.end(), tag, tag + 4);
  Put32(b, static_cast<uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() % 2) b.push_back(0);
}
// Builds the 16-byte basic format body. Block align is the last argument but is written before the
// bits per sample. It isn't checked against channels and bits, so a test can pass one that doesn't
// fit.
Bytes Fmt(uint16_t tag, uint16_t ch, uint32_t rate, uint16_t bits, uint16_t align) {
  Bytes f;
  Put16(f, tag), Put16(f, ch), Put32(f, rate), Put32(f, rate * align), Put16(f, align), Put16(f, bits);
  return f;
}
// The RIFF size counts the WAVE tag and the chunks but not the first 8 bytes. For ValidPcm that is
// 24 + 16 + 4 = 44, in a file of 52 bytes.
Bytes Riff(const Bytes& chunks) {
  Bytes b{'R', 'I', 'F', 'F'};
  Put32(b, static_cast<uint32_t>(chunks.size() + 4));
  b.insert(b.end(), {'W', 'A', 'V', 'E'});
  b.insert(b.end(), chunks.begin(), chunks.end());
  return b;
}
// 16-bit mono at 8000 Hz: samples 0, 1000, -1000, 32767.
Bytes ValidPcm() {
  Bytes chunks, data;
  Chunk(chunks, "fmt ", Fmt(1, 1, 8000, 16, 2));
  // The cast keeps the two's complement bits: -1000 is 0xFC18, stored as 18 FC.
  for (int16_t s : {0, 1000, -1000, 32767}) Put16(data, static_cast<uint16_t>(s));
  Chunk(chunks, "data", data);
  return Riff(chunks);
}

TEST(WaveFile, ReadsFormatAndSamplesOfAPcmFile) {
  auto w = ParseWave(ValidPcm());
  ASSERT_TRUE(w);
  EXPECT_EQ(w->formatTag, WaveFormatPcm);
  EXPECT_EQ(w->channels, 1);
  EXPECT_EQ(w->sampleRate, 8000u);
  EXPECT_EQ(w->bitsPerSample, 16);
  // One frame is one block align: 8 data bytes / 2 = 4.
  EXPECT_EQ(w->FrameCount(), 4u);
  EXPECT_DOUBLE_EQ(w->Seconds(), 4.0 / 8000);
  EXPECT_EQ(DecodeWaveSamples(*w), (std::vector<int16_t>{0, 1000, -1000, 32767}));
}

TEST(WaveFile, ReadsMuLawWithFactChunkAndSkipsUnknownChunks) {
  Bytes chunks, fmt = Fmt(7, 1, 8000, 8, 1);
  // The extra field makes the format body 18 bytes, so the reader must accept more than the basic
  // 16.
  Put16(fmt, 0);  // cbSize
  Chunk(chunks, "fmt ", fmt);
  Bytes fact;
  Put32(fact, 3);
  Chunk(chunks, "fact", fact);
  Chunk(chunks, "LIST", {'x', 'y', 'z'});  // odd size: padded
  // One byte a sample, matching the 3 in the fact chunk. The odd length adds a padding byte, which
  // must not be decoded as a fourth sample.
  Chunk(chunks, "data", {0xFF, 0x80, 0x00});
  auto w = ParseWave(Riff(chunks));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->formatTag, WaveFormatMuLaw);
  EXPECT_EQ(w->factSamples, 3u);
  EXPECT_EQ(DecodeWaveSamples(*w), (std::vector<int16_t>{0, 32124, -32124}));
}

TEST(WaveFile, CompandedAndEightBitCodesDecodeToKnownLevels) {
  // Mu-law has two codes for zero, one for each sign.
  EXPECT_EQ(MuLawToLinear(0xFF), 0);
  EXPECT_EQ(MuLawToLinear(0x7F), 0);
  EXPECT_EQ(MuLawToLinear(0xFE), 8);
  EXPECT_EQ(MuLawToLinear(0xEF), 132);
  // A-law has no zero: its smallest levels are 8 and -8, and the top bit of the code gives the
  // sign.
  EXPECT_EQ(ALawToLinear(0xD5), 8);
  EXPECT_EQ(ALawToLinear(0x55), -8);
  EXPECT_EQ(ALawToLinear(0xAA), 32256);
  Bytes chunks;
  Chunk(chunks, "fmt ", Fmt(1, 2, 11025, 8, 2));
  // Eight-bit PCM is unsigned with silence at 0x80, so a level is (code - 128) * 256: 0xFF gives
  // 127 * 256 = 32512 and 0x00 gives -32768. The two channels alternate, making two frames.
  Chunk(chunks, "data", {0x80, 0xFF, 0x00, 0x80});
  auto w = ParseWave(Riff(chunks));
  ASSERT_TRUE(w);
  EXPECT_EQ(DecodeWaveSamples(*w), (std::vector<int16_t>{0, 32512, -32768, 0}));
}

TEST(WaveFile, ExtensibleFormatReportsItsSubFormat) {
  Bytes fmt = Fmt(0xFFFE, 2, 44100, 16, 4);
  // The extension is 22 bytes: valid bits, a four-byte channel mask and the 16-byte sub-format.
  Put16(fmt, 22), Put16(fmt, 16), Put32(fmt, 3);
  Put16(fmt, 1);  // sub-format GUID, starting with the PCM tag
  // 16 basic bytes, 2 for the extension size and 22 of extension make 40; the rest of the GUID is
  // left zero.
  fmt.resize(40, 0);
  Bytes chunks;
  Chunk(chunks, "fmt ", fmt);
  Chunk(chunks, "data", {1, 0, 2, 0});
  auto w = ParseWave(Riff(chunks));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->formatTag, WaveFormatPcm);
  EXPECT_EQ(w->FrameCount(), 1u);
}

struct Damage {
  const char* name;
  std::function<Bytes()> make;
};

// Overwrites one 32-bit field and leaves the other bytes alone. The copy has no bounds check, so
// the offset may be at most 48 in the 52-byte file. Patched(40, 9) claims 9 data bytes where 8
// follow, the smallest possible overrun.
Bytes Patched(size_t at, uint32_t value) {
  Bytes b = ValidPcm();
  std::memcpy(b.data() + at, &value, 4);  // little-endian host, as the format
  return b;
}

// Offsets in ValidPcm: RIFF size 4, fmt size 16, fmt body 20.., data size 40.
const Damage Damages[] = {
    {"zero-length", [] { return Bytes{}; }},
    {"truncated header", [] { Bytes b = ValidPcm(); b.resize(10); return b; }},
    {"not RIFF", [] { Bytes b = ValidPcm(); b[0] = 'X'; return b; }},
    {"not WAVE", [] { Bytes b = ValidPcm(); b[8] = 'X'; return b; }},
    {"RIFF size past the end", [] { return Patched(4, 1000); }},
    {"fmt size past the end", [] { return Patched(16, 0xFFFFFFF0u); }},
    {"data size past the end", [] { return Patched(40, 9); }},
    {"fmt too short", [] {
       Bytes chunks;
       // Fourteen bytes of value 1, two short of the basic format body; braces instead of
       // parentheses would make a two-byte list.
       Chunk(chunks, "fmt ", Bytes(14, 1));
       Chunk(chunks, "data", {0, 0});
       return Riff(chunks);
     }},
    {"block align inconsistent", [] {
       Bytes chunks;
       // Two channels of 16 bits need a block align of 4, not 2.
       Chunk(chunks, "fmt ", Fmt(1, 2, 8000, 16, 2));
       Chunk(chunks, "data", {0, 0, 0, 0});
       return Riff(chunks);
     }},
    {"no channels", [] {
       Bytes chunks;
       // Block align 0 agrees with zero channels, so the channel count itself has to be refused,
       // before anything divides by the align.
       Chunk(chunks, "fmt ", Fmt(1, 0, 8000, 16, 0));
       Chunk(chunks, "data", {0, 0});
       return Riff(chunks);
     }},
    {"no data chunk", [] {
       Bytes chunks;
       Chunk(chunks, "fmt ", Fmt(1, 1, 8000, 16, 2));
       return Riff(chunks);
     }},
    {"data before fmt", [] {
       Bytes chunks;
       // Both chunks are well formed and only their order is wrong: the samples can't be
       // interpreted before the format is known.
       Chunk(chunks, "data", {0, 0});
       Chunk(chunks, "fmt ", Fmt(1, 1, 8000, 16, 2));
       return Riff(chunks);
     }},
};

TEST(WaveFile, RefusesDamagedFiles) {
  // Patched starts from this same file, so it must be accepted for the refusals to mean anything.
  ASSERT_TRUE(ParseWave(ValidPcm()));
  for (const Damage& d : Damages) EXPECT_FALSE(ParseWave(d.make())) << d.name;
}

TEST(WaveFile, RefusesEveryTruncationOfAValidFile) {
  const Bytes full = ValidPcm();
  // Runs from the empty file to one lacking only its last byte. The RIFF size still promises 52
  // bytes in all, so even a cut between two chunks is detectable.
  for (size_t n = 0; n < full.size(); ++n) {
    const Bytes cut(full.begin(), full.begin() + static_cast<long>(n));
    EXPECT_FALSE(ParseWave(cut)) << "first " << n << " bytes";
  }
}

}  // namespace
}  // namespace qb
