// Where the players find their sounds and songs: the ids of one kind, and the bytes of one.
#pragma once
#include <functional>
#include <optional>
#include <vector>

namespace qb {

using MediaBytes = std::vector<unsigned char>;

// The game wires the program's resources in; tests wire a few ids of their own.
struct MediaSource {
  std::function<std::vector<int>()> ids;                      // ascending
  std::function<std::optional<MediaBytes>(int id)> bytes;     // nullopt: no such resource
};

}  // namespace qb
