// main() for the desktop tests: a private Xvfb screen of 1024 x 768 with openbox on it for the run (and an accessibility bus when asked), or offscreen and a reason to skip.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/Desktop.h"

namespace qbtest {
namespace {

std::string& Missing() {
  static std::string why = "the desktop was not started";
  return why;
}

std::string& BusMissing() {
  static std::string why = "the program was not run with QB_TEST_ACCESSIBILITY_BUS=1";
  return why;
}

std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t from = 0;
  for (;;) {
    const size_t colon = dirs.find(':', from);
    const std::string dir = dirs.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
    const std::string candidate = dir + "/" + name;
    if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    if (colon == std::string::npos) return {};
    from = colon + 1;
  }
}

// Starts a program quietly; it is sent SIGTERM should this test program die first.
// Descriptors without close-on-exec stay open in it.
pid_t Spawn(const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  const int null = open("/dev/null", O_RDWR);
  if (null >= 0) {
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
  }
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

void Stop(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

// Xvfb on the first free display number, and openbox managing it.
class Desktop {
 public:
  ~Desktop() {
    Stop(windowManager_);
    Stop(server_);
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }

  std::string Start() {
#if defined(__SANITIZE_ADDRESS__)
    // Qt's X11 platform reads the keyboard map through libxkbcommon-x11, which copies
    // names that have no terminating zero with strndup: correct, but strict string checks
    // take it for a read past the end.
    const char* asan = std::getenv("ASAN_OPTIONS");
    if (asan && std::string(asan).find("strict_string_checks=1") != std::string::npos)
      return "AddressSanitizer's strict string checks reject the X keyboard library";
#endif
    const std::string xvfb = FindProgram("Xvfb");
    if (xvfb.empty()) return "Xvfb is not installed";
    // QB_TEST_NO_WINDOW_MANAGER=1: the bare X server, as a session without one has it.
    const bool bare = qgetenv("QB_TEST_NO_WINDOW_MANAGER") == "1";
    const std::string openbox = FindProgram("openbox");
    if (openbox.empty() && !bare) return "openbox is not installed";

    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "no pipe for Xvfb";
    fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
    server_ = Spawn({xvfb, "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1024x768x24",
                     "-nolisten", "tcp", "-noreset"});
    close(pipeFds[1]);
    std::string display;
    pollfd ready{pipeFds[0], POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, 10000) == 1 && read(pipeFds[0], &c, 1) == 1 && c != '\n') display += c;
    close(pipeFds[0]);
    if (display.empty()) return "Xvfb did not start";
    setenv("DISPLAY", (":" + display).c_str(), 1);

    if (bare) {
      setenv("QT_QPA_PLATFORM", "xcb", 1);
      return {};
    }
    // openbox runs its start-up command once it manages the screen.
    std::string folder = "/tmp/qb-desktop-XXXXXX";
    if (!mkdtemp(folder.data())) return "no folder for openbox";
    folder_ = folder;
    const std::string managing = folder_ + "/managing";
    windowManager_ = Spawn({openbox, "--sm-disable", "--startup", "touch " + managing});
    for (int i = 0; i < 500 && access(managing.c_str(), F_OK) != 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (access(managing.c_str(), F_OK) != 0) return "openbox did not start";
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    return {};
  }

 private:
  pid_t server_ = -1;
  pid_t windowManager_ = -1;
  std::string folder_;
};

// A private session bus and, on it, the accessibility bus that screen readers listen on,
// with Qt told to bridge to it even though no screen reader has asked.
class AccessibilityBus {
 public:
  ~AccessibilityBus() {
    Stop(launcher_);
    Stop(sessionBus_);
  }

  std::string Start() {
    const std::string daemon = FindProgram("dbus-daemon");
    if (daemon.empty()) return "dbus-daemon is not installed";
    std::string launcher;
    for (const char* path :
         {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"})
      if (access(path, X_OK) == 0) launcher = path;
    if (launcher.empty()) return "at-spi-bus-launcher (at-spi2-core) is not installed";

    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "no pipe for dbus-daemon";
    fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
    sessionBus_ = Spawn({daemon, "--session", "--nofork", "--nopidfile",
                         "--print-address=" + std::to_string(pipeFds[1])});
    close(pipeFds[1]);
    std::string address;
    pollfd ready{pipeFds[0], POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, 10000) == 1 && read(pipeFds[0], &c, 1) == 1 && c != '\n') address += c;
    close(pipeFds[0]);
    if (address.empty()) return "dbus-daemon did not start";
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    launcher_ = Spawn({launcher, "--launch-immediately"});
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
    return {};
  }

 private:
  pid_t sessionBus_ = -1;
  pid_t launcher_ = -1;
};

}  // namespace

const char* DesktopMissing() { return Missing().empty() ? nullptr : Missing().c_str(); }
const char* AccessibilityBusMissing() {
  return BusMissing().empty() ? nullptr : BusMissing().c_str();
}

}  // namespace qbtest

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qbtest::Desktop desktop;
  qbtest::AccessibilityBus bus;
  // Listing the cases needs no screen.
  if (!GTEST_FLAG_GET(list_tests)) qbtest::Missing() = desktop.Start();
  if (!qbtest::Missing().empty()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qbtest::BusMissing() = "there is no desktop";
  } else if (qgetenv("QB_TEST_ACCESSIBILITY_BUS") == "1") {
    qbtest::BusMissing() = bus.Start();
  }
  int result = 0;
  {
    QApplication app(argc, argv);
    result = RUN_ALL_TESTS();
  }
  return result;
}
