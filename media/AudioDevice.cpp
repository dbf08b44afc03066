// Opens and closes the mixer for the whole run.
#include "media/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

namespace qb {
namespace {
constexpr int OutputRate = 44100;
// About 23 ms at 44100 Hz: short enough that a sound starts with the click that caused it.
constexpr int OutputFrames = 1024;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card the ALSA library prints its failures to stderr
// while SDL probes it; the game says nothing about missing sound, so its library
// is told to keep quiet too. SDL later opens the same library and keeps the handler.
void QuietAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    set(&IgnoreAlsaError);
  }
}
}  // namespace

bool AudioDevice::Ready() {
  if (state_ != State::Untried) return state_ == State::Open;
  state_ = State::Failed;
  // The game owns its signals; the audio layer must not take over Ctrl+C.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystemUp_ = true;
  // Only the rate may differ from the request: the music renders 16-bit stereo itself.
  if (Mix_OpenAudioDevice(OutputRate, AUDIO_S16SYS, 2, OutputFrames, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
    return false;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS ||
      channels != 2) {
    Mix_CloseAudio();
    return false;
  }
  frequency_ = frequency;
  state_ = State::Open;
  return true;
}

AudioDevice::~AudioDevice() {
  if (state_ == State::Open) Mix_CloseAudio();
  if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioDevice> SharedAudioDevice() {
  static std::weak_ptr<AudioDevice> shared;
  std::shared_ptr<AudioDevice> device = shared.lock();
  if (!device) {
    device = std::make_shared<AudioDevice>();
    shared = device;
  }
  return device;
}

}  // namespace qb
