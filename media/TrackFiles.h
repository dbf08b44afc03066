// The numbered song files the music plays from, in the start-up directory.
#pragma once
#include <string>

#include "media/MediaSource.h"

namespace qb {

// "<directory>/TEMP<n>.MID".
std::string TrackPath(const std::string& directory, int n);

// Writes `bytes` to `path`, replacing a file of that name but never following a link
// planted there. False, with nothing left behind, when the file cannot be created or
// not every byte reached it.
bool WriteTrackFile(const std::string& path, const MediaBytes& bytes);

}  // namespace qb
