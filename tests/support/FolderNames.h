// What a folder holds, as names, for tests that check nothing was left or lost beside a file.
#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace qbtest {

// The names of the entries in `folder` (not those inside its subfolders), sorted.
inline std::vector<std::string> SortedNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace qbtest
