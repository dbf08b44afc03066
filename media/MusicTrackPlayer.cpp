// The music player's rules: which track plays next and when the sequencer is opened.
#include "media/MusicTrackPlayer.h"

#include "core/Random.h"
#include "media/formats/MidiFile.h"

namespace qb {
namespace {
constexpr int OpenFailed = 1;
constexpr int PlayFailed = 2;
}  // namespace

MusicTrackPlayer::MusicTrackPlayer(const SettingsRecord& settings,
                                   const std::string& startDirectory, MediaSource songs,
                                   std::unique_ptr<Sequencer> sequencer, Random& random)
    : settings_(settings),
      startDirectory_(startDirectory),
      random_(random),
      songs_(std::move(songs)),
      sequencer_(std::move(sequencer)) {}

MusicTrackPlayer::~MusicTrackPlayer() { StopMusic(); }

void MusicTrackPlayer::ExtractMusicTracks() {
  trackCount_ = 0;
  forcedTrack_ = 0;
  written_.clear();
  if (!songs_.ids || !songs_.bytes) return;
  // A song that cannot be read, decoded or written takes no number: the next one gets
  // it, so one damaged song is skipped and the rest of the rotation still plays.
  for (int id : songs_.ids()) {
    std::optional<MediaBytes> bytes = songs_.bytes(id);
    if (!bytes || !ParseMidi(*bytes)) continue;
    if (auto file = WriteTrackFile(TrackPath(startDirectory_, trackCount_ + 1), *bytes)) {
      written_.push_back(*file);
      ++trackCount_;
    }
  }
}

// The last track is the celebration tune, never chosen at random.
int MusicTrackPlayer::ChooseNextTrack() {
  return random_.PickWithoutRepeat(1, trackCount_ - 1, lastTrack_);
}

void MusicTrackPlayer::StartMusic(int track) {
  forcedTrack_ = track;
  const int next = track != 0 ? track : ChooseNextTrack();
  if (settings_.playMusic != 0) OpenAndPlay(next);
}

void MusicTrackPlayer::PollMusic() {
  if (musicStopping_) return;
  // Only a song that is open and has ended moves the music on; with nothing open
  // (never started, failed, switched off) the poll starts nothing.
  if (musicDevice_ == 0 || !sequencer_->IsStopped(musicDevice_)) return;
  const int next = forcedTrack_ != 0 ? forcedTrack_ : ChooseNextTrack();
  if (settings_.playMusic != 0) OpenAndPlay(next);
}

int MusicTrackPlayer::OpenAndPlay(int track) {
  if (musicDevice_ != 0) StopMusic();
  // Before the songs are written (a first-run settings dialog) there is no file to open.
  if (track < 1 || track > trackCount_) return OpenFailed;
  const int device = sequencer_->Open(TrackPath(startDirectory_, track));
  if (device == 0) return OpenFailed;
  musicDevice_ = device;
  if (!sequencer_->Play(device)) {
    sequencer_->Close(device);
    musicDevice_ = 0;
    return PlayFailed;
  }
  return 0;
}

void MusicTrackPlayer::StopMusic() {
  if (musicDevice_ != 0) {
    musicStopping_ = true;
    sequencer_->Stop(musicDevice_);
    sequencer_->Close(musicDevice_);
    musicStopping_ = false;
  }
  musicDevice_ = 0;
  // Stopped with Play Music off: nothing will play until it is switched on again, so the
  // synthesizer need not be held meanwhile.
  if (settings_.playMusic == 0) sequencer_->Release();
}

void MusicTrackPlayer::DeleteMusicTracks() {
  StopMusic();
  // Only the files written at start-up go: whatever has taken one's name since (a folder,
  // a FIFO, someone's own file) stays.
  for (int n = 1; n <= trackCount_; ++n)
    RemoveTrackFile(TrackPath(startDirectory_, n), written_[n - 1]);
}

}  // namespace qb
