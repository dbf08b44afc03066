// Driving the synthesizer's file player from the game thread and rendering it on the audio thread.
#include "media/FluidSequencer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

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

}  // namespace

struct FluidSequencer::Impl {
  std::shared_ptr<AudioDevice> device;
  std::string soundFontPath;
  enum class Synth { Loading, Loaded, Failed } synthState = Synth::Failed;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  std::thread loader;

  // The audio thread renders while the game thread swaps songs: `player` is only
  // changed, and the synthesizer only touched, while holding this.
  std::mutex mutex;
  fluid_player_t* player = nullptr;
  int openDevice = 0;
  int lastDevice = 0;

  void StartLoading();
  bool LoadSynth(int rate);
  bool EnsureSynth();
  void DropPlayer();
  static void Render(void* self, Uint8* stream, int len);
};

// Loading the SoundFont takes tens of milliseconds, so it runs beside the game's
// start-up and is normally done long before the first song.
void FluidSequencer::Impl::StartLoading() {
  if (soundFontPath.empty() || !device || !device->Ready()) {
    synthState = Synth::Failed;
    return;
  }
  synthState = Synth::Loading;
  loader = std::thread([this, rate = device->frequency()] { LoadSynth(rate); });
}

// Runs on the loading thread; touches nothing but its own synthesizer.
bool FluidSequencer::Impl::LoadSynth(int rate) {
  // Nothing is logged: a song that cannot be played is simply not heard.
  for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) {
    fluid_set_log_function(level, nullptr, nullptr);
  }
  settings = new_fluid_settings();
  if (!settings) return false;
  fluid_settings_setnum(settings, "synth.sample-rate", rate);
  // The player's clock is the rendered samples, so a song keeps time with what is heard.
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  // Background music, softer than the sound effects but clearly heard beside them.
  fluid_settings_setnum(settings, "synth.gain", MusicGain);
  synth = new_fluid_synth(settings);
  if (!synth || fluid_synth_sfload(synth, soundFontPath.c_str(), 1) == FLUID_FAILED) {
    if (synth) delete_fluid_synth(synth);
    synth = nullptr;
    delete_fluid_settings(settings);
    settings = nullptr;
    return false;
  }
  return true;
}

bool FluidSequencer::Impl::EnsureSynth() {
  if (synthState != Synth::Loading) return synthState == Synth::Loaded;
  loader.join();
  synthState = synth ? Synth::Loaded : Synth::Failed;
  if (synth) Mix_HookMusic(&Impl::Render, this);
  return synth != nullptr;
}

void FluidSequencer::Impl::Render(void* self, Uint8* stream, int len) {
  auto* impl = static_cast<Impl*>(self);
  std::lock_guard<std::mutex> lock(impl->mutex);
  // The mixer hands over a silent buffer; it stays silent while no song is open.
  if (!impl->player) return;
  fluid_synth_write_s16(impl->synth, len / 4, stream, 0, 2, stream, 1, 2);
}

void FluidSequencer::Impl::DropPlayer() {
  std::lock_guard<std::mutex> lock(mutex);
  if (player) {
    fluid_player_stop(player);
    delete_fluid_player(player);
    player = nullptr;
  }
  if (synth) fluid_synth_all_sounds_off(synth, -1);
  openDevice = 0;
}

FluidSequencer::FluidSequencer(std::shared_ptr<AudioDevice> device, std::string soundFontPath)
    : impl_(std::make_unique<Impl>()) {
  impl_->device = std::move(device);
  impl_->soundFontPath = std::move(soundFontPath);
  impl_->StartLoading();
}

FluidSequencer::~FluidSequencer() {
  impl_->EnsureSynth();  // a load still under way finishes first
  impl_->DropPlayer();
  if (impl_->synthState == Impl::Synth::Loaded) {
    Mix_HookMusic(nullptr, nullptr);  // waits out a render in progress
    delete_fluid_synth(impl_->synth);
    delete_fluid_settings(impl_->settings);
  }
}

int FluidSequencer::Open(const std::string& path) {
  std::vector<char> bytes;
  if (!ReadWholeFile(path, bytes) || !IsSong(bytes)) return 0;
  if (!impl_->EnsureSynth()) return 0;
  if (impl_->openDevice != 0) impl_->DropPlayer();
  std::lock_guard<std::mutex> lock(impl_->mutex);
  fluid_player_t* player = new_fluid_player(impl_->synth);
  if (!player) return 0;
  if (fluid_player_add_mem(player, bytes.data(), bytes.size()) != FLUID_OK) {
    delete_fluid_player(player);
    return 0;
  }
  impl_->player = player;
  impl_->openDevice = ++impl_->lastDevice;
  return impl_->openDevice;
}

bool FluidSequencer::Play(int device) {
  if (device == 0 || device != impl_->openDevice) return false;
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return fluid_player_play(impl_->player) == FLUID_OK;
}

bool FluidSequencer::IsStopped(int device) {
  if (device == 0 || device != impl_->openDevice) return false;
  // The audio thread moves the player's position while it renders.
  std::lock_guard<std::mutex> lock(impl_->mutex);
  fluid_player_t* player = impl_->player;
  if (fluid_player_get_status(player) == FLUID_PLAYER_DONE) return true;
  // The file player only calls itself done once the last notes have died away, seconds
  // after the song's final event; the song has ended when its last event has passed.
  const int total = fluid_player_get_total_ticks(player);
  return total > 0 && fluid_player_get_current_tick(player) >= total;
}

void FluidSequencer::Stop(int device) {
  if (device == 0 || device != impl_->openDevice) return;
  std::lock_guard<std::mutex> lock(impl_->mutex);
  fluid_player_stop(impl_->player);
  fluid_synth_all_sounds_off(impl_->synth, -1);
}

void FluidSequencer::Close(int device) {
  if (device == 0 || device != impl_->openDevice) return;
  impl_->DropPlayer();
}

}  // namespace qb
