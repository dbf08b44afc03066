// Decoding WAVE sounds into mixer chunks and playing them on the one sound-effect channel.
#include "media/WaveBank.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace qb {
namespace {
// Every sound effect shares this channel, so a new one cuts off the one still sounding.
constexpr int EffectChannel = 0;
}  // namespace

WaveBank::WaveBank(std::shared_ptr<AudioDevice> device, MediaSource waves)
    : device_(std::move(device)), waves_(std::move(waves)) {}

WaveBank::~WaveBank() {
  if (chunks_.empty()) return;
  if (device_ && device_->isOpen()) device_->WithMixer([] { Mix_HaltChannel(EffectChannel); });
  FreeChunks();
}

void WaveBank::FreeChunks() {
  for (auto& [id, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  chunks_.clear();
}

// Called with the mixer open: decoding converts to the device's format.
Mix_Chunk* WaveBank::Chunk(int id) {
  // Opened again at another rate, the device needs every sound converted anew.
  if (const int rate = device_->frequency(); rate != chunkRate_) {
    FreeChunks();
    chunkRate_ = rate;
  }
  auto found = chunks_.find(id);
  if (found != chunks_.end()) return found->second;
  Mix_Chunk* chunk = nullptr;
  if (waves_.bytes) {
    if (std::optional<MediaBytes> bytes = waves_.bytes(id); bytes && !bytes->empty()) {
      SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
      if (rw) chunk = Mix_LoadWAV_RW(rw, 1);  // copies the samples; the bytes may go
    }
  }
  chunks_[id] = chunk;
  return chunk;
}

void WaveBank::Play(int id) {
  if (!device_) return;
  device_->WithMixer([&] {
    if (Mix_Chunk* chunk = Chunk(id)) Mix_PlayChannel(EffectChannel, chunk, 0);
  });
}

}  // namespace qb
