// The words the family's data uses with a parent: short, plain, and naming the child where it helps.
#include "profiles/ProfileText.h"

namespace qb {

// Turns error codes and file troubles into translated sentences for display, keeping no state and
// touching no files. Both switches over codes give an empty string for None. Wording needed in
// more than one place comes from one function: the already-playing line serves the error switch
// too, and the messages about unusable files join a cause to its consequence.
QString ProfileText::ForError(ProfileError error, const QString& name) {
  switch (error) {
    case ProfileError::None:
      return {};
    case ProfileError::NameEmpty:
      return tr("Please type a name.");
    case ProfileError::NameTooLong:
      return tr("That name is too long.");
    case ProfileError::NameBadCharacter:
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
  // With no default case, a compiler that checks enum switches can point out a code added without
  // a text; a value outside the enum ends here, as an empty string.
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

QString ProfileText::PlayingOnAnotherComputer(const QString& name, const QString& host) {
  // One arg call fills both markers in a single pass, so a "%2" inside the name stays as it is;
  // chained calls would replace it with the host.
  return tr("%1 is already playing on the computer %2. If that game has ended, a parent "
            "can take it over here.").arg(name, host);
}

QString ProfileText::ConfirmTakeOver(const QString& name, const QString& host) {
  // %1 stands twice and both are filled: "Ann" and "den" give "Take Ann's game over from den? Do
  // this only when nobody plays Ann there any more."
  return tr("Take %1's game over from %2? Do this only when nobody plays %1 there any more.")
      .arg(name, host);
}

QString ProfileText::TakeOver() { return tr("Take Over"); }

QString ProfileText::SetAside(const QString& name, const QString& aside) {
  return tr("The progress file of %1 was damaged. It has been set aside as %2, and %1 "
            "starts afresh.").arg(name, aside);
}

namespace {

// What a name that is no plain file of the game's own means, then what follows from it.
QString NotAFileOfItsOwn(const QString& path, const QString& consequence) {
  // A free function has no tr of its own; going through the class keeps the ProfileText
  // translation context.
  return ProfileText::tr("%1 cannot be used: it is a link, a file with other names, or no file "
                         "at all.").arg(path) + u' ' + consequence;
}

// A function, not a constant, so the translation is looked up at each call.
QString KeptUntilTheEnd() { return ProfileText::tr("This game's progress is kept only until it ends."); }

}  // namespace

QString ProfileText::ProgressFileUnusable(const QString& path) {
  return NotAFileOfItsOwn(path, KeptUntilTheEnd());
}

QString ProfileText::FamilyFolderUnusable(const QString& path) {
  return tr("The family's folder %1 cannot be used, as it is not a folder.").arg(path) + u' ' +
         KeptUntilTheEnd();
}

QString ProfileText::SettingsFileUnusable(const QString& path) {
  return NotAFileOfItsOwn(path, tr("The settings are not saved."));
}

QString ProfileText::AnswerLogUnusable(const QString& path) {
  return NotAFileOfItsOwn(path, tr("This game's answers are not logged."));
}

QString ProfileText::SaveFailed() {
  return tr("The progress could not be saved: the disk may be full. The game goes on, and "
            "saves again after the next answer.");
}

}  // namespace qb
