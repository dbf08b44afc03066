// The system clock behind the clock port: std::chrono's steady clock and the local time.
#include "Clock.h"

#include <chrono>
#include <ctime>

namespace qb {

int64_t SystemClock::NowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TimeStamp SystemClock::WallNow() const { return LocalTimeStamp(std::time(nullptr)); }

}  // namespace qb
