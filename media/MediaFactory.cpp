// Creates the run's sound-effect and music players on the program's resources and the mixer.
#include "media/Media.h"

#include "media/AudioDevice.h"
#include "media/FluidSequencer.h"
#include "media/MusicTrackPlayer.h"
#include "media/SoundEffectPlayer.h"
#include "media/SoundFont.h"
#include "media/WaveBank.h"
#include "platform/Resources.h"

namespace qb {
namespace {

MediaSource ResourceSource(ResourceKind kind) {
  MediaSource source;
  source.ids = [kind] { return ResourceIds(kind); };
  source.bytes = [kind](int id) -> std::optional<MediaBytes> {
    std::optional<QByteArray> raw = LoadRawResource(kind, id);
    if (!raw) return std::nullopt;
    return MediaBytes(raw->begin(), raw->end());
  };
  return source;
}

}  // namespace

std::unique_ptr<SoundEffects> MakeSoundEffects(const SettingsRecord& settings) {
  MediaSource waves = ResourceSource(ResourceKind::Wave);
  auto output = std::make_unique<WaveBank>(SharedAudioDevice(), waves);
  return std::make_unique<SoundEffectPlayer>(settings, std::move(waves), std::move(output));
}

std::unique_ptr<MusicPlayer> MakeMusicPlayer(const SettingsRecord& settings,
                                             const std::string& startDirectory) {
  auto sequencer = std::make_unique<FluidSequencer>(SharedAudioDevice(), FindSoundFont());
  return std::make_unique<MusicTrackPlayer>(settings, startDirectory,
                                            ResourceSource(ResourceKind::Midi),
                                            std::move(sequencer));
}

}  // namespace qb
