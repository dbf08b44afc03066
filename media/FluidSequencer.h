// A MIDI sequencer on the mixer: one synthesizer for the run, one file player per song.
#pragma once
#include <memory>
#include <string>

#include "media/AudioDevice.h"
#include "media/Sequencer.h"

namespace qb {

// The SoundFont is loaded once, on a thread of its own as the sequencer is created,
// and kept for the run, so that starting or changing a song costs a file read and not
// a new synthesizer. Songs are rendered into the mixer's music stream, beside the
// sound effects. Creating it opens the audio device.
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

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qb
