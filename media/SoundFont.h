// Which General MIDI SoundFont the music is played with.
#pragma once
#include <string>

namespace qb {

// SDL_SOUNDFONTS when it names an existing file (the first such entry of a
// ';'-separated list), otherwise the first installed system SoundFont; "" when none.
std::string FindSoundFont();

}  // namespace qb
