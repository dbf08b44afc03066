// The sound layer's entry point, shared by the module that carries it and the game that loads it.
#pragma once
#include <memory>
#include <string>

#include "media/MediaSource.h"
#include "media/Sequencer.h"
#include "media/SoundEffectPlayer.h"

namespace qb {

class AudioDevice;

// SDL, its mixer and the synthesizer bring some forty libraries with them, about 10 ms of
// loading before the program's first line runs. The game links none of them: it loads
// them with this module, on a thread of its own, beside its start (AudioLoader).
struct AudioModule {
  int version;
  // Makes the run's audio device and opens it, so the first sound finds it open. Called on
  // the loading thread; the loader holds the device for the run.
  std::shared_ptr<AudioDevice> (*openDevice)();
  // The players of the sound effects and the songs, on the run's device.
  std::unique_ptr<SoundOutput> (*makeSoundOutput)(std::shared_ptr<AudioDevice> device,
                                                  MediaSource waves);
  std::unique_ptr<Sequencer> (*makeSequencer)(std::shared_ptr<AudioDevice> device,
                                              const std::string& soundFontPath);
  // Runs `work` on a thread of the sound layer's own and waits for it: the per-thread state
  // that layer keeps for a thread (its error text, its thread-local slots) is freed when one
  // of its own threads ends, never when another does.
  void (*runOnOwnThread)(void (*work)(void*), void* context);
};

inline constexpr int AudioModuleVersion = 3;
inline constexpr const char* AudioModuleEntry = "qb_audio_module";
// The module's file: beside the game's executable in the build tree, in the game's own
// folder under the library folder once installed.
inline constexpr const char* AudioModuleFile = "quillbee-audio.so";

}  // namespace qb
