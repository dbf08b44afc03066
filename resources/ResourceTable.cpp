// The table of built-in assets: every picture, the icon, every sound and song by kind and number.
#include "resources/ResourceTable.h"

#include <algorithm>

namespace qb {
namespace {

// Bitmaps carry their listed size, the size of their art; drawn at another size or on
// a screen of several device pixels per pixel they are rendered anew at that size.
// 144 and 351 are keyed on white (their art has a transparent background that
// becomes pure white when loaded).
constexpr AssetEntry kAssets[] = {
    {AssetKind::Bitmap, 138, ":/qb/bitmaps/138.svg", 400, 226, false},
    {AssetKind::Bitmap, 144, ":/qb/bitmaps/144.svg", 600, 100, true},
    {AssetKind::Bitmap, 145, ":/qb/bitmaps/145.svg", 250, 173, false},
    {AssetKind::Bitmap, 300, ":/qb/bitmaps/300.svg", 250, 250, false},
    {AssetKind::Bitmap, 301, ":/qb/bitmaps/301.svg", 250, 250, false},
    {AssetKind::Bitmap, 302, ":/qb/bitmaps/302.svg", 250, 250, false},
    {AssetKind::Bitmap, 303, ":/qb/bitmaps/303.svg", 250, 250, false},
    {AssetKind::Bitmap, 304, ":/qb/bitmaps/304.svg", 250, 250, false},
    {AssetKind::Bitmap, 305, ":/qb/bitmaps/305.svg", 250, 250, false},
    {AssetKind::Bitmap, 306, ":/qb/bitmaps/306.svg", 250, 250, false},
    {AssetKind::Bitmap, 307, ":/qb/bitmaps/307.svg", 250, 250, false},
    {AssetKind::Bitmap, 308, ":/qb/bitmaps/308.svg", 250, 250, false},
    {AssetKind::Bitmap, 309, ":/qb/bitmaps/309.svg", 250, 250, false},
    {AssetKind::Bitmap, 310, ":/qb/bitmaps/310.svg", 250, 250, false},
    {AssetKind::Bitmap, 311, ":/qb/bitmaps/311.svg", 250, 250, false},
    {AssetKind::Bitmap, 350, ":/qb/bitmaps/350.svg", 400, 200, false},
    {AssetKind::Bitmap, 351, ":/qb/bitmaps/351.svg", 361, 321, true},
    {AssetKind::Bitmap, 352, ":/qb/bitmaps/352.svg", 1024, 768, false},
    {AssetKind::Bitmap, 1054, ":/qb/bitmaps/1054.svg", 16, 16, false},
    {AssetKind::Bitmap, 1055, ":/qb/bitmaps/1055.svg", 16, 16, false},
    {AssetKind::Icon, 128, ":/qb/icons/128.svg"},
    // praise
    {AssetKind::Wave, 500, ":/qb/sounds/500.wav"},
    {AssetKind::Wave, 501, ":/qb/sounds/501.wav"},
    {AssetKind::Wave, 502, ":/qb/sounds/502.wav"},
    {AssetKind::Wave, 503, ":/qb/sounds/503.wav"},
    {AssetKind::Wave, 504, ":/qb/sounds/504.wav"},
    {AssetKind::Wave, 505, ":/qb/sounds/505.wav"},
    {AssetKind::Wave, 506, ":/qb/sounds/506.wav"},
    {AssetKind::Wave, 507, ":/qb/sounds/507.wav"},
    {AssetKind::Wave, 508, ":/qb/sounds/508.wav"},
    {AssetKind::Wave, 509, ":/qb/sounds/509.wav"},
    {AssetKind::Wave, 510, ":/qb/sounds/510.wav"},
    // wrong answer
    {AssetKind::Wave, 551, ":/qb/sounds/551.wav"},
    {AssetKind::Wave, 552, ":/qb/sounds/552.wav"},
    {AssetKind::Wave, 553, ":/qb/sounds/553.wav"},
    {AssetKind::Wave, 554, ":/qb/sounds/554.wav"},
    {AssetKind::Wave, 555, ":/qb/sounds/555.wav"},
    {AssetKind::Wave, 556, ":/qb/sounds/556.wav"},
    {AssetKind::Wave, 557, ":/qb/sounds/557.wav"},
    {AssetKind::Wave, 558, ":/qb/sounds/558.wav"},
    {AssetKind::Wave, 559, ":/qb/sounds/559.wav"},
    {AssetKind::Wave, 560, ":/qb/sounds/560.wav"},
    {AssetKind::Wave, 561, ":/qb/sounds/561.wav"},
    {AssetKind::Wave, 562, ":/qb/sounds/562.wav"},
    {AssetKind::Wave, 563, ":/qb/sounds/563.wav"},
    {AssetKind::Wave, 564, ":/qb/sounds/564.wav"},
    // intro: a card being dealt
    {AssetKind::Wave, 601, ":/qb/sounds/601.wav"},
    {AssetKind::Wave, 602, ":/qb/sounds/602.wav"},
    {AssetKind::Wave, 603, ":/qb/sounds/603.wav"},
    {AssetKind::Wave, 604, ":/qb/sounds/604.wav"},
    {AssetKind::Wave, 605, ":/qb/sounds/605.wav"},
    {AssetKind::Midi, 650, ":/qb/music/650.mid"},
    {AssetKind::Midi, 651, ":/qb/music/651.mid"},
    {AssetKind::Midi, 652, ":/qb/music/652.mid"},
    {AssetKind::Midi, 653, ":/qb/music/653.mid"},
    {AssetKind::Midi, 654, ":/qb/music/654.mid"},
    {AssetKind::Midi, 655, ":/qb/music/655.mid"},
    {AssetKind::Midi, 656, ":/qb/music/656.mid"},
    {AssetKind::Midi, 657, ":/qb/music/657.mid"},
    {AssetKind::Midi, 658, ":/qb/music/658.mid"},
    {AssetKind::Midi, 659, ":/qb/music/659.mid"},
    {AssetKind::Midi, 660, ":/qb/music/660.mid"},
    {AssetKind::Midi, 661, ":/qb/music/661.mid"},
    {AssetKind::Midi, 662, ":/qb/music/662.mid"},
    {AssetKind::Midi, 663, ":/qb/music/663.mid"},
};

}  // namespace

// The span views the static array itself, so nothing is copied or allocated and it stays valid for
// the whole run. The array has internal linkage, so other files reach its rows through this
// function and FindAsset. The promised order follows the enum (Bitmap, Icon, Wave, Midi) and then
// the number within a kind, which is why icon 128 stands after bitmap 1055. A new row has to go
// into its own kind's block at its number's place, or the order breaks for callers that walk the
// span.
std::span<const AssetEntry> AssetTable() { return kAssets; }

// Kind and number together form the key, since a number alone does not say which kind of asset is
// meant: 128 with Icon finds a row, 128 with Bitmap gives nullptr. Numbers have gaps too, so Wave
// 511 is not found although 510 and 551 are.
const AssetEntry* FindAsset(AssetKind kind, int id) {
  // A plain scan from the front, which does not rely on the table's order. Bitmap 144 is met at
  // the second row, while Icon 128 is reached only after the twenty bitmaps. If two rows shared a
  // kind and number, the first would be returned and the later one could never be found here.
  auto it = std::find_if(std::begin(kAssets), std::end(kAssets),
                         [&](const AssetEntry& e) { return e.kind == kind && e.id == id; });
  // The end test comes first because the end position must not be dereferenced. A hit points into
  // the static table, so the caller must not free it and may keep it. For icons, waves and songs
  // the width and height read 0, the struct's defaults.
  return it == std::end(kAssets) ? nullptr : &*it;
}

}  // namespace qb
