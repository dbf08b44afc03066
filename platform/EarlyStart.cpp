// The session-bus address left to fail fast, and the font configuration read beside the start.
#include "platform/EarlyStart.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <QStandardPaths>
#include <QString>
#include <cstdlib>
#include <string>

namespace qb {

void AvoidHopelessBusStart() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string usual =
      (runtime && *runtime ? std::string(runtime) : "/run/user/" + std::to_string(getuid())) + "/bus";
  if (access(usual.c_str(), F_OK) == 0) return;  // found there by the library itself
  // A bus can still be started on demand.
  if (!QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty()) return;
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + usual).c_str(), 1);
}

FontConfigWarmup::FontConfigWarmup() : thread_([] { FcInit(); }) {}

FontConfigWarmup::~FontConfigWarmup() { Wait(); }

void FontConfigWarmup::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace qb
