// The play lock over QLockFile, with the age rule turned off: only a dead holder makes a lock stale.
#include "profiles/PlayLock.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QSysInfo>

namespace qb {

PlayLock::PlayLock(const QString& playerFile)
    : lock_(std::make_unique<QLockFile>(playerFile + QStringLiteral(".lock"))) {
  // QLockFile's default would call any lock older than 30 seconds stale and take it from a
  // game still being played. With 0 a lock is stale only when its process is gone (or its
  // number now belongs to another program, or the machine has been restarted since).
  lock_->setStaleLockTime(0);
}

PlayLock::~PlayLock() = default;

PlayLock::Outcome PlayLock::acquire() {
  if (lock_->isLocked()) return Outcome::Locked;
  if (lock_->tryLock(0)) return Outcome::Locked;
  return lock_->error() == QLockFile::LockFailedError ? Outcome::HeldElsewhere : Outcome::Failed;
}

bool PlayLock::isLocked() const { return lock_->isLocked(); }

void PlayLock::release() { lock_->unlock(); }

QString PlayLock::lockFile() const { return lock_->fileName(); }

PlayLock::Holder PlayLock::HolderOf(const QString& playerFile) {
  PlayLock probe(playerFile);
  if (probe.acquire() != Outcome::HeldElsewhere) return Holder::Nobody;
  // A lock this process holds is refused to a second QLockFile too; its file names the holder.
  qint64 pid = 0;
  QString host, program;
  if (probe.lock_->getLockInfo(&pid, &host, &program) && pid == QCoreApplication::applicationPid() &&
      host == QSysInfo::machineHostName())
    return Holder::ThisProcess;
  return Holder::AnotherGame;
}

}  // namespace qb
