// What the program sets up before its application object: work that can run beside its start.
#pragma once
#include <thread>

namespace qb {

// With no session bus given (DBUS_SESSION_BUS_ADDRESS unset and nothing at
// $XDG_RUNTIME_DIR/bus), the bus library forks and tries to start one with dbus-launch for
// every library that asks: the audio layer, the accessibility bridge. Where dbus-launch is
// not installed that can only fail, after a fork and several execs on the path to the
// first frame; the address is then set to the bus's usual place, where a connection fails
// at once, as it would have. Anywhere a bus exists or can be started, nothing changes.
void AvoidHopelessBusStart();

// Reads the font configuration (some 80 files and the font caches, 15 to 20 ms) on a thread
// of its own while the application object starts. Wait() before the first font is used:
// the configuration is made once, and a second reader meanwhile would make it again.
class FontConfigWarmup {
 public:
  FontConfigWarmup();
  ~FontConfigWarmup();
  FontConfigWarmup(const FontConfigWarmup&) = delete;
  FontConfigWarmup& operator=(const FontConfigWarmup&) = delete;
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace qb
