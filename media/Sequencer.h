// The MIDI sequencer the music player drives: open a song file by path, play, poll, stop, close.
#pragma once
#include <string>

namespace qb {

class Sequencer {
 public:
  virtual ~Sequencer() = default;
  // Opens the Standard MIDI File at `path`; the new device's id, or 0 when it cannot
  // be opened (no such file, not a song, no audio device). One device at a time.
  virtual int Open(const std::string& path) = 0;
  // Starts the song from its beginning and returns at once; false when it cannot start.
  virtual bool Play(int device) = 0;
  // True once the song has played to its end or was stopped; false for a device that
  // is not open, so a closed device never looks finished.
  virtual bool IsStopped(int device) = 0;
  // Both return only when done.
  virtual void Stop(int device) = 0;
  virtual void Close(int device) = 0;
  // Frees what playing needs (the synthesizer and its SoundFont) while no music is wanted;
  // the next Open makes it again. Closes an open device first.
  virtual void Release() {}
};

}  // namespace qb
