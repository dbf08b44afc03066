// Looking for the companion service beside the game, then in the installed libexec folder.
#include "companion/ServicePath.h"

#include <unistd.h>

#include <system_error>

namespace qb {

std::string FindCompanionService(const std::filesystem::path& programFolder) {
  const std::filesystem::path beside = programFolder / CompanionServiceName;
  const std::filesystem::path installed =
      programFolder.parent_path() / QB_INSTALL_LIBEXECDIR / "quillbee" / CompanionServiceName;
  for (const std::filesystem::path& candidate : {beside, installed}) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
      return candidate.string();
  }
  return installed.string();
}

}  // namespace qb
