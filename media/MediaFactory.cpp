// Creates the run's sound-effect and music players (silent stand-ins until playback exists).
#include "media/Media.h"

namespace qb {
namespace {

class SilentSounds final : public SoundEffects {
 public:
  void CountSoundEffects() override {}
  int praiseSoundCount() const override { return 0; }
  int wrongSoundCount() const override { return 0; }
  void PlaySoundEffect(int, int) override {}
};

class SilentMusic final : public MusicPlayer {
 public:
  void ExtractMusicTracks() override {}
  int trackCount() const override { return 0; }
  void StartMusic(int) override {}
  void StopMusic() override {}
  void PollMusic() override {}
  void DeleteMusicTracks() override {}
};

}  // namespace

std::unique_ptr<SoundEffects> MakeSoundEffects(const SettingsRecord&) {
  return std::make_unique<SilentSounds>();
}
std::unique_ptr<MusicPlayer> MakeMusicPlayer(const SettingsRecord&, const std::string&) {
  return std::make_unique<SilentMusic>();
}

}  // namespace qb
