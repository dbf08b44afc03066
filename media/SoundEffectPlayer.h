// Picks the sound of a group without repeating the last pick, and plays it when sounds are on.
#pragma once
#include <cstdint>
#include <memory>

#include "core/Ports.h"
#include "core/Random.h"
#include "core/SettingsRecord.h"
#include "media/MediaSource.h"

namespace qb {

// What actually makes a sound heard; the game's is the mixer (WaveBank).
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Starts sound `id` at once, cutting off one still playing; returns without waiting.
  virtual void Play(int id) = 0;
};

class SoundEffectPlayer final : public SoundEffects {
 public:
  // `settings` is read at every play, since the switches change while the game runs; the
  // sound of a group is drawn from `random`. Both must outlive the player.
  SoundEffectPlayer(const SettingsRecord& settings, MediaSource waves,
                    std::unique_ptr<SoundOutput> output, Random& random);

  void CountSoundEffects() override;
  int praiseSoundCount() const override { return praiseSoundCount_; }
  int wrongSoundCount() const override { return wrongSoundCount_; }
  void PlaySoundEffect(int firstId, int count) override;

  // The id picked last by any group and caller.
  int32_t lastSoundId() const { return lastSoundId_; }

 private:
  const SettingsRecord& settings_;
  Random& random_;
  MediaSource waves_;
  std::unique_ptr<SoundOutput> output_;
  int praiseSoundCount_ = 0;
  int wrongSoundCount_ = 0;
  int32_t lastSoundId_ = 0;
};

}  // namespace qb
