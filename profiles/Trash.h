// Moving a folder to the desktop's trash, and only there: a failure removes nothing.
#pragma once
#include <QString>

namespace qb {

// Moves the file or folder at `path` into the user's trash (the freedesktop.org trash under
// the data home), where the desktop's file manager can restore it. Returns false, leaving
// `path` where it is, when there is no usable trash or the move cannot be made; it never
// deletes. On success `whereInTrash`, when given, receives the new place.
bool MoveToTrash(const QString& path, QString* whereInTrash = nullptr);

}  // namespace qb
