// What the mixer really outputs for sounds and songs, captured through SDL's disk audio driver.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include "media/AudioDevice.h"
#include "media/FluidSequencer.h"
#include "media/MusicTrackPlayer.h"
#include "media/SoundEffectPlayer.h"
#include "media/SoundFont.h"
#include "media/TrackFiles.h"
#include "media/WaveBank.h"
#include "tests/media/Fixtures.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using qbtest::MakeSong;
using qbtest::MakeWave;
using qbtest::WaveCoding;

namespace {

constexpr int Rate = 44100;        // what the device is asked for; the disk driver grants it
constexpr int BytesPerFrame = 4;   // 16-bit stereo

// Each case is its own process, so the driver and its file are set for this case alone.
struct DiskOutput {
  qbtest::TempDir dir;
  std::string file = dir.file("out.raw");
  DiskOutput() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  }
  // The samples written so far.
  std::vector<int16_t> Samples() const {
    std::vector<int16_t> samples;
    std::optional<qb::MediaBytes> bytes = qbtest::ReadFile(file);
    // Empty until the device has mixed its first buffer; memcpy must not see a null buffer.
    if (!bytes || bytes->size() < 2) return samples;
    samples.resize(bytes->size() / 2);
    std::memcpy(samples.data(), bytes->data(), samples.size() * 2);
    return samples;
  }
};

// The loudest sample between two times of the output.
int Peak(const std::vector<int16_t>& samples, double fromSeconds = 0, double toSeconds = 1e9) {
  // Turns a time into an index into the interleaved left and right samples, cut off at the end of
  // the output: 0.3 s is frame 13230, index 26460. Times must not be negative, as the result is
  // unsigned.
  const auto at = [&](double s) {
    return std::min(samples.size(), static_cast<size_t>(s * Rate) * 2);
  };
  int peak = 0;
  // Widened to int first, so that the absolute value of -32768 fits.
  for (size_t i = at(fromSeconds); i < at(toSeconds); ++i) peak = std::max(peak, std::abs(int{samples[i]}));
  return peak;
}

// Two bytes a sample and four a frame: 88200 samples are 44100 frames, one second.
double Seconds(const std::vector<int16_t>& samples) {
  return static_cast<double>(samples.size()) * 2 / BytesPerFrame / Rate;
}

// Polls `done` until it holds, for at most 20 seconds; whether it came to hold.
bool WaitUntil(const std::function<bool()>& done) {
  for (auto end = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(10ms))
    if (done()) return true;
  return done();
}

// The disk driver writes the output as it is mixed, so the file is the device's own clock:
// these wait for it, not for the wall clock.
double OutputSeconds(const DiskOutput& output) { return Seconds(output.Samples()); }
bool WaitForOutput(const DiskOutput& output, double seconds) {
  return WaitUntil([&] { return OutputSeconds(output) >= seconds; });
}
bool WaitUntilHeard(const DiskOutput& output, int peak) {
  return WaitUntil([&] { return Peak(output.Samples()) > peak; });
}

// The environment variable wins over the path compiled in, so the tests can run against a source
// tree that has moved.
std::string SourceDir() {
  const char* dir = std::getenv("QB_SOURCE_DIR");
  return dir ? dir : QB_MEDIA_TEST_SOURCE_DIR;
}

// The program's own praise sounds when they exist, otherwise two built tones.
qb::MediaSource PraiseSounds(int& count) {
  // Ids without a file are skipped, so the table may have gaps; `count` tells the caller how many
  // sounds a player should find.
  std::map<int, std::optional<qb::MediaBytes>> table;
  for (int id = 500; id <= 550; ++id) {
    if (auto bytes = qbtest::ReadFile(SourceDir() + "/resources/sounds/" + std::to_string(id) + ".wav")) {
      table[id] = bytes;
    }
  }
  // One tone in each coding, so the built pair still goes through both decoders.
  if (table.empty()) {
    table[500] = MakeWave(WaveCoding::Pcm16, 22050, 1, 0.4, 660);
    table[501] = MakeWave(WaveCoding::MuLaw, 8000, 1, 0.4, 880);
  }
  count = static_cast<int>(table.size());
  return qbtest::SourceOf(table);
}

struct WaveCase {
  const char* name;
  WaveCoding coding;
  int rate;
  int channels;
};

// GoogleTest finds this by its name and argument type and shows the case's name in place of the
// raw bytes of the struct.
void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.name; }

class EachEncoding : public ::testing::TestWithParam<WaveCase> {};

