// Where the companion may stand on a screen without covering what is on it, and where its balloon may go.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Grid.h"

namespace qb {

// One screen as the companion sees it: its size and the rectangles its painting and its
// controls use (right and bottom exclusive, as everywhere in the game).
struct CompanionScreen {
  int32_t width = 0, height = 0;
  // Text and controls someone reads or clicks while the bee speaks (the question, the
  // answers, the buttons, the tip): neither the bee's frame nor its balloon covers them.
  std::vector<Rect> read;
  // The rest of what is painted (the title, the reward's picture and its description):
  // the bee's frame and its balloon keep off them too, but the bee may glide over them.
  std::vector<Rect> seen;

  // A screen with no room for the bee anywhere: the whole of it is in use.
  static CompanionScreen Full(int32_t width, int32_t height) {
    return {width, height, {{0, 0, width, height}}, {}};
  }
};

// The frame of frameWidth x frameHeight wholly on a screen of width x height that
// overlaps none of `inUse`: the one with its top left at `wanted` when that is such a
// place, otherwise such a frame nearest to it; none when the screen has no free area as
// large as the frame.
std::optional<Rect> FreePlace(int32_t width, int32_t height, int32_t frameWidth,
                              int32_t frameHeight, std::span<const Rect> inUse, int32_t wantedX,
                              int32_t wantedY);

// The same for a screen: its frame keeps off what is read and what is seen.
std::optional<Rect> FreePlace(const CompanionScreen& screen, int32_t frameSide, int32_t wantedX,
                              int32_t wantedY);

// The room the balloon of a bee standing at `frame` keeps inside: the frame grown up and
// down as far as the screen's read and seen rectangles let it, then sideways as far as they
// let that column; so the balloon, which goes above or below the bee, covers none of them.
// `frame` itself must cover none of them.
Rect BalloonRoom(const CompanionScreen& screen, Rect frame);

// Whether a and b share a pixel (empty rectangles share none).
bool Overlaps(Rect a, Rect b);

// Whether a frame of frameWidth x frameHeight gliding in a straight line, its top left from
// (fromX, fromY) to (toX, toY), shares a pixel with any of `rects` on the way, ends
// included. A pixel to spare on each side: the frame is drawn at its truncated position.
bool GlideOverlaps(double fromX, double fromY, double toX, double toY, int32_t frameWidth,
                   int32_t frameHeight, std::span<const Rect> rects);

}  // namespace qb
