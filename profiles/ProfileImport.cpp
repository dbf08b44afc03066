// A start's profiles: the one-time import of the old place's Player.plr, byte for byte, and a first profile.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "profiles/ProfileStore.h"

namespace qb {

// Whether this has been done is the profiles' folder itself: this is the only code that
// makes it at a start (adding a profile comes later), and removing profiles never removes
// it. Making it is also the claim: of two games started at once, only the one whose mkdir
// succeeded copies. The copy keeps every byte, the name included; a record without a name
// is listed under the name the game gives it at its next start, so nothing is rewritten.
ImportResult ProfileStore::importOldPlayerFile(const QString& oldFolder) {
  ImportResult result;
  const QFileInfo rootInfo(root_);
  if (rootInfo.exists() || rootInfo.isSymLink()) return result;  // AlreadyDone
  const QString parent = rootInfo.absolutePath();
  if (!QDir().mkpath(parent) || !QDir().mkdir(root_)) {
    // Either another start made it a moment ago, or it cannot be made at all.
    result.outcome = QFileInfo(root_).isDir() ? ImportResult::Outcome::AlreadyDone
                                              : ImportResult::Outcome::Failed;
    return result;
  }

  QFile old(QDir(oldFolder).absoluteFilePath(QStringLiteral("Player.plr")));
  if (!QFileInfo(old.fileName()).isFile()) {
    result.outcome = ImportResult::Outcome::NoOldFile;
    return result;
  }
  ProfileResult made;
  // A player file is 4148 bytes, a few more at most; anything far longer is not one, and is
  // not read whole into memory.
  constexpr qint64 LongestOldFile = qint64{1} << 20;
  if (old.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = old.read(LongestOldFile + 1);
    if (bytes.size() > LongestOldFile) {
      result.outcome = ImportResult::Outcome::NoOldFile;
      return result;
    }
    if (old.error() == QFileDevice::NoError) made = create(bytes);
    else made.error = ProfileError::WriteFailed;
  } else {
    made.error = ProfileError::WriteFailed;
  }
  if (!made.ok()) {
    // Left empty, the folder would say it was done; without it the next start tries again.
    QDir().rmdir(root_);
    result.outcome = ImportResult::Outcome::Failed;
    return result;
  }
  result.outcome = ImportResult::Outcome::Imported;
  result.profile = made.profile;
  return result;
}

QList<Profile> ProfileStore::prepareForStart(const QString& oldFolder) {
  importOldPlayerFile(oldFolder);
  QList<Profile> profiles = list();
  if (profiles.isEmpty()) {
    const ProfileResult first = add(UnnamedPlayerName());
    if (first.ok()) profiles.append(first.profile);
  }
  return profiles;
}

}  // namespace qb
