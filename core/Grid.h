// The proportional layout grid every full-screen window places its contents on.
#pragma once
#include <cstdint>

namespace qb {

// A rectangle as the game computes it: right and bottom are exclusive.
struct Rect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t width() const { return right - left; }
  int32_t height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

// length / 64.
int32_t GridUnit(int32_t length);

// First and end pixel of cell `index` of `cells` equal cells along `length`, with a
// margin of 2 units at both ends and 2 units between cells; shift 1 moves the cell
// down by one and a half units.
void GridCell(int32_t length, int32_t cells, int32_t index, int32_t& start, int32_t& end,
              int32_t shift);

// Moves every edge outward by d (inward when d is negative).
Rect Inflate(Rect r, int32_t d);

}  // namespace qb
