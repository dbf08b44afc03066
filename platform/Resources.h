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

// A bitmap at exactly its listed size, decoded once and then served from memory.
// A null image (QImage::isNull) when the program has no bitmap of that number.
QImage LoadBitmap(int id);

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
