// The bee's pictures with their window shapes: those of its hovering at rest drawn once and kept.
#pragma once
#include <QImage>
#include <QRegion>
#include <map>

#include "companion/service/Director.h"

namespace qb::service {

// A picture of the bee and the shape its window is cut to for it.
struct BeePicture {
  QImage picture;
  QRegion shape;
};

// What rest frame `frame` (0 to RestFrames - 1) of the hovering at rest draws: the character
// fully there, nothing playing, its clock at that frame of the loop.
CharacterState RestState(int frame);

class BeeFrames {
 public:
  explicit BeeFrames(int side) : side_(side) {}

  // Rest frame `frame`, drawn the first time it is asked for and kept; frames drawn alike
  // share one picture.
  const BeePicture& Rest(int frame);
  // The bee as `state` has it now, drawn afresh.
  BeePicture Draw(const CharacterState& state);

  // How many pictures have been drawn from the vectors, and how many are kept.
  int drawn() const { return drawn_; }
  int kept() const { return static_cast<int>(rest_.size()); }

 private:
  int side_;
  int drawn_ = 0;
  std::map<int, BeePicture> rest_;
};

}  // namespace qb::service