TEST_P(EachEncoding, IsHeard) {
  const WaveCase c = GetParam();
  DiskOutput output;
  {
    auto device = std::make_shared<qb::AudioDevice>();
    ASSERT_TRUE(device->Ready());
    qb::WaveBank bank(device, qbtest::SourceOf({{601, MakeWave(c.coding, c.rate, c.channels, 0.3)}}));
    bank.Play(601);
    EXPECT_TRUE(WaitUntilHeard(output, 6000)) << c.name;
  }
}

// The first case has the rate and channels the device is asked for; the other two need both
// converted.
INSTANTIATE_TEST_SUITE_P(
    Waves, EachEncoding,
    ::testing::Values(WaveCase{"pcm16 stereo 44100", WaveCoding::Pcm16, 44100, 2},
                      WaveCase{"pcm16 mono 22050", WaveCoding::Pcm16, 22050, 1},
                      WaveCase{"mu-law mono 8000", WaveCoding::MuLaw, 8000, 1}));

// The mixer decodes every sound the program carries, whatever its encoding.
TEST(SoundEffects, EveryBuiltInSoundDecodes) {
  const fs::path folder = SourceDir() + "/resources/sounds";
  if (!fs::is_directory(folder)) GTEST_SKIP() << "no sounds built in yet";
  DiskOutput output;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
  // The mixer must be open before the files are loaded, because loading converts each sound to the
  // format of the open device.
  ASSERT_EQ(Mix_OpenAudio(Rate, AUDIO_S16SYS, 2, 1024), 0);
  int decoded = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".wav") continue;
    std::optional<qb::MediaBytes> bytes = qbtest::ReadFile(entry.path().string());
    ASSERT_TRUE(bytes);
    // The 1 makes the mixer free the stream, also when decoding fails. The chunk holds its own
    // converted samples, so `bytes` is needed only during the call.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    EXPECT_NE(chunk, nullptr) << entry.path();
    if (chunk) {
      EXPECT_GT(chunk->alen, 0u) << entry.path();
      Mix_FreeChunk(chunk);
      ++decoded;
    }
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // An exact count: adding or removing a .wav file in the folder means changing this number.
  EXPECT_EQ(decoded, 30);
}

// Praise sounds played with the sounds switch on and off: heard, or not a sample of them.
class SoundsSwitch : public ::testing::TestWithParam<bool> {};

TEST_P(SoundsSwitch, DecidesWhetherAPraiseSoundIsHeard) {
  const bool on = GetParam();
  DiskOutput output;
  {
    int count = 0;
    qb::MediaSource praise = PraiseSounds(count);
    qb::SettingsRecord settings{};
    settings.playSounds = on ? 1 : 0;
    auto device = std::make_shared<qb::AudioDevice>();
    ASSERT_TRUE(device->Ready());
    qb::Random random = qb::Random::Seeded(1);
    qb::SoundEffectPlayer sounds(settings, praise, std::make_unique<qb::WaveBank>(device, praise),
                                 random);
    sounds.CountSoundEffects();
    ASSERT_EQ(sounds.praiseSoundCount(), count);
    // Three sounds, 0.3 s apart on the device's clock.
    for (int i = 0; i < 3; ++i) {
      sounds.PlaySoundEffect(qb::PraiseSoundFirst, sounds.praiseSoundCount());
      ASSERT_TRUE(WaitForOutput(output, 0.3 * (i + 1)));
    }
    if (on) {
      EXPECT_TRUE(WaitUntilHeard(output, 2000));
    }
  }
  const std::vector<int16_t> samples = output.Samples();
  EXPECT_GT(Seconds(samples), 0.4) << "the device must have run for silence to mean anything";
  if (on) {
    EXPECT_GT(Peak(samples), 2000);
  } else {
    EXPECT_EQ(Peak(samples), 0);
  }
}

// The last argument names the cases On and Off where GoogleTest would number them.
INSTANTIATE_TEST_SUITE_P(SoundEffects, SoundsSwitch, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "On" : "Off");
                         });

TEST(SoundEffects, ANewSoundCutsOffTheOneStillPlaying) {
  DiskOutput output;
  double cut = 0;  // where on the output the second sound was asked for
  {
    auto device = std::make_shared<qb::AudioDevice>();
    qb::WaveBank bank(device, qbtest::SourceOf({{500, MakeWave(WaveCoding::Pcm16, 44100, 1, 3.0)},
                                                {501, MakeWave(WaveCoding::Pcm16, 44100, 1, 0.1)}}));
    bank.Play(500);
    ASSERT_TRUE(WaitForOutput(output, 0.3));
    cut = OutputSeconds(output);
    bank.Play(501);  // a tenth of a second
    ASSERT_TRUE(WaitForOutput(output, cut + 1.0));
  }
  const std::vector<int16_t> samples = output.Samples();
  EXPECT_GT(Peak(samples, 0, cut), 6000);
  // The three-second tone would still sound here had it not been cut off.
  EXPECT_EQ(Peak(samples, cut + 0.5, cut + 0.9), 0);
}

