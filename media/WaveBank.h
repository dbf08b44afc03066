// Plays the program's WAVE sounds on the mixer, one at a time, each decoded once.
#pragma once
#include <map>
#include <memory>

#include "media/AudioDevice.h"
#include "media/MediaSource.h"
#include "media/SoundEffectPlayer.h"

struct Mix_Chunk;

namespace qb {

class WaveBank final : public SoundOutput {
 public:
  WaveBank(std::shared_ptr<AudioDevice> device, MediaSource waves);
  ~WaveBank() override;
  WaveBank(const WaveBank&) = delete;
  WaveBank& operator=(const WaveBank&) = delete;

  // A sound that is missing or cannot be decoded stays silent; so does everything
  // without an audio device.
  void Play(int id) override;

 private:
  Mix_Chunk* Chunk(int id);
  void FreeChunks();

  std::shared_ptr<AudioDevice> device_;
  MediaSource waves_;
  std::map<int, Mix_Chunk*> chunks_;  // nullptr remembers a sound that failed to decode
  int chunkRate_ = 0;                 // the output rate the chunks were converted to
};

}  // namespace qb
