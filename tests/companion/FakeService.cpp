// A scripted character service for the wrapper's process tests. QB_FAKE_SERVICE says
// how it behaves: "log=FILE" keeps every line, "hang-up-after=N" closes its end of the
// line after N lines following the load and then lingers until it is killed, "stall"
// stops reading after the load, "mute" never answers. A "say" is answered "spoken" at once.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include <unistd.h>

int main() {
  const char* script = std::getenv("QB_FAKE_SERVICE");
  const std::string how = script ? script : "";
  std::FILE* log = nullptr;
  if (const size_t at = how.find("log="); at != std::string::npos) {
    const std::string path = how.substr(at + 4, how.find(' ', at) - at - 4);
    log = std::fopen(path.c_str(), "w");
  }
  int leaveAfter = -1;
  if (const size_t at = how.find("hang-up-after="); at != std::string::npos)
    leaveAfter = std::atoi(how.c_str() + at + 14);
  const bool mute = how.find("mute") != std::string::npos;
  const bool stall = how.find("stall") != std::string::npos;

  std::string line;
  int afterLoad = -1;
  while (std::getline(std::cin, line)) {
    if (log) std::fprintf(log, "%s\n", line.c_str()), std::fflush(log);
    if (line == "load") {
      afterLoad = 0;
      if (!mute) std::cout << "ready 1" << std::endl;
      if (stall) sleep(60);
      continue;
    }
    if (line == "visible?" && !mute) std::cout << "visible 0" << std::endl;
    if (line.rfind("say ", 0) == 0 && !mute) std::cout << "spoken" << std::endl;
    if (afterLoad >= 0 && ++afterLoad == leaveAfter) {
      close(0);
      close(1);
      sleep(60);
      return 0;
    }
  }
  return 0;
}