TEST(SoundEffects, AnUndecodableSoundIsSilentAndTheOthersStillPlay) {
  DiskOutput output;
  double good = 0;  // where on the output the good sound was asked for
  {
    qb::MediaBytes broken = MakeWave(WaveCoding::Pcm16, 44100, 1, 0.2);
    broken[20] = 0x99;  // format tag 0x7F99: an encoding no decoder knows
    broken[21] = 0x7F;
    auto device = std::make_shared<qb::AudioDevice>();
    qb::WaveBank bank(device, qbtest::SourceOf({{551, broken},
                                                {552, MakeWave(WaveCoding::Pcm16, 44100, 1, 0.2)}}));
    bank.Play(551);
    bank.Play(553);  // not a resource at all
    ASSERT_TRUE(WaitForOutput(output, 0.4));
    good = OutputSeconds(output);
    bank.Play(552);
    EXPECT_TRUE(WaitUntilHeard(output, 6000));
  }
  const std::vector<int16_t> samples = output.Samples();
  EXPECT_EQ(Peak(samples, 0, good), 0);
  EXPECT_GT(Peak(samples, good), 6000);
}

// The song the program starts with when it exists, otherwise a built one.
qb::MediaBytes FirstSong() {
  if (auto real = qbtest::ReadFile(SourceDir() + "/resources/music/650.mid")) return *real;
  return MakeSong({60, 64, 67, 72, 67, 64, 60, 64}, 0.5);
}

TEST(Music, ASongIsHeard) {
  ASSERT_FALSE(qb::FindSoundFont().empty()) << "the General MIDI SoundFont is not installed";
  DiskOutput output;
  {
    qb::SettingsRecord settings{};
    settings.playMusic = 1;
    const std::string directory = output.dir.path().string();
    auto device = std::make_shared<qb::AudioDevice>();
    qb::Random random = qb::Random::Seeded(1);
    qb::MusicTrackPlayer music(settings, directory,
                               qbtest::SourceOf({{650, FirstSong()}, {663, MakeSong({72})}}),
                               std::make_unique<qb::FluidSequencer>(device, qb::FindSoundFont()),
                               random);
    music.ExtractMusicTracks();
    music.StartMusic(0);
    EXPECT_NE(music.musicDevice(), 0);
    EXPECT_TRUE(WaitUntilHeard(output, 1000));
    music.DeleteMusicTracks();
  }
}

TEST(Music, AShortSongReportsStoppedOnlyAfterItsEnd) {
  DiskOutput output;
  auto device = std::make_shared<qb::AudioDevice>();
  qb::FluidSequencer sequencer(device, qb::FindSoundFont());
  const std::string path = qb::TrackPath(output.dir.path().string(), 1);
  ASSERT_TRUE(qb::WriteTrackFile(path, MakeSong({60, 62}, 0.5)));  // half a second
  const int song = sequencer.Open(path);
  ASSERT_NE(song, 0);
  ASSERT_TRUE(sequencer.Play(song));
  EXPECT_FALSE(sequencer.IsStopped(song));
  ASSERT_TRUE(WaitUntil([&] { return sequencer.IsStopped(song); }));
  // On the device's clock: the output held the whole half-second song from its first
  // note when the end was reported, and not much more.
  const std::vector<int16_t> samples = output.Samples();
  size_t first = 0;
  while (first < samples.size() && std::abs(int{samples[first]}) <= 1000) ++first;
  ASSERT_LT(first, samples.size()) << "the song was never heard";
  const double playing = Seconds(samples) - static_cast<double>(first) * 2 / BytesPerFrame / Rate;
  EXPECT_GE(playing, 0.4);
  EXPECT_LT(playing, 3.0);
  sequencer.Close(song);
  EXPECT_FALSE(sequencer.IsStopped(song)) << "a closed device never looks finished";
}

