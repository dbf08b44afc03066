// Writes finished sample tracks as RIFF WAVE files: 16-bit PCM, or 8-bit mu-law at 8000 Hz.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Synth.h"

namespace qb::synth {

enum class Encoding { Pcm16, MuLaw };

// One or two channels of equal length and rate. Returns false if the file cannot be written.
bool WriteWave(const std::string& path, const std::vector<const Track*>& channels, Encoding encoding);

uint8_t LinearToMuLaw(int16_t sample);

}  // namespace qb::synth
