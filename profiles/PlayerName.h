// Children's names: what a name may hold, and how it is kept in the player record's 64 bytes.
#pragma once
#include <QString>

#include "core/PlayerRecord.h"
#include "profiles/ProfileText.h"

namespace qb {

// The record keeps the name as UTF-8, so every child's name can be typed; 63 bytes and the
// terminator fill the field.
inline constexpr int PlayerNameMaxBytes = PlayerNameSize - 1;

struct NameCheck {
  ProfileError error = ProfileError::None;
  QString name;   // the name as it is kept: composed (NFC), trimmed, inner spaces made single
  bool ok() const { return error == ProfileError::None; }
};

// Letters of any script (with their combining marks), digits, spaces, hyphens and
// apostrophes, at least one letter or digit, up to 63 bytes. Never a path character, so a
// name can appear anywhere a word can.
NameCheck CheckPlayerName(const QString& typed);

// The same name for comparing: case-insensitive, so "ann" is taken when "Ann" is there.
QString PlayerNameKey(const QString& name);

// The name in the record's field, up to its terminator. A field that is not UTF-8 (written
// by something else) is read as Latin-1, so every byte shows as some letter.
QString DecodePlayerName(const char (&field)[PlayerNameSize]);

// The name under which a record is listed: its own, or the name the game gives a record
// that has none when it starts ("player"), so the list and the saved file agree.
QString ListedPlayerName(const PlayerRecord& record);
QString UnnamedPlayerName();

// Writes a checked name into the field as UTF-8 and zeroes the rest of it.
void StorePlayerName(const QString& name, char (&field)[PlayerNameSize]);

}  // namespace qb
