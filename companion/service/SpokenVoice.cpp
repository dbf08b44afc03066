// The character's voice: espeak-ng speech, played through an SDL2 audio device.
#include <SDL.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "companion/service/Voice.h"
#include "core/Languages.h"

namespace qb::service {
namespace {

// True when SDL_AUDIODRIVER names the disk driver (alone or in a comma-separated list).
bool AskedForDiskAudio() {
  const char* drivers = SDL_getenv("SDL_AUDIODRIVER");
  if (!drivers) return false;
  std::string_view rest(drivers);
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    const std::string_view entry = rest.substr(0, comma);
    if (entry.size() == 4 && std::equal(entry.begin(), entry.end(), "disk", [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == b;
        }))
      return true;
    rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
  }
  return false;
}

int SynthCallback(short* samples, int count, espeak_EVENT* events) {
  auto* sink = static_cast<std::vector<int16_t>*>(events ? events->user_data : nullptr);
  if (sink && samples && count > 0) sink->insert(sink->end(), samples, samples + count);
  return 0;  // go on
}

class SpokenVoice final : public Voice {
 public:
  SpokenVoice() {
    // Synchronous: the samples come back on this thread, a few milliseconds per phrase.
    sampleRate_ = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (sampleRate_ > 0) {
      espeak_SetSynthCallback(SynthCallback);
      synthesizer_ = espeak_SetVoiceByName("en") == EE_OK;
    }
    // The disk driver writes to the file SDL_DISKAUDIOFILE names, which is the game's
    // own output when the game runs under it; the voice then goes unheard instead of
    // overwriting the game's sound.
    if (AskedForDiskAudio()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    audio_ = synthesizer_ && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  }

  ~SpokenVoice() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (sampleRate_ > 0) espeak_Terminate();
  }

  void SetLanguage(int languageId) override {
    if (!synthesizer_) return;
    const char* voice = SpokenVoiceFor(languageId, [](const char* name) {
      return espeak_SetVoiceByName(name) == EE_OK;
    });
    if (voice) espeak_SetVoiceByName(voice);
  }

  int Say(const std::string& text) override {
    Silence();
    if (!synthesizer_ || !Open()) return ReadingTimeMs(text);
    std::vector<int16_t> samples;
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples);
    if (samples.empty()) return ReadingTimeMs(text);
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(int16_t)));
    return static_cast<int>(samples.size() * 1000 / sampleRate_);
  }

  void Silence() override {
    if (device_ != 0) SDL_ClearQueuedAudio(device_);
  }

  void Rest() override {
    if (device_ == 0 || SDL_GetQueuedAudioSize(device_) > 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }

 private:
  // The sound device, opened when there is something to say.
  bool Open() {
    if (device_ != 0 || !audio_) return device_ != 0;
    // The device takes espeak's own format; SDL converts to whatever the hardware wants.
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate_;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
    return device_ != 0;
  }

  int sampleRate_ = 0;
  bool synthesizer_ = false;
  bool audio_ = false;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

const char* VoiceNameFor(int languageId) {
  // The low ten bits of a language id are the language, the bits above them its country.
  if ((languageId & 0x3ff) == 0x09) return languageId == 0x409 ? "en-us" : "en";
  const Language* row = FindLanguageById(languageId);
  return row ? row->voice : nullptr;
}

const char* SpokenVoiceFor(int languageId, const std::function<bool(const char*)>& installed) {
  const char* voice = VoiceNameFor(languageId);
  if (!voice) return nullptr;
  if (installed(voice)) return voice;
  // espeak-ng's data may come without a language's voice: English is then heard, never silence.
  return installed("en") ? "en" : nullptr;
}

int ReadingTimeMs(const std::string& text) {
  // About fifteen characters a second, and never less than a moment to look up.
  return std::max(1500, 1000 + static_cast<int>(text.size()) * 65);
}

std::unique_ptr<Voice> MakeSpokenVoice() { return std::make_unique<SpokenVoice>(); }

}  // namespace qb::service
