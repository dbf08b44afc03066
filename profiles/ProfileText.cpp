// The words the family's data uses with a parent: short, plain, and naming the child where it helps.
#include "profiles/ProfileText.h"

namespace qb {

// Error codes become sentences here, translated at each call. A refusal because of a running game
// goes through AlreadyPlaying, so a refused rename or removal uses the same words as
// AlreadyPlaying called directly. None gives an empty string.
QString ProfileText::ForError(ProfileError error, const QString& name) {
  switch (error) {
    case ProfileError::None:
      return {};
    case ProfileError::NameEmpty:
      return tr("Please type a name.");
    case ProfileError::NameTooLong:
      return tr("That name is too long.");
    case ProfileError::NameBadCharacter:
      // A name like "--" gets this text too: its characters are allowed, but it has no letter or
      // digit.
      return tr("A name can have letters, digits, spaces, - and ' only.");
    case ProfileError::NameTaken:
      return tr("That name is already taken.");
    case ProfileError::NoSuchProfile:
      return tr("That player is not there any more.");
    case ProfileError::AlreadyPlaying:
      return AlreadyPlaying(name);
    case ProfileError::TrashUnavailable:
      return tr("%1 could not be moved to the trash, so nothing was removed.").arg(name);
    case ProfileError::WriteFailed:
      return tr("The player could not be saved.");
  }
  // Only a value outside the enum gets here; without a default case, compilers can warn about a
  // new code that has no text.
  return {};
}

QString ProfileText::ForPinError(PinError error) {
  switch (error) {
    case PinError::None:
      return {};
    case PinError::NotFourDigits:
      return tr("The PIN must be four digits.");
    case PinError::WriteFailed:
      return tr("The PIN could not be saved.");
  }
  return {};
}

QString ProfileText::AlreadyPlaying(const QString& name) {
  return tr("%1 is already playing.").arg(name);
}

}  // namespace qb
