// Profiles as folders: listing, adding, renaming, and removing to the trash.
#include "profiles/ProfileStore.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

#include "core/AtomicFile.h"
#include "core/RegularFile.h"
#include "core/PlayerRecord.h"
#include "profiles/PlayLock.h"
#include "profiles/Trash.h"

namespace qb {
namespace {

constexpr qsizetype NameOffset = offsetof(PlayerRecord, playerName);

// An id is one plain folder name: nothing that climbs out of the profiles' folder, and no
// hidden name (the store's own temporary files are hidden).
bool IsPlainId(const QString& id) {
  return !id.isEmpty() && !id.startsWith(u'.') && !id.contains(u'/') && !id.contains(u'\0');
}

// Eight random hex digits: short, the same for the profile's whole life, and unrelated
// to the child's name, so a rename never moves a folder.
QString NewId() {
  return QString::number(QRandomGenerator::system()->generate() | 0x10000000u, 16);
}

// The profile `id` under `root`, before its player file is read.
Profile Unread(const QString& root, const QString& id) {
  Profile profile;
  profile.id = id;
  profile.folder = QDir(root).absoluteFilePath(id);
  return profile;
}

Profile ProfileIn(const QString& root, const QString& id) {
  Profile profile = Unread(root, id);
  PlayerRecord record;
  ReadPlayerFile(QFile::encodeName(profile.playerFile()).toStdString(), record, PlayerRecordSize);
  profile.name = ListedPlayerName(record);
  return profile;
}

bool HasPlayerFile(const QString& root, const QString& id) {
  return QFileInfo(Unread(root, id).playerFile()).isFile();
}

// The result that names `profile`, or says there is no such profile.
ProfileResult Found(const std::optional<Profile>& profile) {
  ProfileResult result;
  if (profile) {
    result.profile = *profile;
  } else {
    result.error = ProfileError::NoSuchProfile;
  }
  return result;
}

bool WriteWhole(const QString& path, const QByteArray& bytes) {
  return WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes.constData(),
                             static_cast<std::size_t>(bytes.size()));
}

}  // namespace

QString ProfileStore::DefaultRoot() {
  QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  // A relative $XDG_DATA_HOME is invalid and ignored (Qt 6.4 would take it, relative to
  // whatever folder the game runs in), as the settings ignore a relative $XDG_CONFIG_HOME.
  if (QDir::isRelativePath(dataHome)) dataHome = QDir::homePath() + QStringLiteral("/.local/share");
  return dataHome + QStringLiteral("/Quillbee/players");
}

QList<Profile> ProfileStore::list() const {
  QList<Profile> profiles;
  const QStringList ids = QDir(root_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& id : ids) {
    if (IsPlainId(id) && HasPlayerFile(root_, id)) profiles.append(ProfileIn(root_, id));
  }
  QCollator collator;
  collator.setNumericMode(true);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(profiles.begin(), profiles.end(), [&](const Profile& a, const Profile& b) {
    const int order = collator.compare(a.name, b.name);
    return order != 0 ? order < 0 : a.id < b.id;
  });
  return profiles;
}

std::optional<Profile> ProfileStore::find(const QString& id) const {
  if (!IsPlainId(id) || !HasPlayerFile(root_, id)) return std::nullopt;
  return ProfileIn(root_, id);
}

NameCheck ProfileStore::checkName(const QString& typed, const QString& exceptId) const {
  NameCheck check = CheckPlayerName(typed);
  if (!check.ok()) return check;
  const QString key = PlayerNameKey(check.name);
  for (const Profile& other : list()) {
    if (other.id != exceptId && PlayerNameKey(other.name) == key) {
      check.error = ProfileError::NameTaken;
      break;
    }
  }
  return check;
}

ProfileResult ProfileStore::create(const QByteArray& playerFile) {
  ProfileResult result;
  if (!QDir().mkpath(root_)) {
    result.error = ProfileError::WriteFailed;
    return result;
  }
  QDir root(root_);
  QString id;
  // mkdir fails on a folder that is there already, so two ids never meet.
  for (int attempt = 0; attempt < 16 && id.isEmpty(); ++attempt) {
    const QString candidate = NewId();
    if (root.mkdir(candidate)) id = candidate;
  }
  if (id.isEmpty()) {
    result.error = ProfileError::WriteFailed;
    return result;
  }
  if (!WriteWhole(Unread(root_, id).playerFile(), playerFile)) {
    root.rmdir(id);
    result.error = ProfileError::WriteFailed;
    return result;
  }
  result.profile = ProfileIn(root_, id);
  return result;
}

ProfileResult ProfileStore::add(const QString& typedName) {
  ProfileResult result;
  const NameCheck check = checkName(typedName);
  result.profile.name = check.name;
  if (!check.ok()) {
    result.error = check.error;
    return result;
  }
  PlayerRecord record;
  ResetPlayerRecord(record);
  StorePlayerName(check.name, record.playerName);
  return create(QByteArray(reinterpret_cast<const char*>(&record), sizeof record));
}

ProfileResult ProfileStore::rename(const QString& id, const QString& typedName) {
  ProfileResult result = Found(find(id));
  if (!result.ok()) return result;
  const QString playerFile = result.profile.playerFile();
  const NameCheck check = checkName(typedName, id);
  if (!check.ok()) {
    result.error = check.error;
    return result;
  }
  // Another game keeps the record in memory and would save the old name back over the new.
  if (PlayLock::HolderOf(playerFile) == PlayLock::Holder::AnotherGame) {
    result.error = ProfileError::AlreadyPlaying;
    return result;
  }
  // Read only as a plain file of its own, never waited on, never through a link.
  QByteArray bytes;
  const int fd = OpenRegularFile(QFile::encodeName(playerFile).toStdString(), O_RDONLY, nullptr,
                                 std::size_t{1} << 20, true);
  if (fd < 0) {
    result.error = ProfileError::WriteFailed;
    return result;
  }
  char chunk[8192];
  bool readFailed = false;
  for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      readFailed = true;
      break;
    }
    bytes.append(chunk, got);
  }
  ::close(fd);
  if (readFailed) {
    result.error = ProfileError::WriteFailed;
    return result;
  }
  // A short file reads as zeros past its end; it is written out whole, as the game would.
  if (bytes.size() < static_cast<qsizetype>(PlayerRecordSize)) bytes.resize(PlayerRecordSize, '\0');
  char field[PlayerNameSize];
  StorePlayerName(check.name, field);
  if (std::memcmp(bytes.constData() + NameOffset, field, PlayerNameSize) != 0) {
    std::memcpy(bytes.data() + NameOffset, field, PlayerNameSize);
    if (!WriteWhole(playerFile, bytes)) {
      result.error = ProfileError::WriteFailed;
      return result;
    }
  }
  result.profile.name = check.name;
  return result;
}

ProfileResult ProfileStore::remove(const QString& id) {
  ProfileResult result = Found(find(id));
  if (!result.ok()) return result;
  // A game playing it would go on writing into the trash. The lock is only looked at, not
  // kept over the move: it lives in the folder that moves.
  if (PlayLock::HolderOf(result.profile.playerFile()) != PlayLock::Holder::Nobody) {
    result.error = ProfileError::AlreadyPlaying;
    return result;
  }
  if (!MoveToTrash(result.profile.folder)) result.error = ProfileError::TrashUnavailable;
  return result;
}

}  // namespace qb