TEST(Music, StoppingSilencesAtOnce) {
  DiskOutput output;
  double stopped = 0;  // where on the output the song was stopped
  {
    auto device = std::make_shared<qb::AudioDevice>();
    qb::FluidSequencer sequencer(device, qb::FindSoundFont());
    const std::string path = qb::TrackPath(output.dir.path().string(), 1);
    ASSERT_TRUE(qb::WriteTrackFile(path, MakeSong(std::vector<int>(20, 64), 1.0)));
    const int song = sequencer.Open(path);
    ASSERT_TRUE(sequencer.Play(song));
    ASSERT_TRUE(WaitUntilHeard(output, 1000));
    sequencer.Stop(song);
    sequencer.Close(song);
    stopped = OutputSeconds(output);
    ASSERT_TRUE(WaitForOutput(output, stopped + 0.5));
  }
  const std::vector<int16_t> samples = output.Samples();
  // What was mixed ahead before the stop may still sound for a moment, then nothing.
  EXPECT_EQ(Peak(samples, stopped + 0.2), 0) << "the twenty-second song would still sound";
}

// Nothing of the synthesizer exists before the first song, nor after Release; the next
// song after a release makes it again and is heard.
TEST(Music, TheSynthesizerIsMadeForTheFirstSongAndFreedOnRelease) {
  DiskOutput output;
  {
    auto device = std::make_shared<qb::AudioDevice>();
    qb::FluidSequencer sequencer(device, qb::FindSoundFont());
    EXPECT_FALSE(sequencer.hasSynth());
    EXPECT_FALSE(device->isOpen()) << "a sequencer with no song opens nothing";
    const std::string path = qb::TrackPath(output.dir.path().string(), 1);
    ASSERT_TRUE(qb::WriteTrackFile(path, MakeSong(std::vector<int>(8, 64), 1.0)));
    const int first = sequencer.Open(path);
    ASSERT_NE(first, 0);
    EXPECT_TRUE(sequencer.hasSynth());
    sequencer.Release();
    EXPECT_FALSE(sequencer.hasSynth());
    EXPECT_FALSE(sequencer.IsStopped(first)) << "released, the song is closed";
    const int again = sequencer.Open(path);
    ASSERT_NE(again, 0);
    ASSERT_TRUE(sequencer.Play(again));
    sequencer.WaitForSynth();
    EXPECT_TRUE(sequencer.hasSynth());
    EXPECT_TRUE(WaitUntilHeard(output, 1000)) << "the song opened after the release is heard";
  }
}

// An idle game keeps no device mixing silence, and the first sound after it is not lost:
// the disk driver starts its file afresh at each opening, so what it holds is that sound.
TEST(IdleDevice, ClosesWhenQuietAndTheNextSoundStillPlays) {
  DiskOutput output;
  {
    auto device = std::make_shared<qb::AudioDevice>(200);
    qb::WaveBank bank(device, qbtest::SourceOf({{500, MakeWave(WaveCoding::Pcm16, 44100, 1, 0.2)}}));
    bank.Play(500);
    EXPECT_TRUE(device->isOpen());
    ASSERT_TRUE(WaitUntil([&] { return !device->isOpen(); }));
    EXPECT_EQ(device->openings(), 1);
    bank.Play(500);
    EXPECT_TRUE(device->isOpen());
    EXPECT_EQ(device->openings(), 2);
    EXPECT_TRUE(WaitUntilHeard(output, 6000));
  }
}

TEST(IdleDevice, MusicKeepsItOpenUntilReleased) {
  DiskOutput output;
  auto device = std::make_shared<qb::AudioDevice>(100);
  qb::FluidSequencer sequencer(device, qb::FindSoundFont());
  const std::string path = qb::TrackPath(output.dir.path().string(), 1);
  ASSERT_TRUE(qb::WriteTrackFile(path, MakeSong(std::vector<int>(20, 64), 1.0)));
  const int song = sequencer.Open(path);
  ASSERT_TRUE(sequencer.Play(song));
  sequencer.WaitForSynth();
  ASSERT_TRUE(WaitForOutput(output, 0.8));  // eight times the idle time, on the device's clock
  EXPECT_TRUE(device->isOpen());
  EXPECT_EQ(device->openings(), 1);
  sequencer.Release();
  EXPECT_TRUE(WaitUntil([&] { return !device->isOpen(); }));
}

