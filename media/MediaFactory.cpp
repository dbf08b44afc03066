// Creates the run's sound-effect and music players on the program's resources and the sound layer's module.
#include "media/Media.h"

#include <mutex>

#include "media/AudioLoader.h"
#include "media/MusicTrackPlayer.h"
#include "media/SoundEffectPlayer.h"
#include "media/SoundFont.h"
#include "platform/Resources.h"

namespace qb {
namespace {

MediaSource ResourceSource(ResourceKind kind) {
  MediaSource source;
  source.ids = [kind] { return ResourceIds(kind); };
  source.bytes = [kind](int id) -> std::optional<MediaBytes> {
    std::optional<QByteArray> raw = LoadRawResource(kind, id);
    if (!raw) return std::nullopt;
    return MediaBytes(raw->begin(), raw->end());
  };
  return source;
}

// The mixer's sound output, made from the module at the first sound. The module is loaded
// then, beside the game: loading it earlier, in the start's own time, would hold the first
// frame up, as both wait for the dynamic loader. That first sound, and any asked for while
// the load lasts (some tens of milliseconds), plays as soon as the module is in; a later one
// cuts it off, as ever.
class LoadedSoundOutput final : public SoundOutput {
 public:
  LoadedSoundOutput(AudioLoader& audio, MediaSource waves)
      : audio_(audio), waves_(std::move(waves)) {}
  ~LoadedSoundOutput() override {
    if (asked_) audio_.Get();  // no load may call back into a player gone
  }
  void Play(int id) override {
    std::unique_lock<std::mutex> lock(mutex_);
    if (loaded_) {
      if (real_) real_->Play(id);
      return;
    }
    waiting_ = id;
    if (asked_) return;
    asked_ = true;
    lock.unlock();
    audio_.Start([this] { Loaded(); });
  }

 private:
  // On the loading thread, or here when the module was in already.
  void Loaded() {
    std::lock_guard<std::mutex> lock(mutex_);
    loaded_ = true;
    real_ = audio_.MakeSoundOutput(waves_);
    if (real_ && waiting_ != 0) real_->Play(waiting_);
    waiting_ = 0;
  }

  AudioLoader& audio_;
  MediaSource waves_;
  std::mutex mutex_;  // the loading thread hands over the output and the sound waiting for it
  std::unique_ptr<SoundOutput> real_;
  bool asked_ = false;
  bool loaded_ = false;
  int waiting_ = 0;
};

// The synthesizer's sequencer, made from the module at the first song; until then, and
// without the module, nothing is open and nothing has ended.
class LoadedSequencer final : public Sequencer {
 public:
  explicit LoadedSequencer(AudioLoader& audio) : audio_(audio) {}
  int Open(const std::string& path) override { return Real() ? real_->Open(path) : 0; }
  bool Play(int device) override { return real_ && real_->Play(device); }
  bool IsStopped(int device) override { return real_ && real_->IsStopped(device); }
  void Stop(int device) override {
    if (real_) real_->Stop(device);
  }
  void Close(int device) override {
    if (real_) real_->Close(device);
  }
  void Release() override {
    if (real_) real_->Release();
  }

 private:
  Sequencer* Real() {
    if (!tried_) {
      tried_ = true;
      real_ = audio_.MakeSequencer(FindSoundFont());
    }
    return real_.get();
  }
  AudioLoader& audio_;
  std::unique_ptr<Sequencer> real_;
  bool tried_ = false;
};

}  // namespace

std::unique_ptr<SoundEffects> MakeSoundEffects(const SettingsRecord& settings, AudioLoader& audio,
                                               Random& random) {
  MediaSource waves = ResourceSource(ResourceKind::Wave);
  auto output = std::make_unique<LoadedSoundOutput>(audio, waves);
  return std::make_unique<SoundEffectPlayer>(settings, std::move(waves), std::move(output),
                                             random);
}

std::unique_ptr<MusicPlayer> MakeMusicPlayer(const SettingsRecord& settings,
                                             const std::string& startDirectory,
                                             AudioLoader& audio, Random& random) {
  return std::make_unique<MusicTrackPlayer>(settings, startDirectory,
                                            ResourceSource(ResourceKind::Midi),
                                            std::make_unique<LoadedSequencer>(audio), random);
}

}  // namespace qb
