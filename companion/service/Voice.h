// What the character's voice can do: say a text aloud and tell how long that takes.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace qb::service {

class Voice {
 public:
  virtual ~Voice() = default;
  // A numeric language id (0x409 US English, 0x407 German, ...); an id it does not know
  // changes nothing.
  virtual void SetLanguage(int languageId) = 0;
  // Starts saying `text` (cutting off anything still being said) and returns how many
  // milliseconds the speech lasts. Without a sound device nothing is heard, and the
  // time is the time a child needs to read the text.
  virtual int Say(const std::string& text) = 0;
  virtual void Silence() = 0;
  // Nothing has been said for a while: the voice may let its sound device go, whose
  // thread would otherwise wake many times a second to play silence. The next Say takes
  // it again.
  virtual void Rest() {}
};

// The espeak-ng voice for a numeric language id: "en-us" for US English, "en" for any other
// English, and the language table's voice for each language of it, of any country ("de" for
// 0x407 and 0xc07); nullptr for a language it has no voice for.
const char* VoiceNameFor(int languageId);

// The voice to speak a language id in, of those `installed` says espeak-ng has: its own, or
// English when its own is missing; nullptr for an id VoiceNameFor does not know (or when not
// even English is there).
const char* SpokenVoiceFor(int languageId, const std::function<bool(const char*)>& installed);

// The reading time of a text shown without a voice.
int ReadingTimeMs(const std::string& text);

// The voice of espeak-ng played through SDL2 audio; silent when either is missing.
std::unique_ptr<Voice> MakeSpokenVoice();

}  // namespace qb::service
