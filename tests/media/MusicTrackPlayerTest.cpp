// The music player's song files, rotation, forced celebration tune and switches, over a fake sequencer.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "core/Random.h"
#include "media/MusicTrackPlayer.h"
#include "media/TrackFiles.h"
#include "tests/media/Fixtures.h"
#include "tests/support/HangGuard.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using qbtest::MakeSong;
using qbtest::ReadFile;

namespace {

// Opens only files that exist, as a real sequencer would, and lets the test end a song.
struct FakeSequencer : qb::Sequencer {
  std::vector<std::string> log;      // "open N", "play", "stop", "close", "release"
  std::vector<int> opened;           // track numbers, in order
  bool failOpen = false, failPlay = false;
  bool ended = false;
  int device = 0, lastDevice = 0;
  std::function<void()> duringStop;

  int Open(const std::string& path) override {
    const auto name = fs::path(path).filename().string();  // TEMP<n>.MID
    log.push_back("open " + name);
    if (failOpen || !fs::exists(path)) return 0;
    opened.push_back(std::stoi(name.substr(4)));
    ended = false;
    return device = ++lastDevice;
  }
  bool Play(int d) override {
    log.push_back("play");
    return d == device && !failPlay;
  }
  bool IsStopped(int d) override { return d == device && d != 0 && ended; }
  void Stop(int) override {
    log.push_back("stop");
    if (duringStop) duringStop();
  }
  void Close(int d) override {
    log.push_back("close");
    if (d == device) device = 0;
  }
  void Release() override { log.push_back("release"); }
};

struct Music {
  qbtest::TempDir dir;
  std::string startDirectory = dir.path().string();
  qb::SettingsRecord settings{};
  FakeSequencer* sequencer = nullptr;
  qb::Random random = qb::Random::Seeded(1);  // the rotation's; a test may seed it anew
  std::unique_ptr<qb::MusicTrackPlayer> player;

