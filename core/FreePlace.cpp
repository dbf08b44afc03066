// The nearest free place for the bee's frame, and the room beside it for its balloon.
#include "FreePlace.h"

#include <algorithm>

namespace qb {
namespace {

bool Empty(Rect r) { return r.right <= r.left || r.bottom <= r.top; }

// The top-left coordinates along one axis where a free place can lie: the wanted one
// brought onto the screen, both ends of the screen, and each side of every rectangle,
// where the frame just touches it. The nearest free place has its coordinates among
// them: inside one of the cells these lines cut the screen into, nothing changes.
std::vector<int32_t> Candidates(int32_t wanted, int32_t last, int32_t frame,
                                std::span<const Rect> inUse, bool across) {
  std::vector<int32_t> at{std::clamp(wanted, 0, last), 0, last};
  for (const Rect& r : inUse) {
    if (Empty(r)) continue;
    const int32_t before = (across ? r.left : r.top) - frame;
    const int32_t after = across ? r.right : r.bottom;
    if (before >= 0 && before <= last) at.push_back(before);
    if (after >= 0 && after <= last) at.push_back(after);
  }
  return at;
}

}  // namespace

bool Overlaps(Rect a, Rect b) {
  if (Empty(a) || Empty(b)) return false;
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool GlideOverlaps(double fromX, double fromY, double toX, double toY, int32_t frameWidth,
                   int32_t frameHeight, std::span<const Rect> rects) {
  // The frame's top left at t in [0, 1] overlaps r (grown by the spare pixel) while it lies
  // inside the open box (r.left - 1 - frameWidth, r.right + 1) across and the same down:
  // the times of the two open intervals and of the glide must meet.
  auto during = [](double from, double to, double low, double high, double& begin, double& end) {
    const double d = to - from;
    if (d == 0) {
      begin = 0, end = 1;
      return from > low && from < high;
    }
    double a = (low - from) / d, b = (high - from) / d;
    if (a > b) std::swap(a, b);
    begin = a, end = b;
    return true;
  };
  for (const Rect& r : rects) {
    if (Empty(r)) continue;
    double beginX, endX, beginY, endY;
    if (!during(fromX, toX, r.left - 1.0 - frameWidth, r.right + 1.0, beginX, endX)) continue;
    if (!during(fromY, toY, r.top - 1.0 - frameHeight, r.bottom + 1.0, beginY, endY)) continue;
    const double begin = std::max(beginX, beginY), end = std::min(endX, endY);
    if (begin < end && begin < 1 && end > 0) return true;
  }
  return false;
}

std::optional<Rect> FreePlace(int32_t width, int32_t height, int32_t frameWidth,
                              int32_t frameHeight, std::span<const Rect> inUse, int32_t wantedX,
                              int32_t wantedY) {
  const int32_t lastX = width - frameWidth, lastY = height - frameHeight;
  if (lastX < 0 || lastY < 0 || frameWidth <= 0 || frameHeight <= 0) return std::nullopt;
  const std::vector<int32_t> xs = Candidates(wantedX, lastX, frameWidth, inUse, true);
  const std::vector<int32_t> ys = Candidates(wantedY, lastY, frameHeight, inUse, false);
  std::optional<Rect> best;
  int64_t bestDistance = 0;
  for (int32_t y : ys) {
    for (int32_t x : xs) {
      const Rect frame{x, y, x + frameWidth, y + frameHeight};
      if (std::any_of(inUse.begin(), inUse.end(), [&](const Rect& r) { return Overlaps(frame, r); }))
        continue;
      const int64_t dx = x - wantedX, dy = y - wantedY;
      const int64_t distance = dx * dx + dy * dy;
      if (!best || distance < bestDistance) best = frame, bestDistance = distance;
    }
  }
  return best;
}

std::optional<Rect> FreePlace(const CompanionScreen& screen, int32_t frameSide, int32_t wantedX,
                              int32_t wantedY) {
  std::vector<Rect> inUse = screen.read;
  inUse.insert(inUse.end(), screen.seen.begin(), screen.seen.end());
  return FreePlace(screen.width, screen.height, frameSide, frameSide, inUse, wantedX, wantedY);
}

Rect BalloonRoom(const CompanionScreen& screen, Rect frame) {
  std::vector<Rect> inUse = screen.read;
  inUse.insert(inUse.end(), screen.seen.begin(), screen.seen.end());
  Rect room{frame.left, 0, frame.right, screen.height};
  for (const Rect& r : inUse) {
    if (Empty(r) || r.right <= frame.left || r.left >= frame.right) continue;
    if (r.bottom <= frame.top) room.top = std::max(room.top, r.bottom);
    if (r.top >= frame.bottom) room.bottom = std::min(room.bottom, r.top);
  }
  room.left = 0;
  room.right = screen.width;
  for (const Rect& r : inUse) {
    if (Empty(r) || r.bottom <= room.top || r.top >= room.bottom) continue;
    if (r.right <= frame.left) room.left = std::max(room.left, r.right);
    if (r.left >= frame.right) room.right = std::min(room.right, r.left);
  }
  return room;
}

}  // namespace qb
