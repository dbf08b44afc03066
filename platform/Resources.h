// The program's built-in resources found by kind and number: bitmaps, the icon, sounds and songs, and the numbers of each kind.
#pragma once
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

namespace qb {

enum class ResourceKind { Bitmap, Icon, String, Wave, Midi, Dialog };

// A bitmap at exactly its listed size. A null image (QImage::isNull) when the program
// has no bitmap of that number.
QImage LoadBitmap(int id);

// The bitmap rendered from its art at exactly `pixels`, so a picture drawn larger or
// smaller than listed, or on a screen of several device pixels per pixel, stays sharp.
// Renders are served from a small cache of the most recently drawn ones (see
// BitmapCacheBudget). A null image for an empty size or a bitmap the program lacks.
QImage LoadBitmap(int id, QSize pixels);

// The size the table lists for the bitmap; an empty size when the program has no
// bitmap of that number, or its art was found not to render.
QSize BitmapSize(int id);

// The cache of renders holds at most this many bytes of pixels, dropping the least
// recently drawn first. A render of half of it or more (a screenful of background) is
// handed out unkept: the page that shows it keeps its own. The game window's pictures
// on a 3840 x 2160 screen, the largest set drawn again and again, take about 3.1 MiB.
inline constexpr qsizetype BitmapCacheBudget = qsizetype(6) << 20;
// A render not asked for in this many loads of any picture is dropped as well: once a
// page has closed, its pictures go while the game window draws its own (about 27 a
// paint), and the cache shrinks back to what the window draws.
inline constexpr int BitmapCacheAge = 256;
// The bytes of pixels the cache holds now (for measuring).
qsizetype BitmapCacheBytes();

// The icon with that number (128 is the application icon); a null icon when missing.
QIcon LoadIcon(int id);

// The raw bytes of a "WAVE" or "MIDI" resource (a whole RIFF WAVE or Standard MIDI
// File); std::nullopt when missing.
std::optional<QByteArray> LoadRawResource(ResourceKind kind, int id);

// The ids of every resource of a kind, ascending.
std::vector<int> ResourceIds(ResourceKind kind);

// Renders SVG art to an opaque RGB32 image of exactly width x height. The art is
// composited over white; with whiteIsKey its transparent background becomes pure
// white and every other pixel fully opaque in its own colour (no light fringe, so
// a white key leaves no halo). A null image when the data is not valid SVG.
QImage RenderSvgBitmap(const QByteArray& svg, int width, int height, bool whiteIsKey);

}  // namespace qb
