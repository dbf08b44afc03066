// The pace of the bee's pictures: the clock its art is drawn by, and when the next frame is due.
#pragma once

namespace qb::service {

inline constexpr int BusyFrameMs = 33;      // animations, glides and speech: about 30 frames a second
inline constexpr int DrowsyAfterMs = 5000;  // hovering at rest this long, the bee slows down
inline constexpr int DrowsyFrameMs = 160;   // slowed, its loop plays at two fifths of its speed

// While the character does something its art clock runs with real time, a frame every
// BusyFrameMs. While it only hovers, each frame is the next one of the loop of rest frames,
// a frame every RestFrameMs; after DrowsyAfterMs of that, every DrowsyFrameMs: the hovering
// in slow motion, its bob still plain to see, at a fraction of the frames. Whatever the
// character does next brings the full pace back at once. Time is handed in, never read.
class Pace {
 public:
  struct Frame {
    double artMs = 0;    // the clock the bee is drawn by
    int restFrame = -1;  // the frame of the loop at rest, -1 when not at rest
    int nextInMs = 0;    // when the frame after it is due
  };

  // The frame for real time `nowMs` (milliseconds, never going back), `resting` telling
  // whether the character only hovers.
  Frame Next(bool resting, double nowMs);
  bool drowsy() const { return drowsy_; }

 private:
  bool started_ = false;
  double lastMs_ = 0;
  double artMs_ = 0;
  int restFrame_ = -1;
  double restingSinceMs_ = 0;
  bool drowsy_ = false;
};

}  // namespace qb::service
