// Finding the SoundFont by its installed path, with the usual environment override.
#include "media/SoundFont.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace qb {
namespace {

// A path that does not exist would still "load" and play silence, so only real files count.
bool IsFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string FindSoundFont() {
  if (const char* listed = std::getenv("SDL_SOUNDFONTS")) {
    std::istringstream entries{std::string(listed)};
    for (std::string entry; std::getline(entries, entry, ';');) {
      if (IsFile(entry)) return entry;
    }
  }
  // The small SoundFont the game is made for comes first: the system's default may be
  // a far larger one (FluidR3 takes some 140 MB more memory) that sounds no better here.
  static const char* const installed[] = {
      "/usr/share/sounds/sf2/TimGM6mb.sf2",
      "/usr/share/sounds/sf3/default-GM.sf3",
      "/usr/share/sounds/sf2/default-GM.sf2",
      "/usr/share/sounds/sf2/FluidR3_GM.sf2",
      "/usr/share/sounds/sf3/MuseScore_General.sf3",
  };
  for (const char* path : installed) {
    if (IsFile(path)) return path;
  }
  return {};
}

}  // namespace qb
