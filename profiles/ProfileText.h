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
  // A game on another computer (a home folder shared over the network) holds the profile.
  static QString PlayingOnAnotherComputer(const QString& name, const QString& host);
  static QString ConfirmTakeOver(const QString& name, const QString& host);
  static QString TakeOver();
  // The player file was no player record and was moved to `aside` (a file name).
  static QString SetAside(const QString& name, const QString& aside);
  // Something at the player file's name that is no plain file of the game's own.
  static QString ProgressFileUnusable(const QString& path);
  // The family's folder of profiles is no folder.
  static QString FamilyFolderUnusable(const QString& path);
  // The settings value's name holds no plain file of the game's own.
  static QString SettingsFileUnusable(const QString& path);
  // The answer log's name holds no plain file of the game's own.
  static QString AnswerLogUnusable(const QString& path);
  // A save of the progress failed for want of room or another error of the disk.
  static QString SaveFailed();
};

}  // namespace qb
