// The trash through QFile::moveToTrash, after making sure the home trash is a real folder.
#include "profiles/Trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace qb {
namespace {

// The home trash, $XDG_DATA_HOME/Trash, made if it is missing. Qt 6.4 falls back to the
// working directory when it cannot make that folder and "trashes" into ./files there, which
// for the game is a child's profile; so the move is only tried once the home trash exists.
bool HomeTrashReady() {
  const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (dataHome.isEmpty() || QDir::isRelativePath(dataHome)) return false;
  const QString trash = dataHome + QStringLiteral("/Trash");
  if (QFileInfo(trash).isDir()) return true;
  return QDir().mkdir(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

bool MoveToTrash(const QString& path, QString* whereInTrash) {
  if (!QFileInfo::exists(path) || !HomeTrashReady()) return false;
  QString where;
  if (!QFile::moveToTrash(path, &where)) return false;
  if (whereInTrash) *whereInTrash = where;
  return true;
}

}  // namespace qb
