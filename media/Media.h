// The sound-effect and music players the game window creates for the run.
#pragma once
#include <memory>
#include <string>

#include "core/Ports.h"
#include "core/Random.h"
#include "core/SettingsRecord.h"

namespace qb {

class AudioLoader;

// Both read the switches of `settings` (playSounds, playMusic) at every use; the music
// player writes its track files into `startDirectory`, read when the tracks are
// extracted. Both sound through the run's one device, which `audio` loads and holds, and
// draw from the run's generator. The references must outlive the players.
std::unique_ptr<SoundEffects> MakeSoundEffects(const SettingsRecord& settings, AudioLoader& audio,
                                               Random& random);
std::unique_ptr<MusicPlayer> MakeMusicPlayer(const SettingsRecord& settings,
                                             const std::string& startDirectory,
                                             AudioLoader& audio, Random& random);

}  // namespace qb
