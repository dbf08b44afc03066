// Resource loading: being written.
#include "platform/Resources.h"

namespace qb {
QImage LoadBitmap(int) { return {}; }
QIcon LoadIcon(int) { return {}; }
std::optional<QString> LoadString(int) { return std::nullopt; }
std::optional<QByteArray> LoadRawResource(ResourceKind, int) { return std::nullopt; }
std::vector<int> ResourceIds(ResourceKind) { return {}; }
}  // namespace qb
