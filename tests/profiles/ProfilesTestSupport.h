// A private data home for one test case, and the player files its profiles are made of.
#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>

#include "core/PlayerRecord.h"
#include "profiles/ProfileStore.h"
#include "tests/support/TempDir.h"

namespace qbtest {

// The data home (and so the trash) is the case's own folder; the profiles lie where the
// game keeps them under it.
class DataHome {
 public:
  DataHome() { qputenv("XDG_DATA_HOME", QFile::encodeName(path())); }
  QString path() const { return QString::fromStdString(dir_.file("data")); }
  QString file(const char* name) const { return QString::fromStdString(dir_.file(name)); }
  qb::ProfileStore store() const { return qb::ProfileStore::ForCurrentUser(); }

 private:
  TempDir dir_;
};

// A record as play leaves it, every part distinctive, so any byte that moves shows.
inline QByteArray PlayedRecordBytes(const char* name) {
  qb::PlayerRecord r;
  qb::ResetPlayerRecord(r);
  for (int k = 0; k < 169; ++k) {
    r.mastery[k] = k % 5;
    r.timesAsked[k] = 100 + k;
    r.timesCorrect[k] = k;
  }
  std::strcpy(r.playerName, name);
  r.roundIndex = 3;
  r.rounds[2].factCount = 7;
  r.rounds[2].rewardId = 304;
  return QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
}

inline QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace qbtest
