// Writing a secret: a 0600 temporary file beside the target, flushed, then renamed over it.
#include "profiles/PrivateFile.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "core/RegularFile.h"

namespace qb {

bool WritePrivateFile(const QString& path, const QByteArray& bytes) {
  const QFileInfo target(path);
  const QByteArray folder = QFile::encodeName(target.absolutePath());
  const QByteArray destination = QFile::encodeName(target.absoluteFilePath());
  QByteArray temp = folder + "/." + QFile::encodeName(target.fileName()) + ".XXXXXX";

  // mkostemp creates the file with mode 0600 and O_EXCL, so it is never readable by others,
  // not even for a moment, and an existing file or link of that name is never opened.
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
  ok = ok && WriteAll(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  // rename replaces whatever entry `path` is, a link included, and follows none.
  ok = ok && ::rename(temp.constData(), destination.constData()) == 0;
  if (!ok) {
    ::unlink(temp.constData());
    return false;
  }
  const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace qb
