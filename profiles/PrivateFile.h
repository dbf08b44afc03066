// Files only their owner may read: written whole, created with mode 0600, never through a link.
#pragma once
#include <QByteArray>
#include <QString>

namespace qb {

// Writes the bytes to a new file in the same folder, created readable and writable by the
// user alone (whatever the umask), flushes it and renames it over `path`. A symbolic link at
// `path` is replaced by the file, never written through, so the secret cannot be sent
// somewhere else. On failure the old file stays as it was and false is returned.
bool WritePrivateFile(const QString& path, const QByteArray& bytes);

}  // namespace qb
