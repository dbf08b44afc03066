// What the game asks of the sound player, the music player and the companion, so the
// round rules can be driven without a screen, a sound device or the character service.
#pragma once

namespace qb {

class SoundEffects {
 public:
  virtual ~SoundEffects() = default;
  // Counts the "WAVE" resources of the praise (500..550) and wrong (551..600) groups.
  virtual void CountSoundEffects() = 0;
  virtual int praiseSoundCount() const = 0;
  virtual int wrongSoundCount() const = 0;
  // Picks one sound of the group without repeating the last one picked and plays it
  // (unless sounds are switched off); returns at once.
  virtual void PlaySoundEffect(int firstId, int count) = 0;
};

class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  virtual void ExtractMusicTracks() = 0;
  virtual int trackCount() const = 0;
  // track 0: a random background track; otherwise that track, replayed while forced.
  virtual void StartMusic(int track) = 0;
  virtual void StopMusic() = 0;
  virtual void PollMusic() = 0;        // once per game tick
  virtual void DeleteMusicTracks() = 0;
};

class CompanionActions {
 public:
  virtual ~CompanionActions() = default;
  virtual void Greet(int asked, int correct) = 0;
  virtual void SetScreenArea(int width, int height) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Congratulate() = 0;                       // then pauses 8000 ms
  virtual void ReactToMistake(const char* tipText) = 0;  // then pauses 8000 ms
  virtual void Farewell() = 0;                           // then pauses 11500 ms
};

}  // namespace qb
