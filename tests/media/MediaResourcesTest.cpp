// The players the game gets from the factory, on the program's own sounds and songs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "media/Media.h"
#include "platform/Resources.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

TEST(GameSounds, CountElevenPraiseAndFourteenWrongSounds) {
  if (qb::ResourceIds(qb::ResourceKind::Wave).empty()) GTEST_SKIP() << "no sounds built in yet";
  qb::SettingsRecord settings{};
  auto sounds = qb::MakeSoundEffects(settings);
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
  auto music = qb::MakeMusicPlayer(settings, startDirectory);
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

}  // namespace
