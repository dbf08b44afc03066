// The session-bus address left to fail fast, and the font configuration read beside the start.
#include "platform/EarlyStart.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace qb {
namespace {

bool OnPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string rest = path ? path : "";
  for (size_t from = 0; from <= rest.size();) {
    size_t end = rest.find(':', from);
    if (end == std::string::npos) end = rest.size();
    const std::string dir = end > from ? rest.substr(from, end - from) : std::string(".");
    if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    from = end + 1;
  }
  return false;
}

}  // namespace

void AvoidHopelessBusStart() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string usual =
      (runtime && *runtime ? std::string(runtime) : "/run/user/" + std::to_string(getuid())) + "/bus";
  if (access(usual.c_str(), F_OK) == 0) return;  // found there by the library itself
  if (OnPath("dbus-launch")) return;             // a bus can still be started on demand
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + usual).c_str(), 1);
}

FontConfigWarmup::FontConfigWarmup() : thread_([] { FcInit(); }) {}

FontConfigWarmup::~FontConfigWarmup() { Wait(); }

void FontConfigWarmup::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace qb
