// The generators rebuild the committed sounds and songs byte for byte from their sources.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The test environment names the folders; a run outside it uses the build's own.
std::string Env(const char* name, const char* fallback) {
  // Looks the variable up on each call, so a value set by the test runner wins over the path built
  // into the binary.
  const char* v = std::getenv(name);
  // An empty variable counts as unset; otherwise an empty QB_BIN_DIR would make the command path
  // start at the root folder.
  return v && *v ? v : fallback;
}

// A file that can't be opened reads as an empty vector, with no error, so callers must check
// separately that it exists.
std::vector<char> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compares both ways: each committed file with the extension needs an identical twin, and each
// made file, whatever its extension, must be committed. Failures don't stop the loops, so one run
// names all the differing files.
void ExpectSameFiles(const fs::path& made, const fs::path& committed, const std::string& ext) {
  int compared = 0;
  for (const auto& e : fs::directory_iterator(committed)) {
    if (e.path().extension() != ext) continue;
    const fs::path twin = made / e.path().filename();
    EXPECT_TRUE(fs::exists(twin)) << e.path().filename() << " is not made by the generator";
    EXPECT_TRUE(ReadAll(twin) == ReadAll(e.path())) << e.path().filename() << " differs from a fresh build";
    ++compared;
  }
  for (const auto& e : fs::directory_iterator(made))
    EXPECT_TRUE(fs::exists(committed / e.path().filename())) << e.path().filename() << " is not committed";
  // Without this, a committed folder holding no file of the extension would pass with nothing
  // compared.
  EXPECT_GT(compared, 0);
}

struct Generator {
  const char* program;
  const char* folder;
  const char* ext;
};

TEST(AudioGenerators, RebuildTheCommittedFilesExactly) {
  for (const Generator& g : {Generator{"quillbee-gen-sounds", "sounds", ".wav"},
                             Generator{"quillbee-gen-music", "music", ".mid"}}) {
    SCOPED_TRACE(g.program);
    // A new folder for each generator: sounds left in a shared one would be reported as
    // uncommitted music.
    qbtest::TempDir out;
    const std::string cmd = "'" + Env("QB_BIN_DIR", QB_BIN_FALLBACK) + "/" + g.program + "' '" + out.path().string() +
                            "' > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    ExpectSameFiles(out.path(), fs::path(Env("QB_SOURCE_DIR", QB_SOURCE_FALLBACK)) / "resources" / g.folder, g.ext);
  }
}

}  // namespace
