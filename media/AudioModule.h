// The sound layer's entry point, shared by the module that carries it and the game that loads it.
#pragma once
#include <memory>
#include <string>

#include "media/MediaSource.h"
#include "media/Sequencer.h"
#include "media/SoundEffectPlayer.h"

namespace qb {

// SDL, its mixer and the synthesizer bring some forty libraries with them, about 10 ms of
// loading before the program's first line runs. The game links none of them: it loads
// them with this module, on a thread of its own, beside its start (AudioLoader).
struct AudioModule {
  int version;
  // Opens the run's audio device, so the first sound finds it open. Called on the loading thread.
  void (*openDevice)();
  std::unique_ptr<SoundOutput> (*makeSoundOutput)(MediaSource waves);
  std::unique_ptr<Sequencer> (*makeSequencer)(const std::string& soundFontPath);
};

inline constexpr int AudioModuleVersion = 1;
inline constexpr const char* AudioModuleEntry = "qb_audio_module";
// The module's file: beside the game's executable in the build tree, in the game's own
// folder under the library folder once installed.
inline constexpr const char* AudioModuleFile = "quillbee-audio.so";

}  // namespace qb
