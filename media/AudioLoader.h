// Loads the sound layer's module on a thread of its own and hands it out to the players.
#pragma once
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "media/AudioModule.h"

namespace qb {

class AudioLoader {
 public:
  // The run's loader.
  static AudioLoader& Shared();
  ~AudioLoader();

  // Starts loading the module and opening the device on the loading thread (once), and
  // has `then` called there when done; called at once, here, when that is already over.
  void Start(std::function<void()> then = nullptr);
  // The module, waiting for a load under way (and starting one not yet begun); nullptr when
  // it cannot be loaded: then nothing is heard, as on a machine without sound.
  const AudioModule* Get();

 private:
  void Load();

  std::mutex mutex_;
  std::thread thread_;
  bool started_ = false;
  bool done_ = false;
  std::vector<std::function<void()>> then_;
  const AudioModule* module_ = nullptr;
};

}  // namespace qb
