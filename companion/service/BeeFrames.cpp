// Draws the bee's pictures and their shapes, keeping those of the hovering at rest.
#include "companion/service/BeeFrames.h"

#include "companion/service/BeeArt.h"
#include "companion/service/PaintAlone.h"
#include "companion/service/ShapedWindow.h"

namespace qb::service {

CharacterState RestState(int frame) {
  CharacterState state;
  state.onScreen = true;
  state.presence = 1;
  state.clockMs = double(frame) * RestFrameMs;
  return state;
}

const BeePicture& BeeFrames::Rest(int frame) {
  // Frames that RestPicture maps to one number share one map entry, drawn from that number's state
  // rather than the frame's own. A std::map never moves its entries, so the returned reference
  // outlives later insertions.
  const int picture = RestPicture(frame);
  auto kept = rest_.find(picture);
  if (kept == rest_.end()) kept = rest_.emplace(picture, Draw(RestState(picture))).first;
  return kept->second;
}

BeePicture BeeFrames::Draw(const CharacterState& state) {
  ++drawn_;
  BeePicture drawn;
  // PaintAlone returns only after the drawing is done, so the lambda may hold `state` by
  // reference.
  drawn.picture = PaintAlone([&state, side = side_] { return RenderBee(state, side); });
  drawn.shape = ShapeOf(drawn.picture);
  return drawn;
}

}  // namespace qb::service
