// The nearest free place for the bee's frame, checked against every place there is, and the balloon's room.
#include "core/FreePlace.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/Random.h"

namespace {

using qb::Rect;

// Every top left on the screen, one by one: the reference the search must agree with.
std::optional<Rect> NearestByTrying(int32_t w, int32_t h, int32_t fw, int32_t fh,
                                    const std::vector<Rect>& inUse, int32_t wx, int32_t wy) {
  std::optional<Rect> best;
  int64_t bestDistance = 0;
  for (int32_t y = 0; y + fh <= h; ++y)
    for (int32_t x = 0; x + fw <= w; ++x) {
      const Rect frame{x, y, x + fw, y + fh};
      bool free = true;
      for (const Rect& r : inUse) free = free && !qb::Overlaps(frame, r);
      const int64_t d = int64_t(x - wx) * (x - wx) + int64_t(y - wy) * (y - wy);
      if (free && (!best || d < bestDistance)) best = frame, bestDistance = d;
    }
  return best;
}

TEST(FreePlace, AgreesWithTryingEveryPlaceOnScreensOfRandomRectangles) {
  qb::Random random = qb::Random::Seeded(12);
  const int32_t w = 64, h = 48, fw = 12, fh = 9;
  for (int trial = 0; trial < 400; ++trial) {
    std::vector<Rect> inUse;
    const int count = random.Below(7);
    for (int i = 0; i < count; ++i) {
      const int32_t left = random.Below(w + 10) - 5, top = random.Below(h + 10) - 5;
      inUse.push_back({left, top, left + random.Below(30), top + random.Below(24)});
    }
    // Wanted places on and off the screen, as a stand in percentages can lie off it.
    const int32_t wx = random.Below(w + 40) - 20, wy = random.Below(h + 40) - 20;
    SCOPED_TRACE(trial);
    const std::optional<Rect> found = qb::FreePlace(w, h, fw, fh, inUse, wx, wy);
    const std::optional<Rect> tried = NearestByTrying(w, h, fw, fh, inUse, wx, wy);
    ASSERT_EQ(found.has_value(), tried.has_value());
    if (!found) continue;
    // Equally near places may differ; their distance may not.
    const auto distance = [&](const Rect& r) {
      return int64_t(r.left - wx) * (r.left - wx) + int64_t(r.top - wy) * (r.top - wy);
    };
    EXPECT_EQ(distance(*found), distance(*tried));
    for (const Rect& r : inUse) EXPECT_FALSE(qb::Overlaps(*found, r));
    EXPECT_TRUE(found->left >= 0 && found->top >= 0 && found->right <= w && found->bottom <= h);
  }
}

TEST(FreePlace, AGapJustAsWideAsTheFrameIsFoundAndAFullScreenHasNone) {
  // Two blocks 100 apart: a frame of 100 fits between them, touching both.
  const std::vector<Rect> blocks{{0, 0, 600, 500}, {700, 0, 1000, 300}};
  EXPECT_EQ(qb::FreePlace(1000, 800, 100, 100, blocks, 650, 50), (Rect{600, 50, 700, 150}));
  // A free wanted place is kept; a taken one goes to the nearest edge it can.
  EXPECT_EQ(qb::FreePlace(1000, 800, 100, 100, blocks, 800, 400), (Rect{800, 400, 900, 500}));
  EXPECT_EQ(qb::FreePlace(1000, 800, 100, 100, blocks, 100, 100), (Rect{100, 500, 200, 600}));
  const qb::CompanionScreen full = qb::CompanionScreen::Full(1000, 800);
  EXPECT_FALSE(qb::FreePlace(full, 100, 10, 10));
  EXPECT_FALSE(qb::FreePlace(90, 800, 100, 100, {}, 0, 0));  // narrower than the frame
}

// A 100 x 100 frame gliding from one top left to another, against a block at (400, 300) to
// (600, 500): the whole path counts, ends included, with a pixel to spare each side.
TEST(GlideOverlaps, TheWholePathOfTheFrameCounts) {
  const std::vector<Rect> block{{400, 300, 600, 500}};
  struct Case {
    const char* name;
    double fromX, fromY, toX, toY;
    bool overlaps;
  };
  const Case cases[] = {
      {"across it, both ends clear", 100, 350, 800, 350, true},
      {"diagonally past its corner, clear", 100, 100, 290, 190, false},
      {"diagonally through its corner", 100, 100, 450, 250, true},
      {"along its top, a pixel above", 100, 199, 800, 199, false},
      {"along its top, touching", 100, 200, 800, 200, true},
      {"standing still beside it", 700, 350, 700, 350, false},
      {"standing still on it", 450, 350, 450, 350, true},
      {"ending on it", 100, 350, 350, 350, true},
      {"leaving it", 450, 350, 800, 350, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qb::GlideOverlaps(c.fromX, c.fromY, c.toX, c.toY, 100, 100, block), c.overlaps) << c.name;
  EXPECT_FALSE(qb::GlideOverlaps(100, 350, 800, 350, 100, 100, {}));
}

TEST(BalloonRoom, GrowsUpAndDownThenSidewaysUntilWhatIsReadOrSeen) {
  qb::CompanionScreen board{1000, 800, {}, {}};
  board.read = {{0, 50, 600, 800}, {650, 700, 1000, 780}};  // answers on the left, Quit below
  board.seen = {{650, 0, 1000, 200}};                        // the reward's picture above
  const Rect frame{700, 300, 800, 400};
  ASSERT_EQ(qb::FreePlace(board, 100, 700, 300), frame);
  // Under the reward's picture: a balloon never covers it.
  EXPECT_EQ(qb::BalloonRoom(board, frame), (Rect{600, 200, 1000, 700}));
  // Nothing read in its column: the whole height, then only as wide as all of it allows.
  EXPECT_EQ(qb::BalloonRoom(board, {610, 0, 640, 30}), (Rect{600, 0, 650, 800}));
  EXPECT_EQ(qb::BalloonRoom({1000, 800, {}, {}}, frame), (Rect{0, 0, 1000, 800}));
}

}  // namespace
