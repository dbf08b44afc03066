// The working directory as the start of the game's file paths, whole or, when too long, relative.
#include "WorkingDirectory.h"

#include <climits>
#include <filesystem>
#include <system_error>

namespace qb {

std::string WorkingDirectoryText() {
  std::error_code ec;
  const std::string path = std::filesystem::current_path(ec).string();
  // Room for the longest name the game makes there: a save's ".Player.plr.XXXXXX".
  constexpr std::size_t LongestName = 32;
  if (ec || path.empty() || path[0] != '/' || path.size() + LongestName >= PATH_MAX) return ".";
  return path;
}

}  // namespace qb
