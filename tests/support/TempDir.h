// A private folder for one test case, removed with everything in it when the case ends.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace qbtest {

// Cases of one test program run as parallel processes that share a scratch folder,
// so each case that writes files makes a folder of its own here.
class TempDir {
 public:
  TempDir() {
    const char* base = std::getenv("QB_TEST_SCRATCH");
    std::string pattern = std::string(base ? base : "/tmp") + "/case-XXXXXX";
    if (char* made = mkdtemp(pattern.data())) path_ = made;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace qbtest
