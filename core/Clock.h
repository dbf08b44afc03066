// What the game asks of the clocks: a monotonic one for response times, and the time of
// day for the answer log, so tests can drive both.
#pragma once
#include <cstdint>

#include "TimeStamp.h"

namespace qb {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds from an arbitrary start; never goes back, whatever the wall clock does.
  virtual int64_t NowMs() const = 0;
  // The time of day in the local zone.
  virtual TimeStamp WallNow() const = 0;
};

// The system's steady clock and its time of day.
class SystemClock final : public Clock {
 public:
  int64_t NowMs() const override;
  TimeStamp WallNow() const override;
};

}  // namespace qb
