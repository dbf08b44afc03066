// Steps the art clock: with real time while something happens, a frame of the loop at rest.
#include "companion/service/Pace.h"

#include <algorithm>
#include <cmath>

#include "companion/service/BeeArt.h"

namespace qb::service {

Pace::Frame Pace::Next(bool resting, double nowMs) {
  const double elapsed = started_ ? std::max(0.0, nowMs - lastMs_) : 0;
  started_ = true;
  lastMs_ = nowMs;
  if (!resting) {
    restFrame_ = -1;
    drowsy_ = false;
    artMs_ += elapsed;
    return {artMs_, -1, BusyFrameMs};
  }
  if (restFrame_ < 0) {
    // Into the loop at the frame nearest the art clock, so the bob goes on from where it was.
    const double intoLoop = std::fmod(artMs_, double(RestLoopMs));
    restFrame_ = static_cast<int>(std::lround(intoLoop / RestFrameMs)) % RestFrames;
    restingSinceMs_ = nowMs;
  } else {
    // One frame a step, however late the step: a slow moment slows the hovering down
    // instead of skipping pictures of it.
    restFrame_ = (restFrame_ + 1) % RestFrames;
  }
  drowsy_ = nowMs - restingSinceMs_ >= DrowsyAfterMs;
  artMs_ = double(restFrame_) * RestFrameMs;
  return {artMs_, restFrame_, drowsy_ ? DrowsyFrameMs : RestFrameMs};
}

}  // namespace qb::service
