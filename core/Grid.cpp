// The layout grid: integer cells of the screen, products formed before the divisions.
#include "Grid.h"

namespace qb {

int32_t GridUnit(int32_t length) { return length / 64; }

void GridCell(int32_t length, int32_t cells, int32_t index, int32_t& start, int32_t& end,
              int32_t shift) {
  const int32_t u = GridUnit(length);
  const int32_t usable = length - 4 * u;
  const auto s = static_cast<int32_t>(shift * u * 1.5);
  if (cells <= 0) {  // no caller passes this; keep it from dividing by zero
    start = end = 3 * u + s;
    return;
  }
  start = (index * usable) / cells + 3 * u + s;
  end = ((index + 1) * usable) / cells + u + s;
}

Rect Inflate(Rect r, int32_t d) { return {r.left - d, r.top - d, r.right + d, r.bottom + d}; }

}  // namespace qb