  explicit Music(int songs, std::string directory = {}) {
    std::map<int, std::optional<qb::MediaBytes>> table;
    for (int i = 0; i < songs; ++i) table[650 + i] = MakeSong({60 + i});
    Make(qbtest::SourceOf(table), std::move(directory));
  }
  explicit Music(qb::MediaSource source, std::string directory = {}) {
    Make(std::move(source), std::move(directory));
  }
  void Make(qb::MediaSource source, std::string directory) {
    if (!directory.empty()) startDirectory = directory;
    settings.playMusic = 1;
    auto fake = std::make_unique<FakeSequencer>();
    sequencer = fake.get();
    player = std::make_unique<qb::MusicTrackPlayer>(settings, startDirectory, std::move(source),
                                                    std::move(fake), random);
  }
  std::string Track(int n) const { return qb::TrackPath(startDirectory, n); }
  // The open song plays to its end and the next tick comes.
  void EndSongAndPoll() {
    sequencer->ended = true;
    player->PollMusic();
  }
};

TEST(TrackFiles, NamesFollowTheStartDirectory) {
  EXPECT_EQ(qb::TrackPath("/home/kid", 3), "/home/kid/TEMP3.MID");
  EXPECT_EQ(qb::TrackPath("/home/kid", 14), "/home/kid/TEMP14.MID");
}

TEST(ExtractMusicTracks, WritesEverySongByteForByteAndDeleteRemovesThem) {
  qbtest::TempDir dir;
  const std::vector<qb::MediaBytes> songs = {MakeSong({60}), MakeSong({62, 64}), MakeSong({65, 67, 69})};
  // A longer file of an earlier run is replaced, not patched.
  { std::ofstream(dir.file("TEMP1.MID")) << std::string(5000, 'x'); }
  Music music(qbtest::SourceOf({{650, songs[0]}, {651, songs[1]}, {663, songs[2]}}),
              dir.path().string());
  music.player->ExtractMusicTracks();
  ASSERT_EQ(music.player->trackCount(), 3);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(ReadFile(music.Track(n)), songs[n - 1]) << n;
  EXPECT_FALSE(fs::exists(music.Track(4)));

  music.player->StartMusic(0);
  music.player->DeleteMusicTracks();
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(fs::exists(music.Track(n))) << n;
  EXPECT_EQ(music.player->musicDevice(), 0);
  EXPECT_EQ(music.sequencer->device, 0) << "the song is closed before its file goes";
}

TEST(ExtractMusicTracks, ASongThatCannotBeLoadedOrDecodedLeavesNoGap) {
  const qb::MediaBytes first = MakeSong({60}), third = MakeSong({70}), last = MakeSong({72});
  qb::MediaBytes cut = MakeSong({62, 64});
  cut.resize(cut.size() - 3);  // its last track ends before its end-of-track event
  Music music(qbtest::SourceOf({{650, first},
                                {651, std::nullopt},
                                {652, qb::MediaBytes{'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'n', 'g'}},
                                {653, third},
                                {654, cut},
                                {663, last}}));
  music.player->ExtractMusicTracks();
  EXPECT_EQ(music.player->trackCount(), 3);
  EXPECT_EQ(ReadFile(music.Track(1)), first);
  EXPECT_EQ(ReadFile(music.Track(2)), third);
  EXPECT_EQ(ReadFile(music.Track(3)), last) << "the celebration tune stays the last track";
  EXPECT_FALSE(fs::exists(music.Track(4)));
}

// A file-size limit makes the writes of the big songs come up short.
TEST(ExtractMusicTracks, APartlyWrittenFileIsDeletedAndTheNextSongTakesItsNumber) {
  const qb::MediaBytes small = MakeSong({60}), big = MakeSong(std::vector<int>(400, 64)),
                       last = MakeSong({67});
  ASSERT_GT(big.size(), 2000u);
  // The last song is cut too, so nothing overwrites its partial file.
  Music music(qbtest::SourceOf({{650, small}, {651, big}, {652, last}, {653, big}}));
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limited = saved;
  limited.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  music.player->ExtractMusicTracks();
  setrlimit(RLIMIT_FSIZE, &saved);

  EXPECT_EQ(music.player->trackCount(), 2);
  EXPECT_EQ(ReadFile(music.Track(1)), small);
  EXPECT_EQ(ReadFile(music.Track(2)), last);
  EXPECT_FALSE(fs::exists(music.Track(3)));
}

// What someone may have left at a song's name, and what it leads to, kept "aside".
enum class Plant { Fifo, HardLink, SymbolicLink, Folder, OwnFile };

const qb::MediaBytes kKept = {'k', 'e', 'e', 'p', ' ', 'm', 'e'};

void PlantAt(Plant what, const fs::path& at, const fs::path& aside) {
  switch (what) {
    case Plant::Fifo:
      ASSERT_EQ(mkfifo(at.c_str(), 0644), 0);
      return;
    case Plant::HardLink:
      std::ofstream(aside, std::ios::binary) << "keep me";
      fs::create_hard_link(aside, at);
      return;
    case Plant::SymbolicLink:
      std::ofstream(aside, std::ios::binary) << "keep me";
      fs::create_symlink(aside, at);
      return;
    case Plant::Folder:
      fs::create_directory(at);
      std::ofstream(at / "inside", std::ios::binary) << "keep me";
      return;
    case Plant::OwnFile:
      std::ofstream(at, std::ios::binary) << "keep me";
      return;
  }
}

// The planted thing is still there as it was planted (a hard link's name is no part of it:
// only the file it shares).
void ExpectStillThere(Plant what, const fs::path& at, const fs::path& aside) {
  switch (what) {
    case Plant::Fifo:
      EXPECT_EQ(fs::symlink_status(at).type(), fs::file_type::fifo);
      return;
    case Plant::HardLink:
      EXPECT_EQ(ReadFile(aside), kKept);
      return;
    case Plant::SymbolicLink:
      ASSERT_TRUE(fs::is_symlink(at));
      EXPECT_EQ(fs::read_symlink(at), aside);
      EXPECT_EQ(ReadFile(aside), kKept);
      return;
    case Plant::Folder:
      ASSERT_TRUE(fs::is_directory(at));
      EXPECT_EQ(ReadFile(at / "inside"), kKept);
      return;
    case Plant::OwnFile:
      EXPECT_EQ(ReadFile(at), kKept);
      return;
  }
}

struct PlantedCase {
  const char* name;
  Plant what;
  bool takesTheName;  // a regular file loses its name to the new song file
};

// Planted at the second song's name before the songs are written. Nothing is written
// through; what is not a regular file keeps the name, and the songs after it find the
// name taken too, so only the first one plays.
TEST(ExtractMusicTracks, APlantedNameIsNeverWrittenThrough) {
  const PlantedCase cases[] = {{"fifo", Plant::Fifo, false},
                               {"hard link", Plant::HardLink, true},
                               {"symbolic link", Plant::SymbolicLink, false},
                               {"folder", Plant::Folder, false}};
  for (const PlantedCase& c : cases) {
    SCOPED_TRACE(c.name);
    qbtest::TempDir dir;
    fs::create_directory(dir.path() / "game");
    const qb::MediaBytes songs[] = {MakeSong({60}), MakeSong({62, 64}), MakeSong({65})};
    Music music(qbtest::SourceOf({{650, songs[0]}, {651, songs[1]}, {663, songs[2]}}),
                dir.file("game"));
    const fs::path at = music.Track(2), aside = dir.path() / "aside";
    PlantAt(c.what, at, aside);

    qbtest::HangGuard guard;  // a FIFO opened to be written waits for a reader for ever
    music.player->ExtractMusicTracks();
    ExpectStillThere(c.what, at, aside);
    EXPECT_EQ(ReadFile(music.Track(1)), songs[0]);
    if (c.takesTheName) {
      EXPECT_EQ(music.player->trackCount(), 3);
      EXPECT_EQ(qb::ReadTrackFile(at), songs[1]);
      EXPECT_EQ(fs::hard_link_count(aside), 1u);
    } else {
      EXPECT_EQ(music.player->trackCount(), 1);
      EXPECT_EQ(qb::ReadTrackFile(at), std::nullopt) << "nor read as a song";
      EXPECT_FALSE(fs::exists(music.Track(3)));
    }

    music.player->DeleteMusicTracks();
    ExpectStillThere(c.what, at, aside);
    EXPECT_EQ(fs::exists(fs::symlink_status(at)), !c.takesTheName);
    EXPECT_FALSE(fs::exists(music.Track(1)));
  }
}

// What takes a song's name while the game runs is neither played nor removed at exit.
TEST(DeleteMusicTracks, RemovesOnlyTheFilesItWrote) {
  const PlantedCase cases[] = {{"fifo", Plant::Fifo, false},
                               {"folder", Plant::Folder, false},
                               {"someone's own file", Plant::OwnFile, false}};
  for (const PlantedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Music music(3);
    music.player->ExtractMusicTracks();
    ASSERT_EQ(music.player->trackCount(), 3);
    const fs::path at = music.Track(1);
    fs::remove(at);
    PlantAt(c.what, at, {});

    qbtest::HangGuard guard;
    if (c.what != Plant::OwnFile) {
      EXPECT_EQ(qb::ReadTrackFile(at), std::nullopt);
    }
    music.player->DeleteMusicTracks();
    ExpectStillThere(c.what, at, {});
    EXPECT_FALSE(fs::exists(music.Track(2)));
    EXPECT_FALSE(fs::exists(music.Track(3)));
  }
}

// Root can write anywhere, so the directory is made unreachable instead: its parent is a file.
TEST(ExtractMusicTracks, AnUnwritableDirectoryMeansNoFilesAndNoMusic) {
  qbtest::TempDir dir;
  { std::ofstream(dir.file("plain-file")) << "x"; }
  Music music(14, dir.file("plain-file") + "/game");
  music.player->ExtractMusicTracks();
  EXPECT_EQ(music.player->trackCount(), 0);
  music.player->StartMusic(0);
  music.EndSongAndPoll();
  music.player->DeleteMusicTracks();
  EXPECT_TRUE(music.sequencer->opened.empty());
  EXPECT_EQ(music.player->musicDevice(), 0);
  EXPECT_EQ(fs::file_size(dir.file("plain-file")), 1u);
}

TEST(StartMusic, BeforeTheSongsAreWrittenThereIsNothingToOpen) {
  Music music(14);
  music.player->StartMusic(0);
  EXPECT_TRUE(music.sequencer->opened.empty());
  EXPECT_EQ(music.player->musicDevice(), 0);
}

TEST(PollMusic, TheRotationNeverPicksTheCelebrationTuneNorRepeats) {
  for (uint32_t seed : {1u, 99u}) {
    Music music(14);
    music.random = qb::Random::Seeded(seed);
    music.player->ExtractMusicTracks();
    music.player->StartMusic(0);
    for (int i = 0; i < 300; ++i) {
      music.player->PollMusic();  // still playing: nothing changes
      music.EndSongAndPoll();
    }
    const std::vector<int>& played = music.sequencer->opened;
    ASSERT_EQ(played.size(), 301u);
    for (size_t i = 0; i < played.size(); ++i) {
      ASSERT_GE(played[i], 1);
      ASSERT_LE(played[i], 13) << "the celebration tune came up at random";
      if (i > 0) {
        ASSERT_NE(played[i], played[i - 1]);
      }
    }
    EXPECT_EQ(std::set<int>(played.begin(), played.end()).size(), 13u);
    EXPECT_EQ(music.player->lastTrack(), played.back());
  }
}

TEST(StartMusic, TheCelebrationTuneLoopsWhileForcedThenAFreshTrackStartsAtOnce) {
  Music music(14);
  music.random = qb::Random::Seeded(8);
  music.player->ExtractMusicTracks();
  music.player->StartMusic(0);
  const int beforeReward = music.sequencer->opened.back();

  music.player->StartMusic(music.player->trackCount());
  for (int i = 0; i < 4; ++i) music.EndSongAndPoll();
  EXPECT_EQ(music.sequencer->opened,
            (std::vector<int>{beforeReward, 14, 14, 14, 14, 14}));
  EXPECT_EQ(music.player->lastTrack(), beforeReward) << "a forced track is not a random pick";

  // The reward dialog closes while the tune is still playing.
  music.player->StartMusic(0);
  const int after = music.sequencer->opened.back();
  EXPECT_EQ(music.sequencer->opened.size(), 7u);
  EXPECT_NE(after, beforeReward);
  EXPECT_LE(after, 13);
  EXPECT_EQ(music.player->forcedTrack(), 0);
  // Each new song first stops and closes the one playing.
  const std::vector<std::string>& log = music.sequencer->log;
  EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()),
            (std::vector<std::string>{"stop", "close", "open TEMP" + std::to_string(after) + ".MID", "play"}));
}

class FewTracks : public ::testing::TestWithParam<int> {};

// With one or two songs the random choice is always track 1 and the cell is never touched;
// the celebration tune is the last track, which with one song is track 1 again.
TEST_P(FewTracks, TrackOneServesTheRotation) {
  const int songs = GetParam();
  Music music(songs);
  music.player->ExtractMusicTracks();
  music.player->StartMusic(0);
  for (int i = 0; i < 5; ++i) music.EndSongAndPoll();
  music.player->StartMusic(music.player->trackCount());
  music.EndSongAndPoll();
  music.player->StartMusic(0);
  EXPECT_EQ(music.sequencer->opened, (std::vector<int>{1, 1, 1, 1, 1, 1, songs, songs, 1}));
  EXPECT_EQ(music.player->lastTrack(), 0);
}

INSTANTIATE_TEST_SUITE_P(OneOrTwo, FewTracks, ::testing::Values(1, 2));

TEST(PlayMusicOff, NoSongIsEverOpened) {
  Music music(14);
  music.settings.playMusic = 0;
  music.player->ExtractMusicTracks();
  music.player->StartMusic(0);
  music.player->StartMusic(14);
  music.player->StartMusic(0);
  for (int i = 0; i < 10; ++i) music.EndSongAndPoll();
  EXPECT_TRUE(music.sequencer->log.empty());
  EXPECT_EQ(music.player->trackCount(), 14) << "the files are still written";
}

TEST(PlayMusicOff, SwitchedOffWhilePlayingTheNextSongIsNotOpened) {
  Music music(14);
  music.player->ExtractMusicTracks();
  music.player->StartMusic(0);
  music.settings.playMusic = 0;
  for (int i = 0; i < 5; ++i) music.EndSongAndPoll();
  EXPECT_EQ(music.sequencer->opened.size(), 1u);
  // The settings dialog then stops the music; switched on again, only StartMusic restarts it.
  music.player->StopMusic();
  music.settings.playMusic = 1;
  for (int i = 0; i < 5; ++i) music.EndSongAndPoll();
  EXPECT_EQ(music.sequencer->opened.size(), 1u);
  music.player->StartMusic(0);
  EXPECT_EQ(music.sequencer->opened.size(), 2u);
}

// What playing needs is held only while music may play: a change of song keeps it, the
// switch turned off lets it go, and the next start after switching on makes it again.
TEST(PlayMusicOff, SwitchingOffReleasesTheSequencerAndOnlySwitchingOff) {
  Music music(14);
  music.player->ExtractMusicTracks();
  music.player->StartMusic(3);
  music.player->StartMusic(5);
  music.player->StopMusic();
  music.EndSongAndPoll();
  const std::vector<std::string> playing{"open TEMP3.MID", "play", "stop", "close",
                                         "open TEMP5.MID", "play", "stop", "close"};
  EXPECT_EQ(music.sequencer->log, playing);
  music.player->StartMusic(3);
  music.sequencer->log.clear();
  music.settings.playMusic = 0;
  music.player->StopMusic();
  EXPECT_EQ(music.sequencer->log, (std::vector<std::string>{"stop", "close", "release"}));
  music.sequencer->log.clear();
  music.settings.playMusic = 1;
  music.player->StartMusic(0);
  ASSERT_FALSE(music.sequencer->log.empty());
  EXPECT_EQ(music.sequencer->log.front().rfind("open ", 0), 0u) << music.sequencer->log.front();
}

TEST(OpenAndPlay, AFailedOpenIsNotRetriedByThePollButByTheNextStart) {
  Music music(14);
  music.player->ExtractMusicTracks();
  music.sequencer->failOpen = true;
  music.player->StartMusic(0);
  for (int i = 0; i < 5; ++i) music.EndSongAndPoll();
  EXPECT_EQ(music.sequencer->log.size(), 1u) << "only the first open was tried";
  EXPECT_EQ(music.player->musicDevice(), 0);
  music.sequencer->failOpen = false;
  music.player->StartMusic(0);
  EXPECT_EQ(music.sequencer->opened.size(), 1u);
  EXPECT_NE(music.player->musicDevice(), 0);
}

TEST(OpenAndPlay, ASongThatCannotStartIsClosedAgain) {
  Music music(14);
  music.player->ExtractMusicTracks();
  music.sequencer->failPlay = true;
  music.player->StartMusic(3);
  EXPECT_EQ(music.player->musicDevice(), 0);
  EXPECT_EQ(music.sequencer->device, 0);
  EXPECT_EQ(music.sequencer->log, (std::vector<std::string>{"open TEMP3.MID", "play", "close"}));
  music.EndSongAndPoll();
  EXPECT_EQ(music.sequencer->opened.size(), 1u);
}

// A tick that arrives while the song is being stopped must leave the device alone.
TEST(StopMusic, ThePollKeepsAwayWhileStopping) {
  Music music(14);
  music.player->ExtractMusicTracks();
  music.player->StartMusic(0);
  music.sequencer->ended = true;
  music.sequencer->duringStop = [&] { music.player->PollMusic(); };
  music.player->StopMusic();
  EXPECT_EQ(music.sequencer->opened.size(), 1u);
  EXPECT_EQ(music.player->musicDevice(), 0);
  music.player->PollMusic();
  EXPECT_EQ(music.sequencer->opened.size(), 1u);
}

}  // namespace
