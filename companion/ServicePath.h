// Where the game finds its companion service program.
#pragma once
#include <filesystem>
#include <string>

namespace qb {

inline constexpr const char* CompanionServiceName = "quillbee-companion";

// The service program for a game whose executable lies in `programFolder`: beside it (the build
// tree), else in the game's own folder under the libexec folder of the prefix it was installed
// under (`<prefix>/libexec/quillbee`), where an internal helper belongs, off the PATH. When
// neither holds one, the installed place is named, so a failed start says where it looked.
std::string FindCompanionService(const std::filesystem::path& programFolder);

}  // namespace qb
