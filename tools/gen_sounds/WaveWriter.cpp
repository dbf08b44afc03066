// RIFF WAVE output: the header, fmt (and for mu-law a fact chunk), and the sample data.
#include "WaveWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace qb::synth {
namespace {

// Builds a whole wave file in memory and writes it in one go. Samples are interleaved frame by
// frame, then wrapped in chunks whose sizes come from the finished buffers, so each buffer must be
// complete before its size is written. Numbers go out low byte first, whatever the machine's own
// order.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

int16_t ToInt16(double v) {
  // Scaling by 32767 keeps both signs symmetric, so -1.0 becomes -32767.
  const double scaled = std::round(std::clamp(v, -1.0, 1.0) * 32767.0);
  return static_cast<int16_t>(scaled);
}

}  // namespace

uint8_t LinearToMuLaw(int16_t sample) {
  constexpr int Bias = 0x84;
  constexpr int Clip = 32635;
  int x = sample;
  const int sign = x < 0 ? 0x80 : 0;
  if (x < 0) x = -x;
  // The bias guarantees a set bit at 7 or above, and the clip keeps the sum within 15 bits. For
  // 1000 the sum is 1132: its top bit is 10, so the exponent is 3, the mantissa 1 and the inverted
  // byte 0xCE.
  x = std::min(x, Clip) + Bias;
  int exponent = 7;
  for (int mask = 0x4000; (x & mask) == 0 && exponent > 0; mask >>= 1) --exponent;
  const int mantissa = (x >> (exponent + 3)) & 0x0F;
  return static_cast<uint8_t>(~(sign | (exponent << 4) | mantissa));
}

bool WriteWave(const std::string& path, const std::vector<const Track*>& channels, Encoding encoding) {
  const uint16_t nch = static_cast<uint16_t>(channels.size());
  // Rate and length are taken from the first channel, so the list must not be empty.
  const uint32_t rate = static_cast<uint32_t>(channels[0]->rate);
  const size_t frames = channels[0]->s.size();
  std::vector<uint8_t> data;
  for (size_t i = 0; i < frames; ++i)
    for (const Track* c : channels) {
      const int16_t v = ToInt16(c->s[i]);
      if (encoding == Encoding::MuLaw)
        data.push_back(LinearToMuLaw(v));
      else
        Put16(data, static_cast<uint16_t>(v));
    }

  std::vector<uint8_t> fmt;
  const uint16_t bits = encoding == Encoding::MuLaw ? 8 : 16;
  const uint16_t blockAlign = static_cast<uint16_t>(nch * bits / 8);
  Put16(fmt, encoding == Encoding::MuLaw ? 7 : 1);
  Put16(fmt, nch);
  Put32(fmt, rate);
  Put32(fmt, rate * blockAlign);
  Put16(fmt, blockAlign);
  Put16(fmt, bits);
  if (encoding == Encoding::MuLaw) Put16(fmt, 0);  // non-PCM formats carry an (empty) extension

  std::vector<uint8_t> body;
  PutTag(body, "WAVE");
  PutTag(body, "fmt ");
  Put32(body, static_cast<uint32_t>(fmt.size()));
  body.insert(body.end(), fmt.begin(), fmt.end());
  if (encoding == Encoding::MuLaw) {
    PutTag(body, "fact");
    Put32(body, 4);
    Put32(body, static_cast<uint32_t>(frames));
  }
  PutTag(body, "data");
  Put32(body, static_cast<uint32_t>(data.size()));
  body.insert(body.end(), data.begin(), data.end());
  // The pad byte is left out of the data chunk's size but counted in the RIFF size below.
  if (data.size() % 2) body.push_back(0);  // chunks are word aligned

  std::vector<uint8_t> file;
  PutTag(file, "RIFF");
  Put32(file, static_cast<uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  return static_cast<bool>(out);
}

}  // namespace qb::synth