TEST(Music, FilesThatAreNotSongsDoNotOpen) {
  qbtest::TempDir dir;
  auto device = std::make_shared<qb::AudioDevice>();
  qb::FluidSequencer sequencer(device, qb::FindSoundFont());
  qb::MediaBytes cut = MakeSong({60});
  // Sixteen bytes are the whole 14-byte header and the first two letters of the track's tag.
  cut.resize(16);
  qb::MediaBytes endless = MakeSong({60});  // its track lacks the end-of-track event
  endless.resize(endless.size() - 4);
  // Corrects the track length so that the missing end event is the one thing wrong. The song
  // shrinks from 38 to 34 bytes, so the length becomes 12; one byte is enough because it stays
  // below 256.
  endless[21] = static_cast<unsigned char>(endless.size() - 22);
  const std::vector<std::pair<const char*, qb::MediaBytes>> files = {
      {"empty.mid", {}},
      {"wave.mid", MakeWave(WaveCoding::Pcm16, 8000, 1, 0.1)},
      {"cut.mid", cut},
      {"endless.mid", endless}};
  for (const auto& [name, bytes] : files) {
    ASSERT_TRUE(qb::WriteTrackFile(dir.file(name), bytes));
    EXPECT_EQ(sequencer.Open(dir.file(name)), 0) << name;
  }
  EXPECT_EQ(sequencer.Open(dir.file("missing.mid")), 0);
  // 0 stands for no song, and like a closed one it does not look finished.
  EXPECT_FALSE(sequencer.IsStopped(0));
}

// As on a machine without sound: everything goes on, silently.
TEST(NoAudioDevice, SoundsAndSongsAreSilentlyNotHeard) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  qbtest::TempDir dir;
  const std::string directory = dir.path().string();
  auto device = std::make_shared<qb::AudioDevice>();
  qb::SettingsRecord settings{};
  settings.playSounds = 1;
  settings.playMusic = 1;
  qb::MediaSource waves = qbtest::SourceOf({{500, MakeWave(WaveCoding::Pcm16, 22050, 1, 0.1)},
                                            {501, MakeWave(WaveCoding::Pcm16, 22050, 1, 0.1)}});
  qb::Random random = qb::Random::Seeded(1);
  qb::SoundEffectPlayer sounds(settings, waves, std::make_unique<qb::WaveBank>(device, waves),
                               random);
  sounds.CountSoundEffects();
  sounds.PlaySoundEffect(500, sounds.praiseSoundCount());
  const int first = sounds.lastSoundId();
  sounds.PlaySoundEffect(500, sounds.praiseSoundCount());
  EXPECT_NE(sounds.lastSoundId(), first) << "the picking goes on";
  EXPECT_FALSE(device->Ready());

  qb::MusicTrackPlayer music(settings, directory,
                             qbtest::SourceOf({{650, MakeSong({60})}, {651, MakeSong({62})}}),
                             std::make_unique<qb::FluidSequencer>(device, qb::FindSoundFont()),
                             random);
  music.ExtractMusicTracks();
  EXPECT_EQ(music.trackCount(), 2);
  music.StartMusic(0);
  music.PollMusic();
  EXPECT_EQ(music.musicDevice(), 0);
  music.DeleteMusicTracks();
  EXPECT_TRUE(fs::is_empty(directory));
}

// A sound system that fails to open must not print anything either.
TEST(NoAudioDevice, AFailingSoundCardSaysNothing) {
  // The driver exists but its card does not, so here the opening itself fails. ALSA's library can
  // print such errors to stderr on its own, which is why stderr is captured around the attempt.
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "qb-no-such-card", 1);
  ::testing::internal::CaptureStderr();
  qb::AudioDevice device;
  const bool opened = device.Ready();
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(opened);
  EXPECT_EQ(printed, "");
}

TEST(SoundFont, TheEnvironmentOverridesOnlyWithAnExistingFile) {
  qbtest::TempDir dir;
  { std::ofstream(dir.file("mine.sf2")) << "x"; }
  // Cleared first, so that `installed` is what is found without the variable.
  unsetenv("SDL_SOUNDFONTS");
  const std::string installed = qb::FindSoundFont();
  ASSERT_FALSE(installed.empty());
  EXPECT_TRUE(fs::is_regular_file(installed));
  setenv("SDL_SOUNDFONTS", dir.file("mine.sf2").c_str(), 1);
  // The file holds a single letter: being there is enough to be chosen, its contents are not
  // looked at.
  EXPECT_EQ(qb::FindSoundFont(), dir.file("mine.sf2"));
  // The variable is a list separated by semicolons, and the first file that exists is taken.
  setenv("SDL_SOUNDFONTS", (dir.file("gone.sf2") + ";" + dir.file("mine.sf2")).c_str(), 1);
  EXPECT_EQ(qb::FindSoundFont(), dir.file("mine.sf2"));
  // When nothing in the list exists, the search goes on to the installed SoundFont and does not
  // come back empty.
  setenv("SDL_SOUNDFONTS", dir.file("gone.sf2").c_str(), 1);
  EXPECT_EQ(qb::FindSoundFont(), installed);
}

}  // namespace
