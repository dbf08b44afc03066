// Fuzz target: the sound reader must reject or read any byte string, and decoding what it reads stays in bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "media/formats/WaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto wave = qb::ParseWave(std::span<const uint8_t>(data, size));
  if (!wave) return 0;
  // Whole frames only, and never more bytes than the file had.
  if (wave->data.size() > size) std::abort();
  if (wave->blockAlign != 0 && wave->data.size() % wave->blockAlign != 0) std::abort();
  const auto samples = qb::DecodeWaveSamples(*wave);
  if (!samples.empty() &&
      samples.size() != static_cast<size_t>(wave->FrameCount()) * wave->channels)
    std::abort();
  (void)wave->Seconds();
  return 0;
}
