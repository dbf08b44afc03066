// The numbered song files the music plays from, in the start-up directory.
#pragma once
#include <sys/types.h>

#include <ctime>

#include <optional>
#include <string>

#include "media/MediaSource.h"

namespace qb {

// "<directory>/TEMP<n>.MID".
std::string TrackPath(const std::string& directory, int n);

// Which file a track file is, so that removing it later removes only the file written.
// The inode alone is not enough: a file removed and made again often gets the same one.
struct TrackFileId {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
};

// Writes `bytes` as a new file at `path`. A regular file of that name (a song of an
// earlier run, or a hard link to a file elsewhere) loses its name first and is never
// written through; a link, FIFO, folder or anything else there is left alone and nothing
// is written. Nothing when the file cannot be created or not every byte reached it; a
// partly written file is removed again.
std::optional<TrackFileId> WriteTrackFile(const std::string& path, const MediaBytes& bytes);

// Removes the file at `path` only while it is still the one written as `id`.
void RemoveTrackFile(const std::string& path, const TrackFileId& id);

// The whole of the regular file at `path`; nothing for a link, FIFO, folder or device,
// which are refused without waiting.
std::optional<MediaBytes> ReadTrackFile(const std::string& path);

}  // namespace qb
