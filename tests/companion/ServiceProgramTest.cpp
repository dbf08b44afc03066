// The service program as an installed helper: where the game finds it, and what it does when
// started by hand where there is no display.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "companion/ServicePath.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Makes the parent directories first, because an output stream does not create them. The mode is
// set after writing, since a newly created file has no execute permission of its own and the tests
// need both kinds.
void MakeProgram(const fs::path& file, fs::perms mode = fs::perms::owner_all) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "#!/bin/sh\n";
  fs::permissions(file, mode);
}

TEST(ServicePath, BesideTheGameThenInstalledUnderLibexec) {
  struct Case {
    const char* name;
    bool beside;
    bool installed;
    fs::perms besideMode;
    const char* expected;  // relative to the prefix
  };
  const Case cases[] = {
      {"only beside (the build tree)", true, false, fs::perms::owner_all, "bin/quillbee-companion"},
      {"only installed", false, true, fs::perms::owner_all, "libexec/quillbee/quillbee-companion"},
      {"both: beside wins", true, true, fs::perms::owner_all, "bin/quillbee-companion"},
      {"beside but not executable", true, true, fs::perms::owner_read | fs::perms::owner_write,
       "libexec/quillbee/quillbee-companion"},
      {"neither: the installed place is named", false, false, fs::perms::owner_all,
       "libexec/quillbee/quillbee-companion"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qbtest::TempDir prefix;
    // The directory handed to the search exists in each case, so the rows differ only in which
    // program files are present and in their mode.
    fs::create_directories(prefix.path() / "bin");
    if (c.beside) MakeProgram(prefix.path() / "bin/quillbee-companion", c.besideMode);
    if (c.installed) MakeProgram(prefix.path() / "libexec/quillbee/quillbee-companion");
    EXPECT_EQ(qb::FindCompanionService(prefix.path() / "bin"), (prefix.path() / c.expected).string());
  }
}

TEST(ServiceProgram, StartedWithoutAnyDisplayItSaysSoAndFails) {
  // Must be set by whoever runs the test. The assertion stops here when it is not, before the null
  // pointer could be joined to a string below.
  const char* bin = std::getenv("QB_BIN_DIR");
  ASSERT_NE(bin, nullptr);
  qbtest::TempDir scratch;
  // With DISPLAY naming a server that is not there, Qt's platform plugin cannot load either.
  for (const std::string& environment :
       {std::string("-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"),
        std::string("-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9997")}) {
    SCOPED_TRACE(environment);
    // Both runs share this path. The shell's redirection empties the file each time, so the first
    // run's message cannot satisfy the second run's checks.
    const std::string errors = scratch.file("stderr");
    // The environment part stays unquoted so that the shell splits it into separate arguments for
    // env, while the quotes keep paths with spaces whole.
    const std::string command = "env " + environment + " '" + bin + "/quillbee-companion' </dev/null >/dev/null 2>'" +
                                errors + "'";
    // This is a wait status, not an exit code, so it has to be taken apart with the macros below.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(errors);
    const std::string said((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(said.find("quillbee-companion: no display"), std::string::npos) << said;
    EXPECT_NE(said.find("quillbee starts it"), std::string::npos) << said;
  }
}

}  // namespace
