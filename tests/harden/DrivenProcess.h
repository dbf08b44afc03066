// The driven game (quillbee-driven) as a process of its own: its settings saved, started in a folder, heard on a pipe, waited for.
#pragma once
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "core/SettingsStore.h"

namespace qbtest {

// Points this process's config home at `dir`/config, where the driven game started in `dir`
// looks, and saves `settings` there as an earlier run would have: the game then starts
// without the first run's settings dialog. False when they could not be saved.
inline bool SaveSettingsOfAnEarlierRun(const std::filesystem::path& dir,
                                       const qb::SettingsRecord& settings) {
  setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  return qb::SaveSettings(qb::SettingsStore::ForCurrentUser(), settings);
}

// The same with the settings at their defaults.
inline bool SaveSettingsOfAnEarlierRun(const std::filesystem::path& dir) {
  qb::SettingsRecord settings{};
  qb::SetDefaults(settings);
  return SaveSettingsOfAnEarlierRun(dir, settings);
}

struct DrivenProcess {
  pid_t pid = -1;
  int out = -1;  // its standard output
};

// The driven game in `dir` (its home, config home, data home and working directory), started
// with `cards` and `mode` (and `player`, the name it chooses, when not negative), with its
// standard output on a pipe. It dumps no core file.
inline DrivenProcess StartDriven(const std::filesystem::path& dir, const char* mode, int cards,
                                 int player = -1) {
  const std::string program = std::string(std::getenv("QB_BIN_DIR")) + "/harden/quillbee-driven";
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], 1);
    close(pipeFds[0]);
    close(pipeFds[1]);
    if (chdir(dir.c_str()) != 0) _exit(120);
    // As a desktop starts it: whatever the test runner ignores, the game does not.
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) signal(sig, SIG_DFL);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    setenv("HOME", dir.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string count = std::to_string(cards), chosen = std::to_string(player);
    execl(program.c_str(), program.c_str(), count.c_str(), mode,
          player < 0 ? static_cast<char*>(nullptr) : chosen.c_str(), static_cast<char*>(nullptr));
    _exit(121);
  }
  close(pipeFds[1]);
  return {pid, pipeFds[0]};
}

// Appends what the game says within `ms` milliseconds (less when it goes quiet for good,
// or once `enough` returns true for all it said); false once its output has ended.
template <typename Enough>
bool Listen(int fd, std::string& text, int ms, Enough enough) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!enough(text)) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return true;
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(std::min<long long>(left.count(), 200))) <= 0) continue;
    char chunk[4096];
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got <= 0) return false;
    text.append(chunk, static_cast<size_t>(got));
  }
  return true;
}

// Everything the game printed until it printed `word` or ended, or the time ran out.
inline std::string WaitForOutput(int fd, const std::string& word, std::chrono::seconds limit) {
  std::string text;
  Listen(fd, text, static_cast<int>(std::chrono::milliseconds(limit).count()),
         [&](const std::string& said) { return said.find(word) != std::string::npos; });
  return text;
}

// The exit status, or -1 when the game did not end in time (it is then killed).
inline int WaitForEnd(pid_t pid, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

}  // namespace qbtest
