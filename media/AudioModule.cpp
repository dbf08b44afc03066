// The module the game loads at run time: the mixer's players behind the sound layer's entry point.
#include "media/AudioModule.h"

#include <SDL.h>

#include "media/AudioDevice.h"
#include "media/FluidSequencer.h"
#include "media/WaveBank.h"

namespace qb {
namespace {

// Ready's result is dropped on purpose of the contract: a device that failed to open is still
// returned, and its later calls return false.
std::shared_ptr<AudioDevice> OpenDevice() {
  auto device = std::make_shared<AudioDevice>();
  device->Ready();
  return device;
}

std::unique_ptr<SoundOutput> MakeSoundOutput(std::shared_ptr<AudioDevice> device,
                                             MediaSource waves) {
  return std::make_unique<WaveBank>(std::move(device), std::move(waves));
}

std::unique_ptr<Sequencer> MakeSequencer(std::shared_ptr<AudioDevice> device,
                                         const std::string& soundFontPath) {
  return std::make_unique<FluidSequencer>(std::move(device), soundFontPath);
}

void RunOnOwnThread(void (*work)(void*), void* context) {
  // Lives on this stack frame while the new thread reads it, so the wait below must come before
  // returning.
  struct Call {
    void (*work)(void*);
    void* context;
  } call{work, context};
  SDL_Thread* thread = SDL_CreateThread(
      [](void* c) -> int {
        auto* call = static_cast<Call*>(c);
        call->work(call->context);
        return 0;
      },
      "qb-audio-start", &call);
  // Without a thread the work still runs, here: the loader's work sets done_ and calls the waiting
  // callbacks.
  if (!thread) {
    work(context);
    return;
  }
  SDL_WaitThread(thread, nullptr);
}

// Filled by position, so the order must match AudioModule's fields; LoadModule compares the
// version before using the pointers.
const AudioModule module{AudioModuleVersion, &OpenDevice, &MakeSoundOutput, &MakeSequencer,
                         &RunOnOwnThread};

}  // namespace
}  // namespace qb

// Unmangled, because dlsym looks it up by the text in AudioModuleEntry.
extern "C" __attribute__((visibility("default"))) const qb::AudioModule* qb_audio_module() {
  return &qb::module;
}
