// The PIN file: one argon2id hash string (libsodium's crypto_pwhash_str), salt and cost inside it.
#include "profiles/ParentPin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/SettingsStore.h"
#include "profiles/PrivateFile.h"

namespace qb {
namespace {

// Four digits are only 10,000 candidates: no hash keeps someone who can read the file and
// has a few CPU hours from finding the PIN. The hash guards against casual reading (the file
// shows no digits, and a guess costs real time); the prompt's three tries guard the game,
// and the file's mode keeps other accounts out. These costs make one check take about 0.2 s
// on a current machine and under a second on an old one; the cost is stored in the hash
// string, so a file written with other costs still checks.
constexpr unsigned long long PinOpsLimit = 3;
constexpr std::size_t PinMemLimit = std::size_t{128} << 20;  // bytes
constexpr qint64 LongestHashFile = crypto_pwhash_STRBYTES;

bool SodiumReady() {
  static const bool ready = ::sodium_init() >= 0;
  return ready;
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
  return WritePrivateFile(path_, line) ? PinError::None : PinError::WriteFailed;
}

bool ParentPin::clear() {
  const QByteArray file = QFile::encodeName(path_);
  return ::unlink(file.constData()) == 0 || errno == ENOENT;
}

bool ParentPin::isSet() const {
  struct stat st {};
  return ::lstat(QFile::encodeName(path_).constData(), &st) == 0;
}

ParentPin::Check ParentPin::check(const QString& pin) const {
  if (!isSet()) return Check::NotSet;
  if (!IsWellFormed(pin) || !SodiumReady()) return Check::Wrong;
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return Check::Wrong;
  // The hash string and its terminator; a longer file is not one this program wrote.
  QByteArray stored = file.read(LongestHashFile + 1).trimmed();
  if (stored.isEmpty() || stored.size() >= LongestHashFile || stored.contains('\0'))
    return Check::Wrong;
  const QByteArray digits = pin.toLatin1();
  const bool right = ::crypto_pwhash_str_verify(stored.constData(), digits.constData(),
                                                static_cast<unsigned long long>(digits.size())) == 0;
  return right ? Check::Right : Check::Wrong;
}

}  // namespace qb
