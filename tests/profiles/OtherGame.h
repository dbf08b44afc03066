// Another game in a process of its own: it takes a profile's lock and holds it until told to quit, or is killed.
#pragma once
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>

#include "profiles/PlayLock.h"

namespace qbtest {

// A forked child that plays `playerFile`: holding() tells whether it got the lock.
class OtherGame {
 public:
  explicit OtherGame(const QString& playerFile) {
    int locked[2], release[2];
    if (pipe(locked) != 0 || pipe(release) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close(locked[0]);
      close(release[1]);
      qb::PlayLock lock(playerFile);
      const char got = lock.acquire() == qb::PlayLock::Outcome::Locked ? 'L' : 'F';
      if (write(locked[1], &got, 1) != 1) _exit(2);
      char any;
      while (read(release[0], &any, 1) < 0) {}
      lock.release();
      _exit(0);
    }
    close(locked[1]);
    close(release[0]);
    releaseFd_ = release[1];
    char got = 0;
    holding_ = read(locked[0], &got, 1) == 1 && got == 'L';
    close(locked[0]);
  }
  ~OtherGame() {
    if (releaseFd_ >= 0) close(releaseFd_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  bool holding() const { return holding_; }
  // Ends the way it ends when it quits: the lock is released.
  void quit() {
    close(releaseFd_);
    releaseFd_ = -1;
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  // Ends the way a crash ends it: the lock file stays behind.
  void crash() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int releaseFd_ = -1;
  bool holding_ = false;
};

}  // namespace qbtest
