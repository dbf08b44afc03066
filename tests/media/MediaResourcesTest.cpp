// The players the game gets from the factory, on the program's own sounds and songs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "media/AudioLoader.h"
#include "media/Media.h"
#include "media/MusicTrackPlayer.h"
#include "platform/Resources.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

TEST(GameSounds, CountElevenPraiseAndFourteenWrongSounds) {
  if (qb::ResourceIds(qb::ResourceKind::Wave).empty()) GTEST_SKIP() << "no sounds built in yet";
  qb::SettingsRecord settings{};
  qb::AudioLoader loader;
  qb::Random random;
  auto sounds = qb::MakeSoundEffects(settings, loader, random);
  sounds->CountSoundEffects();
  EXPECT_EQ(sounds->praiseSoundCount(), 11);
  EXPECT_EQ(sounds->wrongSoundCount(), 14);
}

TEST(GameMusic, TrackFilesHoldTheSongsInOrderUntilDeleted) {
  const std::vector<int> ids = qb::ResourceIds(qb::ResourceKind::Midi);
  if (ids.empty()) GTEST_SKIP() << "no songs built in yet";
  qbtest::TempDir dir;
  const std::string startDirectory = dir.path().string();
  qb::SettingsRecord settings{};
  settings.playMusic = 0;  // the files, not the sound, are what is checked here
  qb::AudioLoader loader;
  qb::Random random;
  auto music = qb::MakeMusicPlayer(settings, startDirectory, loader, random);
  music->ExtractMusicTracks();
  ASSERT_EQ(music->trackCount(), static_cast<int>(ids.size()));
  EXPECT_EQ(ids.size(), 14u);
  for (size_t i = 0; i < ids.size(); ++i) {
    const std::string path = startDirectory + "/TEMP" + std::to_string(i + 1) + ".MID";
    std::optional<QByteArray> song = qb::LoadRawResource(qb::ResourceKind::Midi, ids[i]);
    ASSERT_TRUE(song);
    std::ifstream in(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, song->toStdString()) << path;
  }
  music->DeleteMusicTracks();
  EXPECT_TRUE(fs::is_empty(startDirectory));
}

// The loudest 16-bit sample SDL's disk driver wrote to `file`.
int PeakOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  int peak = 0;
  for (char pair[2]; in.read(pair, 2);) {
    const int16_t sample = static_cast<int16_t>(static_cast<uint8_t>(pair[0]) | (static_cast<uint8_t>(pair[1]) << 8));
    peak = std::max(peak, std::abs(int{sample}));
  }
  return peak;
}

// Polls until SDL's disk driver has written a sample louder than `peak` to `file`, for at
// most 20 seconds: the sound is heard. Whether it was.
bool WaitUntilHeard(const std::string& file, int peak) {
  for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
       std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(std::chrono::milliseconds(10)))
    if (PeakOf(file) > peak) return true;
  return PeakOf(file) > peak;
}

// As the game would be run: SDL's disk driver writes what would be heard into a file. Each
// case is a process of its own, so the device and its file are the case's alone.
struct DiskAudio {
  qbtest::TempDir dir;
  std::string file = dir.file("out.raw");
  qb::SettingsRecord settings{};
  DiskAudio() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    settings.playSounds = 1;
    settings.playMusic = 1;
  }
};

// The game's players load the sound layer at their first sound or song, beside the game:
// the sound asked for before it is in is heard once it is, and so is the first song.
TEST(GamePlayers, TheSoundAskedForWhileTheSoundLayerLoadsIsHeard) {
  if (qb::ResourceIds(qb::ResourceKind::Wave).empty()) GTEST_SKIP() << "no sounds built in yet";
  DiskAudio audio;
  {
    qb::AudioLoader loader;  // the run's device, closed with it: the file is whole after
    qb::Random random;
    auto sounds = qb::MakeSoundEffects(audio.settings, loader, random);
    sounds->CountSoundEffects();
    sounds->PlaySoundEffect(qb::DealSoundFirst, qb::DealSoundCount);
    EXPECT_TRUE(WaitUntilHeard(audio.file, 2000));
  }
}

TEST(GamePlayers, TheFirstSongIsHeardThroughTheLoadedSoundLayer) {
  if (qb::ResourceIds(qb::ResourceKind::Midi).empty()) GTEST_SKIP() << "no songs built in yet";
  DiskAudio audio;
  {
    const std::string startDirectory = audio.dir.path().string();  // the player keeps a reference
    qb::AudioLoader loader;
    qb::Random random;
    auto music = qb::MakeMusicPlayer(audio.settings, startDirectory, loader, random);
    music->ExtractMusicTracks();
    music->StartMusic(0);
    EXPECT_NE(static_cast<qb::MusicTrackPlayer&>(*music).musicDevice(), 0);
    EXPECT_TRUE(WaitUntilHeard(audio.file, 1000));
    music->DeleteMusicTracks();
  }
}

}  // namespace
