// Renders songs as the game plays them into a raw file, to compare the music's level and spectrum across changes.
//   SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=out.raw music_render SECONDS song.mid [song.mid ...]
// Each song plays for SECONDS through the game's own sequencer and mixer, one after another,
// then the device is closed; the file is 44100 Hz 16-bit stereo, for example:
//   sox -t raw -r 44100 -e signed -b 16 -c 2 out.raw -n stat
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "media/AudioDevice.h"
#include "media/FluidSequencer.h"
#include "media/SoundFont.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: music_render SECONDS song.mid [song.mid ...]\n");
    return 2;
  }
  const double seconds = std::atof(argv[1]);
  auto device = std::make_shared<qb::AudioDevice>();
  if (!device->Ready()) {
    std::fprintf(stderr, "music_render: no audio device (SDL_AUDIODRIVER=disk)\n");
    return 1;
  }
  qb::FluidSequencer sequencer(device, qb::FindSoundFont());
  for (int i = 2; i < argc; ++i) {
    const int song = sequencer.Open(argv[i]);
    if (song == 0 || !sequencer.Play(song)) {
      std::fprintf(stderr, "music_render: cannot play %s\n", argv[i]);
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    sequencer.Stop(song);
    sequencer.Close(song);
  }
  return 0;
}
