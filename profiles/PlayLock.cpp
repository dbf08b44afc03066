// The play lock over QLockFile, with the age rule turned off: only a dead holder makes a lock stale, and the name is judged before QLockFile opens it.
#include "profiles/PlayLock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/RegularFile.h"

namespace qb {
namespace {

int gWritingGraceMs = 2000;
// QLockFile writes a few short lines: its number, program, host and two ids.
constexpr std::size_t LongestLock = 4096;

struct LockInfo {
  qint64 pid = 0;
  QByteArray program;
  QByteArray host;
};

// The lock's first three lines, when they are a lock's: a process number, a program, a host.
bool ParseLock(const QByteArray& text, LockInfo& info) {
  const QList<QByteArray> lines = text.split('\n');
  if (lines.size() < 4) return false;  // each line ends in a newline: three lines give four parts
  bool ok = false;
  info.pid = lines[0].toLongLong(&ok);
  info.program = lines[1];
  info.host = lines[2];
  return ok && info.pid > 0 && !info.host.isEmpty();
}

// The lock's text, read without waiting; false when the name is no regular file of its own.
bool ReadLock(const QByteArray& path, QByteArray& text, qint64& ageMs) {
  OpenRefusal why = OpenRefusal::Failed;
  const int fd = OpenRegularFile(path.toStdString(), O_RDONLY, &why, LongestLock, true);
  if (fd < 0) return false;
  struct stat st {};
  ::fstat(fd, &st);
  ageMs = QDateTime::currentMSecsSinceEpoch() -
          (static_cast<qint64>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
  char buffer[LongestLock];
  ssize_t got = 0;
  do got = ::read(fd, buffer, sizeof buffer); while (got < 0 && errno == EINTR);
  ::close(fd);
  text = QByteArray(buffer, got > 0 ? static_cast<qsizetype>(got) : 0);
  return true;
}

// Whether a process holds the lock file: QLockFile takes flock() on the file it made for as
// long as it is locked, and the kernel lets it go with the process, however it ends.
enum class Holding { Held, Free, Unknown };

Holding HoldingOf(const QByteArray& path) {
  const int fd = OpenRegularFile(path.toStdString(), O_RDONLY, nullptr, LongestLock, true);
  if (fd < 0) return Holding::Unknown;
  Holding holding = Holding::Unknown;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) holding = Holding::Free;
  else if (errno == EWOULDBLOCK) holding = Holding::Held;
  ::close(fd);  // lets go of the flock taken just now
  return holding;
}

// The name this game's locks carry as their program: QLockFile writes the file name of the
// executable of the process that made it.
QByteArray OwnProgramName() {
  char exe[4096];
  const ssize_t got = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (got <= 0) return {};
  QByteArray path(exe, static_cast<qsizetype>(got));
  if (path.endsWith(" (deleted)")) path.chop(10);  // upgraded while it runs
  return path.mid(path.lastIndexOf('/') + 1);
}

// Removes the name itself: a file or link is unlinked, an empty folder removed, and a
// folder with something in it moved aside beside it, so nothing in it is lost.
void RemoveName(const QByteArray& path) {
  if (::unlink(path.constData()) == 0 || errno == ENOENT) return;
  if (::rmdir(path.constData()) == 0) return;
  const QByteArray aside =
      path + ".stale-" + QByteArray::number(QDateTime::currentMSecsSinceEpoch());
  ::rename(path.constData(), aside.constData());
}

}  // namespace

PlayLock::PlayLock(const QString& playerFile)
    : lock_(std::make_unique<QLockFile>(playerFile + QStringLiteral(".lock"))) {
  // QLockFile's default would call any lock older than 30 seconds stale and take it from a
  // game still being played. With 0 a lock is stale only when its process is gone (or its
  // number now belongs to another program, or the machine has been restarted since).
  lock_->setStaleLockTime(0);
}

PlayLock::~PlayLock() = default;

void PlayLock::SetWritingGraceForTesting(int ms) { gWritingGraceMs = ms; }

bool PlayLock::ClearStale() {
  const QByteArray path = QFile::encodeName(lock_->fileName());
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0) return true;  // nothing there
  QByteArray text;
  qint64 ageMs = 0;
  if (!ReadLock(path, text, ageMs)) {
    // A link, a FIFO, a folder, a file with other names or a huge one: no lock of a game.
    RemoveName(path);
    return true;
  }
  LockInfo info;
  // Empty or cut short: a game may be writing it this very moment, or a power cut or a full
  // disk left it so. It is looked at again until it is old enough for any writing to be
  // over; then it is stale.
  while (!ParseLock(text, info)) {
    if (ageMs >= gWritingGraceMs) {
      RemoveName(path);
      return true;
    }
    QThread::msleep(static_cast<unsigned long>(std::min<qint64>(20, gWritingGraceMs - ageMs)));
    if (!ReadLock(path, text, ageMs)) {
      RemoveName(path);
      return true;
    }
  }
  if (QString::fromUtf8(info.host) != QSysInfo::machineHostName()) {
    holderHost_ = QString::fromUtf8(info.host);
    return false;
  }
  // No process holds it, and it names another program than this game (a planted "1,
  // systemd" would otherwise lock the child out for good, as process 1 is always alive):
  // stale. A lock that names this game is left to QLockFile's judgement of its number, as
  // on a file system that keeps no flock() a live game's lock is not held either.
  if (HoldingOf(path) == Holding::Free && info.program != OwnProgramName()) {
    RemoveName(path);
    return true;
  }
  return true;
}

PlayLock::Outcome PlayLock::acquire() {
  if (lock_->isLocked()) return Outcome::Locked;
  holderHost_.clear();
  if (!ClearStale()) return Outcome::HeldByOtherHost;
  if (lock_->tryLock(0)) return Outcome::Locked;
  return lock_->error() == QLockFile::LockFailedError ? Outcome::HeldElsewhere : Outcome::Failed;
}

PlayLock::Outcome PlayLock::takeOver() {
  if (lock_->isLocked()) return Outcome::Locked;
  if (!ClearStale()) RemoveName(QFile::encodeName(lock_->fileName()));
  return acquire();
}

bool PlayLock::isLocked() const { return lock_->isLocked(); }

void PlayLock::release() { lock_->unlock(); }

QString PlayLock::lockFile() const { return lock_->fileName(); }

PlayLock::Holder PlayLock::HolderOf(const QString& playerFile) {
  PlayLock probe(playerFile);
  const Outcome outcome = probe.acquire();
  if (outcome == Outcome::HeldByOtherHost) return Holder::AnotherGame;
  if (outcome != Outcome::HeldElsewhere) return Holder::Nobody;
  // A lock this process holds is refused to a second QLockFile too; its file names the holder.
  qint64 pid = 0;
  QString host, program;
  if (probe.lock_->getLockInfo(&pid, &host, &program) && pid == QCoreApplication::applicationPid() &&
      host == QSysInfo::machineHostName())
    return Holder::ThisProcess;
  return Holder::AnotherGame;
}

}  // namespace qb
