// Turns a call that should return at once but hangs into a failed case within seconds.
#pragma once
#include <unistd.h>

namespace qbtest {

// While it lives, the test program is ended by SIGALRM after `seconds`: an open that
// waits on a FIFO fails its case then, not at the runner's time limit.
class HangGuard {
 public:
  explicit HangGuard(unsigned seconds = 10) { alarm(seconds); }
  ~HangGuard() { alarm(0); }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;
};

}  // namespace qbtest
