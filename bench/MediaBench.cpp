// Measures what starting and changing songs costs the game thread, against the mixer's own MIDI loader.
//   SDL_AUDIODRIVER=dummy quillbee-media-bench [song.mid ...]
// Without songs on the command line it writes a few short ones of its own.
#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>
#include <unistd.h>

#include "core/SettingsRecord.h"
#include "media/AudioDevice.h"
#include "media/FluidSequencer.h"
#include "media/MusicTrackPlayer.h"
#include "media/SoundFont.h"
#include "tests/media/Fixtures.h"

namespace {

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  std::map<int, std::optional<qb::MediaBytes>> songs;
  for (int i = 1; i < argc; ++i) songs[i] = qbtest::ReadFile(argv[i]);
  if (songs.empty()) {
    for (int i = 0; i < 4; ++i) songs[i] = qbtest::MakeSong({60 + i, 64 + i, 67 + i}, 0.5);
  }
  const std::string soundFont = qb::FindSoundFont();
  std::printf("SoundFont: %s\n", soundFont.empty() ? "(none)" : soundFont.c_str());

  const std::string directory =
      (std::filesystem::temp_directory_path() / ("qb-media-bench-" + std::to_string(getpid())))
          .string();
  std::filesystem::create_directories(directory);

  auto device = std::make_shared<qb::AudioDevice>();
  auto start = Clock::now();
  if (!device->Ready()) {
    std::printf("no audio device (try SDL_AUDIODRIVER=dummy)\n");
    return 1;
  }
  std::printf("open audio device: %.1f ms\n", MsSince(start));

  // The mixer's own loader builds a synthesizer per song.
  Mix_SetSoundFonts(soundFont.c_str());
  const std::string first = directory + "/mixer-loader.mid";
  {
    qb::MediaBytes bytes = *songs.begin()->second;
    std::FILE* out = std::fopen(first.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    for (int i = 0; i < 5; ++i) {
      start = Clock::now();
      Mix_Music* music = Mix_LoadMUS(first.c_str());
      const double ms = MsSince(start);
      std::printf("Mix_LoadMUS #%d: %.1f ms%s\n", i + 1, ms, music ? "" : " (failed)");
      if (music) Mix_FreeMusic(music);
    }
  }

  qb::SettingsRecord settings{};
  settings.playMusic = 1;
  qb::Random random;  // the rotation's, seeded from the clock as in the game
  // Worst case first: a song asked for the moment the sequencer exists, while the
  // SoundFont is still loading.
  {
    start = Clock::now();
    qb::MusicTrackPlayer eager(settings, directory, qbtest::SourceOf(songs),
                               std::make_unique<qb::FluidSequencer>(device, soundFont), random);
    std::printf("sequencer created: %.2f ms\n", MsSince(start));
    eager.ExtractMusicTracks();
    start = Clock::now();
    eager.StartMusic(0);
    std::printf("StartMusic(0) at once after creation: %.1f ms\n", MsSince(start));
    eager.DeleteMusicTracks();
  }
  // As in the game: the start screen runs for seconds before the first song.
  start = Clock::now();
  qb::MusicTrackPlayer player(settings, directory, qbtest::SourceOf(songs),
                              std::make_unique<qb::FluidSequencer>(device, soundFont), random);
  std::printf("sequencer created: %.2f ms\n", MsSince(start));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  start = Clock::now();
  player.ExtractMusicTracks();
  std::printf("ExtractMusicTracks (%d tracks): %.1f ms\n", player.trackCount(), MsSince(start));
  for (int i = 0; i < 3; ++i) {
    start = Clock::now();
    player.StartMusic(0);
    std::printf("StartMusic(0) #%d: %.2f ms\n", i + 1, MsSince(start));
  }
  // Let songs end by themselves and time the poll that moves on to the next one.
  int switches = 0;
  double worstPoll = 0, totalSwitch = 0;
  const auto until = Clock::now() + std::chrono::seconds(12);
  while (Clock::now() < until && switches < 5) {
    const int before = player.musicDevice();
    start = Clock::now();
    player.PollMusic();
    const double ms = MsSince(start);
    worstPoll = std::max(worstPoll, ms);
    if (player.musicDevice() != before) {
      ++switches;
      totalSwitch += ms;
      std::printf("song ended -> next started in PollMusic: %.2f ms\n", ms);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::printf("worst PollMusic: %.2f ms over %d switches (mean switch %.2f ms)\n", worstPoll,
              switches, switches ? totalSwitch / switches : 0.0);
  player.DeleteMusicTracks();
  std::filesystem::remove_all(directory);
  return 0;
}
