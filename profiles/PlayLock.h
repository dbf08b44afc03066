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
    HeldElsewhere,   // another running game on this computer plays it: tell the child and end
    HeldByOtherHost, // a game on another computer (a shared home folder) holds it: holderHost()
    Failed,          // no lock could be made (a read-only folder); nobody else holds one
  };

  // The lock of the player file `playerFile`: the file `playerFile`.lock in its folder.
  explicit PlayLock(const QString& playerFile);
  ~PlayLock();
  PlayLock(const PlayLock&) = delete;
  PlayLock& operator=(const PlayLock&) = delete;

  // Takes the lock at once, never waiting on the name. A lock that holds no live process
  // of a game on this computer is stale and taken over: one left by a game that crashed,
  // was killed or lost its power (an empty or half-written file included), and anything
  // that is no lock at all (garbage, a link, a file with other names, a folder, a FIFO).
  // A lock is never taken from a game that is still running, however long it has played,
  // nor, here, from another computer's game.
  Outcome acquire();
  // Takes the lock of another computer's game (the parent confirmed that it is not
  // playing any more), then acquires it as above.
  Outcome takeOver();
  bool isLocked() const;
  void release();   // also done by the destructor
  QString lockFile() const;
  // The computer named in the lock that acquire() found held by another host.
  const QString& holderHost() const { return holderHost_; }

  // Who holds the lock of `playerFile` now: nobody, this process (the game whose settings
  // are open), or another running game (here or on another computer).
  enum class Holder { Nobody, ThisProcess, AnotherGame };
  static Holder HolderOf(const QString& playerFile);

  // How long a lock file may stay empty or half-written while the game that made it is
  // still writing it; older, it is a leftover (tests shorten it).
  static void SetWritingGraceForTesting(int ms);

 private:
  // Clears the name of anything that is not a live lock; false when another host's lock stays.
  bool ClearStale();

  std::unique_ptr<QLockFile> lock_;
  QString holderHost_;
};

}  // namespace qb
