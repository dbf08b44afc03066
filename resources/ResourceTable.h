// The one table that numbers the program's built-in pictures, icon, sounds and songs.
#pragma once
#include <span>

namespace qb {

enum class AssetKind { Bitmap, Icon, Wave, Midi };

struct AssetEntry {
  AssetKind kind;
  int id;
  const char* file;        // path inside the program's embedded resources (":/...")
  int width = 0;           // bitmaps: the listed size, the art's own (LoadBitmap(id) serves it)
  int height = 0;
  bool whiteIsKey = false; // bitmaps drawn with white as the transparent colour
};

// Every entry, in ascending (kind, id) order.
std::span<const AssetEntry> AssetTable();

// The entry of that kind and number, or nullptr.
const AssetEntry* FindAsset(AssetKind kind, int id);

}  // namespace qb
