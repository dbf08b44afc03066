// Opens the mixer when a sound needs it and closes it again when the game has gone quiet.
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

AudioDevice::AudioDevice(int idleCloseMs) : idleCloseMs_(idleCloseMs) {}

bool AudioDevice::OpenLocked() {
  if (state_ == State::Open) return true;
  if (state_ == State::Failed) return false;
  if (state_ == State::Untried) {
    state_ = State::Failed;
    // The game owns its signals; the audio layer must not take over Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystemUp_ = true;
  }
  state_ = State::Failed;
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
  ++openings_;
  lastUse_ = std::chrono::steady_clock::now();
  if (!closer_.joinable()) closer_ = std::thread([this] { CloseWhenIdle(); });
  wake_.notify_all();
  return true;
}

bool AudioDevice::Ready() {
  std::lock_guard<std::mutex> lock(mutex_);
  return OpenLocked();
}

bool AudioDevice::WithMixer(const std::function<void()>& use) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!OpenLocked()) return false;
  use();
  lastUse_ = std::chrono::steady_clock::now();
  wake_.notify_all();
  return true;
}

bool AudioDevice::HookMusic(MusicHook hook, void* user) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!hook) {
    if (state_ == State::Open) Mix_HookMusic(nullptr, nullptr);
    musicHooked_ = false;
    lastUse_ = std::chrono::steady_clock::now();
    wake_.notify_all();
    return true;
  }
  if (!OpenLocked()) return false;
  Mix_HookMusic(reinterpret_cast<void (*)(void*, Uint8*, int)>(hook), user);
  musicHooked_ = true;
  return true;
}

// The closer's thread: sleeps until the device has been idle long enough, closes it
// (closing waits for SDL's mixing thread, some tens of milliseconds, which the game
// thread is spared) and sleeps again until it is next opened.
void AudioDevice::CloseWhenIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  const auto idle = std::chrono::milliseconds(idleCloseMs_);
  while (!stopping_) {
    if (state_ != State::Open) {
      wake_.wait(lock);
      continue;
    }
    const auto due = lastUse_ + idle;
    if (std::chrono::steady_clock::now() < due) {
      wake_.wait_until(lock, due);
      continue;
    }
    // A long sound still sounding, or music, keeps it open for another while.
    if (musicHooked_ || Mix_Playing(-1) > 0) {
      lastUse_ = std::chrono::steady_clock::now();
      continue;
    }
    Mix_CloseAudio();
    state_ = State::Closed;
  }
}

int AudioDevice::frequency() const { return frequency_; }
int AudioDevice::openings() const { return openings_; }

bool AudioDevice::isOpen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return state_ == State::Open;
}

AudioDevice::~AudioDevice() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
  }
  if (closer_.joinable()) closer_.join();
  if (state_ == State::Open) Mix_CloseAudio();
  if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace qb
