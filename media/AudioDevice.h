// The one audio device of the run, shared by the sound effects and the music.
#pragma once
#include <memory>

namespace qb {

// Opened at the first need and closed when its last user lets go. Without a sound
// device (or with a broken one) it stays closed for the rest of the run and every
// sound and song simply goes unheard.
class AudioDevice {
 public:
  AudioDevice() = default;
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Tries to open the device at the first call only; true while it is open.
  bool Ready();
  // The mixer's output rate, 16-bit stereo samples; 0 until Ready() has succeeded.
  int frequency() const { return frequency_; }

 private:
  enum class State { Untried, Open, Failed };
  State state_ = State::Untried;
  bool subsystemUp_ = false;
  int frequency_ = 0;
};

// The device the players of this run share: the same one as long as any player holds it.
std::shared_ptr<AudioDevice> SharedAudioDevice();

}  // namespace qb
