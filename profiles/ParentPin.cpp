// The PIN file: one argon2id hash string (libsodium's crypto_pwhash_str), salt and cost inside it.
#include "profiles/ParentPin.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

#include "core/RegularFile.h"
#include "core/SettingsStore.h"
#include "profiles/PrivateFile.h"

namespace qb {
namespace {

// Four digits are only 10,000 candidates: no hash keeps someone who can read the file and
// has a few CPU hours from finding the PIN. The hash guards against casual reading (the file
// shows no digits, and a guess costs real time); the prompt's three tries guard the game,
// and the file's mode keeps other accounts out. These costs make one check take about 0.2 s
// on a current machine and under a second on an old one. The cost is stored in the hash
// string, and libsodium would take it from there: only these costs are accepted, so an
// edited file cannot make a check take seconds and gigabytes.
constexpr unsigned long long PinOpsLimit = 3;
constexpr std::size_t PinMemLimit = std::size_t{128} << 20;  // bytes
constexpr qint64 LongestHashFile = crypto_pwhash_STRBYTES;

bool SodiumReady() {
  static const bool ready = ::sodium_init() >= 0;
  return ready;
}

std::mutex gClockMutex;
ParentPin::Clock gClock;

qint64 Now() {
  std::lock_guard lock(gClockMutex);
  return gClock ? gClock() : QDateTime::currentSecsSinceEpoch();
}

// The wait after the `waits`-th run of wrong tries: 30 s, 60 s, 120 s, ... at most an hour.
qint64 WaitAfter(int waits) {
  if (waits <= 0) return 0;
  qint64 wait = ParentPin::FirstWaitSeconds;
  for (int i = 1; i < waits && wait < ParentPin::LongestWaitSeconds; ++i) wait *= 2;
  return std::min(wait, ParentPin::LongestWaitSeconds);
}

// A small file of the game's own, read without waiting on it: nothing but a regular file of
// its own, at most `limit` bytes.
bool ReadSmallFile(const QString& path, qsizetype limit, QByteArray& bytes) {
  const int fd = OpenRegularFile(QFile::encodeName(path).toStdString(), O_RDONLY, nullptr,
                                 static_cast<std::size_t>(limit), true);
  if (fd < 0) return false;
  bytes.resize(limit + 1);
  qsizetype total = 0;
  while (total < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + total, static_cast<std::size_t>(bytes.size() - total));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    total += got;
  }
  ::close(fd);
  bytes.truncate(total);
  return total <= limit;
}

}  // namespace

QString ParentPin::DefaultPath() {
  return QString::fromStdString(SettingsStore::ForCurrentUser().keyDirectory()) +
         QStringLiteral("/parent-pin");
}

bool ParentPin::IsWellFormed(const QString& pin) {
  if (pin.size() != 4) return false;
  for (const QChar c : pin) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

PinError ParentPin::set(const QString& pin) {
  if (!IsWellFormed(pin)) return PinError::NotFourDigits;
  if (!SodiumReady()) return PinError::WriteFailed;
  const QByteArray digits = pin.toLatin1();
  char hash[crypto_pwhash_STRBYTES];
  if (::crypto_pwhash_str_alg(hash, digits.constData(), static_cast<unsigned long long>(digits.size()),
                              PinOpsLimit, PinMemLimit, crypto_pwhash_ALG_ARGON2ID13) != 0)
    return PinError::WriteFailed;
  if (!QDir().mkpath(QFileInfo(path_).absolutePath())) return PinError::WriteFailed;
  const QByteArray line = QByteArray(hash) + '\n';
  if (!WritePrivateFile(path_, line)) return PinError::WriteFailed;
  const QByteArray wait = QFile::encodeName(waitPath());
  ::unlink(wait.constData());
  return PinError::None;
}

bool ParentPin::clear() {
  const QByteArray file = QFile::encodeName(path_);
  const bool cleared = ::unlink(file.constData()) == 0 || errno == ENOENT;
  if (cleared) ::unlink(QFile::encodeName(waitPath()).constData());
  return cleared;
}

bool ParentPin::isSet() const {
  struct stat st {};
  return ::lstat(QFile::encodeName(path_).constData(), &st) == 0;
}

ParentPin::Check ParentPin::check(const QString& pin) const {
  if (!isSet()) return Check::NotSet;
  if (!IsWellFormed(pin) || !SodiumReady()) return Check::Wrong;
  // The hash string and its newline; a longer file, a link or a FIFO is not one this
  // program wrote, and is never waited on.
  QByteArray stored;
  if (!ReadSmallFile(path_, LongestHashFile, stored)) return Check::Wrong;
  stored = stored.trimmed();
  if (stored.isEmpty() || stored.size() >= LongestHashFile || stored.contains('\0'))
    return Check::Wrong;
  // 0: the string is a hash with exactly the costs above; anything else is refused before
  // the costs it names are spent.
  if (::crypto_pwhash_str_needs_rehash(stored.constData(), PinOpsLimit, PinMemLimit) != 0 ||
      !stored.startsWith(crypto_pwhash_argon2id_STRPREFIX))
    return Check::Wrong;
  const QByteArray digits = pin.toLatin1();
  const bool right = ::crypto_pwhash_str_verify(stored.constData(), digits.constData(),
                                                static_cast<unsigned long long>(digits.size())) == 0;
  return right ? Check::Right : Check::Wrong;
}

void ParentPin::SetClockForTesting(Clock clock) {
  std::lock_guard lock(gClockMutex);
  gClock = std::move(clock);
}

ParentPin::Tries ParentPin::readTries() const {
  // "<wrong tries> <no try before this second>\n"; anything else counts as no tries.
  Tries tries;
  QByteArray text;
  if (!ReadSmallFile(waitPath(), 64, text)) return tries;
  const QList<QByteArray> fields = text.trimmed().split(' ');
  if (fields.size() != 2) return tries;
  bool okWrong = false, okUntil = false;
  const int wrong = fields[0].toInt(&okWrong);
  const qint64 until = fields[1].toLongLong(&okUntil);
  if (!okWrong || !okUntil || wrong < 0 || until < 0) return tries;
  tries.wrong = wrong;
  tries.until = until;
  return tries;
}

void ParentPin::writeTries(const Tries& tries) const {
  if (tries.wrong == 0) {
    ::unlink(QFile::encodeName(waitPath()).constData());
    return;
  }
  WritePrivateFile(waitPath(), QByteArray::number(tries.wrong) + ' ' +
                                   QByteArray::number(tries.until) + '\n');
}

qint64 ParentPin::secondsToWait() const {
  const Tries tries = readTries();
  const qint64 left = tries.until - Now();
  // Never longer than the rule's own wait, however far ahead the file or a clock put back
  // says the wait ends.
  return std::clamp<qint64>(left, 0, WaitAfter(tries.wrong / TriesPerWait));
}

int ParentPin::triesLeft() const { return TriesPerWait - readTries().wrong % TriesPerWait; }

ParentPin::Check ParentPin::attempt(const QString& pin) const {
  if (!isSet()) return Check::NotSet;
  if (secondsToWait() > 0) return Check::Waiting;
  const Check result = check(pin);
  Tries tries = readTries();
  if (result == Check::Right) {
    writeTries(Tries{});
  } else if (result == Check::Wrong) {
    tries.wrong = std::min(tries.wrong + 1, 1000000);
    if (tries.wrong % TriesPerWait == 0)
      tries.until = Now() + WaitAfter(tries.wrong / TriesPerWait);
    writeTries(tries);
  }
  return result;
}

}  // namespace qb
