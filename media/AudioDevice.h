// The one audio device of the run, shared by the sound effects and the music.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace qb {

// Opened at the first need, closed again once nothing has sounded for a while (no
// channel playing and no music hooked in), and opened again at the next need: an idle
// game keeps no device busy mixing silence. Without a sound device (or with a broken
// one) it stays closed for the rest of the run and every sound and song simply goes
// unheard.
class AudioDevice {
 public:
  // How long the device stays open after the last sound ended while no music is hooked in.
  static constexpr int DefaultIdleCloseMs = 5000;
  using MusicHook = void (*)(void* user, uint8_t* stream, int length);

  explicit AudioDevice(int idleCloseMs = DefaultIdleCloseMs);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Opens the device if it is closed; true while it is open. A device that failed to
  // open is not tried again.
  bool Ready();
  // Runs `use` with the device open and kept open until it returns, so the mixer can be
  // called in it; false, without running it, when there is no device. Counts as activity:
  // the idle time starts again.
  bool WithMixer(const std::function<void()>& use);
  // Hooks the music renderer into the mixer (nullptr unhooks it, waiting out a render in
  // progress). While one is hooked the device is never closed as idle.
  bool HookMusic(MusicHook hook, void* user);
  // The mixer's output rate, 16-bit stereo samples; 0 until it has opened once.
  int frequency() const;
  // How many times the device has been opened (tests and benchmarks).
  int openings() const;
  bool isOpen() const;

 private:
  bool OpenLocked();
  void CloseWhenIdle();

  enum class State { Untried, Open, Closed, Failed };
  const int idleCloseMs_;
  mutable std::mutex mutex_;
  State state_ = State::Untried;
  bool subsystemUp_ = false;
  bool musicHooked_ = false;
  std::atomic<int> frequency_ = 0;  // read from inside WithMixer too
  std::atomic<int> openings_ = 0;
  std::chrono::steady_clock::time_point lastUse_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread closer_;  // started with the first opening
};

}  // namespace qb
