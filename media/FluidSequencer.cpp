// Driving the synthesizer's file player from the game thread, loading it on its own thread and rendering it on the audio thread.
#include "media/FluidSequencer.h"

#include <dlfcn.h>
#include <fluidsynth.h>
#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "media/TrackFiles.h"
#include "media/formats/MidiFile.h"

namespace qb {
namespace {

constexpr double MusicGain = 0.5;

// Only a whole, well-formed song is opened; a damaged one fails here, like a file the
// sequencer cannot open, instead of playing as silence.
bool IsSong(const std::vector<char>& bytes) {
  return ParseMidi(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()),
                                            bytes.size()))
      .has_value();
}

// Read by the song files' own rule: a FIFO or a link in a song's place is refused at once.
bool ReadWholeFile(const std::string& path, std::vector<char>& bytes) {
  std::optional<MediaBytes> read = ReadTrackFile(path);
  if (!read) return false;
  bytes.assign(read->begin(), read->end());
  return true;
}

// The synthesizer's library converts the SoundFont's samples in an OpenMP loop: by
// default a thread per core, each spinning for a while after the loop, some 150 to 400 ms
// of CPU for a load one thread does in about 25 ms. The setting holds for the threads
// this (loading) thread starts, and only when the library was built with OpenMP.
void LoadOnThisThreadAlone() {
  using SetThreads = void (*)(int);
  static const auto setThreads =
      reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
  if (setThreads) setThreads(1);
}

}  // namespace

struct FluidSequencer::Impl {
  std::shared_ptr<AudioDevice> device;
  std::string soundFontPath;
  // The game thread's view of the synthesizer.
  enum class Synth { None, Loading, Loaded, Failed } synthState = Synth::None;
  std::thread loader;
  std::atomic<bool> loaderDone = false;
  bool hooked = false;  // the game thread's: Render is hooked into the mixer

  // The game thread swaps songs, the loader brings the synthesizer in and the audio
  // thread renders: everything below is only touched while holding this.
  std::mutex mutex;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  bool synthReady = false;
  fluid_player_t* player = nullptr;
  std::vector<char> waitingSong;  // opened before the synthesizer was in
  bool waitingPlay = false;

  int openDevice = 0;  // the game thread's
  int lastDevice = 0;

  bool Prepare();
  void Load(int rate);
  void Settle();
  bool StartPlayerLocked(const std::vector<char>& bytes);
  void DropPlayer();
  static void Render(void* self, uint8_t* stream, int len);
};

// Starts the synthesizer's load at the first song; false when music cannot play.
bool FluidSequencer::Impl::Prepare() {
  Settle();
  if (synthState == Synth::Loading || synthState == Synth::Loaded) return true;
  if (synthState == Synth::Failed) return false;
  if (soundFontPath.empty() || !device || !device->Ready()) {
    synthState = Synth::Failed;
    return false;
  }
  synthState = Synth::Loading;
  loaderDone = false;
  // Hooked in at once, rendering silence until the SoundFont is in: the device counts as in
  // use from now on and is not closed as idle while the load lasts.
  hooked = device->HookMusic(&Impl::Render, this);
  loader = std::thread([this, rate = device->frequency()] { Load(rate); });
  return true;
}

// The game thread takes in the loader's outcome once it has finished.
void FluidSequencer::Impl::Settle() {
  if (synthState != Synth::Loading || !loaderDone) return;
  if (loader.joinable()) loader.join();
  {
    std::lock_guard<std::mutex> lock(mutex);
    synthState = synthReady ? Synth::Loaded : Synth::Failed;
  }
  if (synthState == Synth::Failed && hooked) {
    device->HookMusic(nullptr, nullptr);
    hooked = false;
  }
}

// Runs on the loading thread.
void FluidSequencer::Impl::Load(int rate) {
  // Nothing is logged: a song that cannot be played is simply not heard.
  for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) {
    fluid_set_log_function(level, nullptr, nullptr);
  }
  LoadOnThisThreadAlone();
  fluid_settings_t* newSettings = new_fluid_settings();
  fluid_synth_t* newSynth = nullptr;
  if (newSettings) {
    fluid_settings_setnum(newSettings, "synth.sample-rate", rate);
    // The player's clock is the rendered samples, so a song keeps time with what is heard.
    fluid_settings_setstr(newSettings, "player.timing-source", "sample");
    // Background music, softer than the sound effects but clearly heard beside them.
    fluid_settings_setnum(newSettings, "synth.gain", MusicGain);
    newSynth = new_fluid_synth(newSettings);
    if (newSynth && fluid_synth_sfload(newSynth, soundFontPath.c_str(), 1) == FLUID_FAILED) {
      delete_fluid_synth(newSynth);
      newSynth = nullptr;
    }
    if (!newSynth) {
      delete_fluid_settings(newSettings);
      newSettings = nullptr;
    }
  }
  {
    std::lock_guard<std::mutex> lock(mutex);
    settings = newSettings;
    synth = newSynth;
    synthReady = newSynth != nullptr;
    // The song opened meanwhile starts now, as it would have had the SoundFont been in.
    if (synthReady && !waitingSong.empty() && StartPlayerLocked(waitingSong) && waitingPlay)
      fluid_player_play(player);
    waitingSong.clear();
    waitingPlay = false;
  }
  loaderDone = true;
}

