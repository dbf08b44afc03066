// The module the game loads at run time: the mixer's players behind the sound layer's entry point.
#include "media/AudioModule.h"

#include "media/AudioDevice.h"
#include "media/FluidSequencer.h"
#include "media/WaveBank.h"

namespace qb {
namespace {

// Held for the run from the first opening: the players made later share it.
std::shared_ptr<AudioDevice>& RunDevice() {
  static std::shared_ptr<AudioDevice> device = SharedAudioDevice();
  return device;
}

void OpenDevice() { RunDevice()->Ready(); }

std::unique_ptr<SoundOutput> MakeSoundOutput(MediaSource waves) {
  return std::make_unique<WaveBank>(RunDevice(), std::move(waves));
}

std::unique_ptr<Sequencer> MakeSequencer(const std::string& soundFontPath) {
  return std::make_unique<FluidSequencer>(RunDevice(), soundFontPath);
}

const AudioModule module{AudioModuleVersion, &OpenDevice, &MakeSoundOutput, &MakeSequencer};

}  // namespace
}  // namespace qb

extern "C" __attribute__((visibility("default"))) const qb::AudioModule* qb_audio_module() {
  return &qb::module;
}
