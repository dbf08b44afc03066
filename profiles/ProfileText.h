// What the family's data tells a parent when something cannot be done: one code per reason, and its words.
#pragma once
#include <QCoreApplication>
#include <QString>

namespace qb {

enum class ProfileError {
  None,
  NameEmpty,          // nothing but spaces
  NameTooLong,        // more than the record's 63 bytes
  NameBadCharacter,   // something other than letters, digits, spaces, - and ', or no letter or digit
  NameTaken,          // another profile has it, in any mix of capitals
  NoSuchProfile,      // its folder is gone
  AlreadyPlaying,     // a game has its lock
  TrashUnavailable,   // the desktop's trash cannot take it; nothing was removed
  WriteFailed,        // its player file could not be written
};

enum class PinError {
  None,
  NotFourDigits,
  WriteFailed,
};

// The translatable texts; the English strings are the source strings of any translation.
class ProfileText {
  Q_DECLARE_TR_FUNCTIONS(ProfileText)

 public:
  // `name` is the child's name where the text speaks of one (empty for the others).
  static QString ForError(ProfileError error, const QString& name = {});
  static QString ForPinError(PinError error);
  // What a second start on a profile that is being played says: "<name> is already playing."
  static QString AlreadyPlaying(const QString& name);
};

}  // namespace qb