bool FluidSequencer::Impl::StartPlayerLocked(const std::vector<char>& bytes) {
  fluid_player_t* made = new_fluid_player(synth);
  if (!made) return false;
  if (fluid_player_add_mem(made, bytes.data(), bytes.size()) != FLUID_OK) {
    delete_fluid_player(made);
    return false;
  }
  player = made;
  return true;
}

void FluidSequencer::Impl::Render(void* self, uint8_t* stream, int len) {
  auto* impl = static_cast<Impl*>(self);
  std::lock_guard<std::mutex> lock(impl->mutex);
  // The mixer hands over a silent buffer; it stays silent while no song is open.
  if (!impl->player || !impl->synthReady) return;
  fluid_synth_write_s16(impl->synth, len / 4, stream, 0, 2, stream, 1, 2);
}

void FluidSequencer::Impl::DropPlayer() {
  std::lock_guard<std::mutex> lock(mutex);
  waitingSong.clear();
  waitingPlay = false;
  if (player) {
    fluid_player_stop(player);
    delete_fluid_player(player);
    player = nullptr;
  }
  if (synthReady) fluid_synth_all_sounds_off(synth, -1);
  openDevice = 0;
}

FluidSequencer::FluidSequencer(std::shared_ptr<AudioDevice> device, std::string soundFontPath)
    : impl_(std::make_unique<Impl>()) {
  impl_->device = std::move(device);
  impl_->soundFontPath = std::move(soundFontPath);
}

FluidSequencer::~FluidSequencer() { Release(); }

int FluidSequencer::Open(const std::string& path) {
  std::vector<char> bytes;
  if (!ReadWholeFile(path, bytes) || !IsSong(bytes)) return 0;
  if (!impl_->Prepare()) return 0;
  if (impl_->openDevice != 0) impl_->DropPlayer();
  std::lock_guard<std::mutex> lock(impl_->mutex);
  if (impl_->synthReady) {
    if (!impl_->StartPlayerLocked(bytes)) return 0;
  } else {
    impl_->waitingSong = std::move(bytes);
  }
  impl_->openDevice = ++impl_->lastDevice;
  return impl_->openDevice;
}

bool FluidSequencer::Play(int device) {
  if (device == 0 || device != impl_->openDevice) return false;
  std::lock_guard<std::mutex> lock(impl_->mutex);
  if (impl_->player) return fluid_player_play(impl_->player) == FLUID_OK;
  // Still loading: the song starts with the SoundFont. A load that failed left nothing.
  if (impl_->waitingSong.empty()) return false;
  impl_->waitingPlay = true;
  return true;
}

bool FluidSequencer::IsStopped(int device) {
  if (device == 0 || device != impl_->openDevice) return false;
  impl_->Settle();
  // The audio thread moves the player's position while it renders.
  std::lock_guard<std::mutex> lock(impl_->mutex);
  fluid_player_t* player = impl_->player;
  if (!player) return false;  // not started yet, or never will be: nothing has ended
  if (fluid_player_get_status(player) == FLUID_PLAYER_DONE) return true;
  // The file player only calls itself done once the last notes have died away, seconds
  // after the song's final event; the song has ended when its last event has passed.
  const int total = fluid_player_get_total_ticks(player);
  return total > 0 && fluid_player_get_current_tick(player) >= total;
}

void FluidSequencer::Stop(int device) {
  if (device == 0 || device != impl_->openDevice) return;
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->waitingPlay = false;
  if (!impl_->player) return;
  fluid_player_stop(impl_->player);
  fluid_synth_all_sounds_off(impl_->synth, -1);
}

void FluidSequencer::Close(int device) {
  if (device == 0 || device != impl_->openDevice) return;
  impl_->DropPlayer();
}

void FluidSequencer::Release() {
  WaitForSynth();
  // Unhooked first: no render is under way or can start once this returns.
  if (impl_->hooked) impl_->device->HookMusic(nullptr, nullptr);
  impl_->hooked = false;
  impl_->DropPlayer();
  fluid_synth_t* synth;
  fluid_settings_t* settings;
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    synth = impl_->synth;
    settings = impl_->settings;
    impl_->synth = nullptr;
    impl_->settings = nullptr;
    impl_->synthReady = false;
  }
  if (synth) {
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    // The SoundFont's samples are many small blocks; handing the freed heap back lets the
    // resident memory fall with the music off, instead of waiting for the next song.
    malloc_trim(0);
  }
  if (impl_->synthState == Impl::Synth::Loaded) impl_->synthState = Impl::Synth::None;
}

bool FluidSequencer::hasSynth() const {
  impl_->Settle();
  return impl_->synthState == Impl::Synth::Loading || impl_->synthState == Impl::Synth::Loaded;
}

void FluidSequencer::WaitForSynth() {
  if (impl_->synthState != Impl::Synth::Loading) return;
  impl_->loader.join();
  impl_->loaderDone = true;
  impl_->Settle();
}

}  // namespace qb
