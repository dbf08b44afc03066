// A MIDI sequencer on the mixer: one synthesizer while music plays, one file player per song.
#pragma once
#include <memory>
#include <string>

#include "media/AudioDevice.h"
#include "media/Sequencer.h"

namespace qb {

// Nothing is made until the first song is opened: then the synthesizer is created and
// the SoundFont loaded on a thread of their own, and the song starts as soon as they are
// in (some tens of milliseconds). They are kept while music plays, so changing a song
// costs a file read and not a new synthesizer, and freed by Release, when the music is
// switched off. Songs are rendered into the mixer's music stream, beside the sound effects.
class FluidSequencer final : public Sequencer {
 public:
  FluidSequencer(std::shared_ptr<AudioDevice> device, std::string soundFontPath);
  ~FluidSequencer() override;
  FluidSequencer(const FluidSequencer&) = delete;
  FluidSequencer& operator=(const FluidSequencer&) = delete;

  int Open(const std::string& path) override;
  bool Play(int device) override;
  bool IsStopped(int device) override;
  void Stop(int device) override;
  void Close(int device) override;
  void Release() override;

  // A synthesizer exists: loading, or loaded and hooked into the mixer (tests).
  bool hasSynth() const;
  // Waits for a SoundFont load under way (tests and tools that time what is heard).
  void WaitForSynth();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qb
