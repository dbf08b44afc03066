// Sound and music players that only write down what they were asked to do.
#pragma once
#include <utility>
#include <vector>

#include "core/Ports.h"

namespace qbtest {

// Answers the game's sound and music requests without playing anything, writing them into storage
// that belongs to the caller. The fakes hold plain pointers to it, so it must outlive them, and a
// null one would crash on the first request noted.
class FakeSounds : public qb::SoundEffects {
 public:
  explicit FakeSounds(std::vector<std::pair<int, int>>* played, int praise = 11)
      : played_(played), praise_(praise) {}
  void CountSoundEffects() override {}
  int praiseSoundCount() const override { return praise_; }
  int wrongSoundCount() const override { return 14; }
  // Notes the range as it was asked for, {firstId, count}; no single sound is picked from it.
  void PlaySoundEffect(int firstId, int count) override { played_->push_back({firstId, count}); }

 private:
  std::vector<std::pair<int, int>>* played_;
  int praise_;
};

struct MusicCalls {
  std::vector<int> started;  // the track of each StartMusic
  int stopped = 0;
};

class FakeMusic : public qb::MusicPlayer {
 public:
  explicit FakeMusic(MusicCalls* calls) : calls_(calls) {}
  void ExtractMusicTracks() override {}
  int trackCount() const override { return 14; }
  void StartMusic(int track) override { calls_->started.push_back(track); }
  void StopMusic() override { ++calls_->stopped; }
  void PollMusic() override {}
  void DeleteMusicTracks() override {}

 private:
  MusicCalls* calls_;
};

}  // namespace qbtest
