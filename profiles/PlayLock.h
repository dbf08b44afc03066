// One game per profile: a lock file beside the player file, held for as long as the game runs.
#pragma once
#include <QString>

#include <memory>

class QLockFile;

namespace qb {

class PlayLock {
 public:
  enum class Outcome {
    Locked,          // this game may play the file
    HeldElsewhere,   // another running game plays it: tell the child and end
    Failed,          // no lock could be made (a read-only folder); nobody else holds one
  };

  // The lock of the player file `playerFile`: the file `playerFile`.lock in its folder.
  explicit PlayLock(const QString& playerFile);
  ~PlayLock();
  PlayLock(const PlayLock&) = delete;
  PlayLock& operator=(const PlayLock&) = delete;

  // Takes the lock at once, never waiting. A lock left by a game that ended without
  // releasing it (crashed, killed, powered off) is taken over; a lock is never taken from
  // a game that is still running, however long it has been playing.
  Outcome acquire();
  bool isLocked() const;
  void release();   // also done by the destructor
  QString lockFile() const;

  // Who holds the lock of `playerFile` now: nobody, this process (the game whose settings
  // are open), or another running game.
  enum class Holder { Nobody, ThisProcess, AnotherGame };
  static Holder HolderOf(const QString& playerFile);

 private:
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace qb
