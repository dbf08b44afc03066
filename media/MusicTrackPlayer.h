// Background music: the song files, the random rotation and the forced celebration tune.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Ports.h"
#include "core/Random.h"
#include "core/SettingsRecord.h"
#include "media/MediaSource.h"
#include "media/Sequencer.h"
#include "media/TrackFiles.h"

namespace qb {

class MusicTrackPlayer final : public MusicPlayer {
 public:
  // `settings` is read at every use (Play Music changes while the game runs);
  // `startDirectory` names where the song files go; a random track is drawn from `random`.
  // The three must outlive the player.
  MusicTrackPlayer(const SettingsRecord& settings, const std::string& startDirectory,
                   MediaSource songs, std::unique_ptr<Sequencer> sequencer, Random& random);
  ~MusicTrackPlayer() override;

  void ExtractMusicTracks() override;
  int trackCount() const override { return trackCount_; }
  void StartMusic(int track) override;
  void StopMusic() override;
  void PollMusic() override;
  void DeleteMusicTracks() override;

  int forcedTrack() const { return forcedTrack_; }
  int32_t lastTrack() const { return lastTrack_; }
  int musicDevice() const { return musicDevice_; }

 private:
  int ChooseNextTrack();
  int OpenAndPlay(int track);

  const SettingsRecord& settings_;
  const std::string& startDirectory_;
  Random& random_;
  MediaSource songs_;
  std::unique_ptr<Sequencer> sequencer_;
  std::vector<TrackFileId> written_;  // track n is written_[n - 1]
  int trackCount_ = 0;
  int forcedTrack_ = 0;
  int32_t lastTrack_ = 0;
  int musicDevice_ = 0;
  bool musicStopping_ = false;
};

}  // namespace qb
