// Starts the character service as a child process and carries request lines to it.
#include "companion/ServiceProcess.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace qb {
namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

ServiceProcess::ServiceProcess(std::string programPath, int stopGraceMs)
    : programPath_(std::move(programPath)), stopGraceMs_(stopGraceMs) {}

ServiceProcess::~ServiceProcess() { Stop(); }

bool ServiceProcess::Start() {
  if (programPath_.empty() || child_ > 0) return false;
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return false;

  // The service's standard input and output are its end of the pair; its chatter goes
  // nowhere, since the game shows and logs nothing.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pair[1], 0);
  posix_spawn_file_actions_adddup2(&actions, pair[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

  // A clean signal state, whatever the game has blocked or ignored.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGCHLD);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  char* argv[] = {programPath_.data(), nullptr};
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, programPath_.c_str(), &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(pair[1]);
  if (failed != 0) {
    close(pair[0]);
    return false;
  }
  child_ = pid;
  fd_ = pair[0];
  fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
  broken_ = false;
  return true;
}

bool ServiceProcess::FlushPending() {
  while (!pending_.empty()) {
    const ssize_t sent = send(fd_, pending_.data(), pending_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent > 0) {
      pending_.erase(0, static_cast<size_t>(sent));
    } else if (sent < 0 && errno == EINTR) {
      continue;
    } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      return false;
    } else {
      Broken();
      return false;
    }
  }
  return true;
}

bool ServiceProcess::Send(const std::string& request) {
  if (!Alive()) return false;
  // A line the socket took only in part is finished first; if it cannot be, the
  // service is not keeping up and the new request is dropped rather than waited for.
  if (!FlushPending()) return false;
  std::string line = request + "\n";
  for (;;) {
    const ssize_t sent = send(fd_, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent >= 0) {
      if (static_cast<size_t>(sent) < line.size()) pending_ = line.substr(static_cast<size_t>(sent));
      return true;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) Broken();  // EPIPE: the service has gone
    return false;
  }
}

namespace {
bool Answers(const std::string& line, std::string_view keyword) {
  return line.compare(0, keyword.size(), keyword) == 0 &&
         (line.size() == keyword.size() || line[keyword.size()] == ' ');
}
}  // namespace

bool ServiceProcess::WaitForAnswer(std::string_view keyword, int timeoutMs, std::string& answer) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // An answer to another question, read while waiting for this one, waits for its own turn.
    for (auto it = answers_.begin(); it != answers_.end(); ++it) {
      if (Answers(*it, keyword)) {
        answer = std::move(*it);
        answers_.erase(it);
        return true;
      }
    }
    size_t end;
    while ((end = received_.find('\n')) != std::string::npos) {
      std::string line = received_.substr(0, end);
      received_.erase(0, end + 1);
      if (Answers(line, keyword)) {
        answer = std::move(line);
        return true;
      }
      answers_.push_back(std::move(line));
    }
    if (fd_ < 0 || broken_) return false;
    if (!pending_.empty()) FlushPending();
    pollfd ready{fd_, POLLIN, 0};
    const int polled = poll(&ready, 1, MillisecondsLeft(deadline));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) return false;
    char chunk[512];
    const ssize_t got = read(fd_, chunk, sizeof chunk);
    if (got > 0) {
      received_.append(chunk, static_cast<size_t>(got));
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
      Broken();  // the service closed its end or died
      return false;
    }
  }
}

bool ServiceProcess::Alive() {
  if (broken_ || child_ <= 0) return false;
  int status;
  const pid_t done = waitpid(child_, &status, WNOHANG);
  if (done == child_ || (done < 0 && errno == ECHILD)) {
    child_ = -1;
    Broken();
    return false;
  }
  return true;
}

void ServiceProcess::Broken() {
  broken_ = true;
  const int grace = stopGraceMs_;
  stopGraceMs_ = 0;  // a broken service is not waited for
  Stop();
  stopGraceMs_ = grace;
}

void ServiceProcess::Stop() {
  if (fd_ >= 0) {
    if (!broken_ && !pending_.empty()) FlushPending();
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }
  pending_.clear();
  broken_ = true;
  if (child_ <= 0) return;
  // With its input closed the service ends on its own; give it a moment, then make sure.
  const auto deadline = Clock::now() + std::chrono::milliseconds(stopGraceMs_);
  int status;
  for (;;) {
    const pid_t done = waitpid(child_, &status, WNOHANG);
    if (done == child_ || (done < 0 && errno != EINTR)) {
      child_ = -1;
      return;
    }
    if (MillisecondsLeft(deadline) == 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(child_, SIGKILL);
  while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
  }
  child_ = -1;
}

}  // namespace qb
