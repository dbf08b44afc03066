// Loads the sound layer's module on a thread of its own, opens the run's one audio device with it, and makes the players' outputs on that device.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <mutex>
#include <thread>
#include <vector>

#include "media/AudioModule.h"

namespace qb {

// One per run, made by the application and handed to the players, which it must outlive.
class AudioLoader {
 public:
  AudioLoader() = default;
  ~AudioLoader();
  AudioLoader(const AudioLoader&) = delete;
  AudioLoader& operator=(const AudioLoader&) = delete;

  // Starts loading the module and opening the device on the loading thread (once), and
  // has `then` called there when done; called at once, here, when that is already over.
  void Start(std::function<void()> then = nullptr);
  // The module, waiting for a load under way (and starting one not yet begun); nullptr when
  // it cannot be loaded: then nothing is heard, as on a machine without sound.
  const AudioModule* Get();
  // The sound effects' output and the songs' sequencer on the run's device, or nullptr
  // without the module.
  std::unique_ptr<SoundOutput> MakeSoundOutput(MediaSource waves);
  std::unique_ptr<Sequencer> MakeSequencer(const std::string& soundFontPath);

 private:
  void Load();

  std::mutex mutex_;
  std::thread thread_;
  bool started_ = false;
  bool done_ = false;
  std::vector<std::function<void()>> then_;
  const AudioModule* module_ = nullptr;
  std::shared_ptr<AudioDevice> device_;  // the run's, opened by the module's loading
};

}  // namespace qb
