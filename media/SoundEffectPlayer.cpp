// Counting the sound groups and picking one sound per request.
#include "media/SoundEffectPlayer.h"

#include "core/Random.h"

namespace qb {

SoundEffectPlayer::SoundEffectPlayer(const SettingsRecord& settings, MediaSource waves,
                                     std::unique_ptr<SoundOutput> output, Random& random)
    : settings_(settings), random_(random), waves_(std::move(waves)), output_(std::move(output)) {}

void SoundEffectPlayer::CountSoundEffects() {
  praiseSoundCount_ = 0;
  wrongSoundCount_ = 0;
  if (!waves_.ids) return;
  for (int id : waves_.ids()) {
    if (id >= PraiseSoundFirst && id < WrongSoundFirst) ++praiseSoundCount_;
    else if (id >= WrongSoundFirst && id < DealSoundFirst) ++wrongSoundCount_;
  }
}

void SoundEffectPlayer::PlaySoundEffect(int firstId, int count) {
  // The pick happens with sounds off too, so switching them on again still avoids the
  // sound picked last; a group of one leaves the shared cell alone.
  const int id = count >= 2 ? random_.PickWithoutRepeat(firstId, count, lastSoundId_) : firstId;
  if (settings_.playSounds != 0 && output_) output_->Play(id);
}

}  // namespace qb
