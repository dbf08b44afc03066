// The children's profiles: one folder each under the data home, holding that child's player file.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

#include "profiles/PlayerName.h"
#include "profiles/ProfileText.h"

namespace qb {

struct Profile {
  QString id;       // the folder's name: made once, never changed, whatever the child is called
  QString name;     // the child's name, as the player file holds it (see ListedPlayerName)
  QString folder;   // absolute; the game runs in it, so the music's track files go there too
  QString playerFile() const { return folder + QStringLiteral("/Player.plr"); }
};

struct ProfileResult {
  ProfileError error = ProfileError::None;
  Profile profile;   // the profile added, renamed or removed (as it was)
  bool ok() const { return error == ProfileError::None; }
  QString message() const { return ProfileText::ForError(error, profile.name); }
};

struct ImportResult {
  enum class Outcome {
    AlreadyDone,   // the profiles were set up at an earlier start; nothing was read
    NoOldFile,     // there was nothing to bring over; the profiles are set up, and empty
    Imported,      // the old file is now the first profile's, byte for byte
    Failed,        // it could not be copied; the next start tries again
  };
  Outcome outcome = Outcome::AlreadyDone;
  Profile profile;   // the first profile, when Imported
};

class ProfileStore {
 public:
  // <data home>/Quillbee/players, where the data home is $XDG_DATA_HOME, or ~/.local/share
  // when that is unset.
  static QString DefaultRoot();
  static ProfileStore ForCurrentUser() { return ProfileStore(DefaultRoot()); }
  explicit ProfileStore(QString root) : root_(std::move(root)) {}
  const QString& root() const { return root_; }

  // Every profile: each folder here that holds a Player.plr, sorted by name as the user's
  // language sorts names (capitals aside, "Player 2" before "Player 10"), then by id.
  QList<Profile> list() const;
  std::optional<Profile> find(const QString& id) const;

  // The name check against every profile but `exceptId`: empty, too long, characters, taken.
  NameCheck checkName(const QString& typed, const QString& exceptId = {}) const;

  // A new profile with a fresh record holding the name.
  ProfileResult add(const QString& typedName);
  // Writes the new name into the profile's record; every other byte of the file stays. A
  // profile that another game is playing keeps its name (that game would save the old one
  // back). When this process plays it, the game must take the new name into the record it
  // holds (StorePlayerName with the result's name), or its next save brings the old one back.
  ProfileResult rename(const QString& id, const QString& typedName);
  // Moves the profile's folder to the desktop's trash; never deletes it. A profile that a
  // game is playing, this process included, is not removed.
  ProfileResult remove(const QString& id);

  // Once, at the first start with profiles: brings the player file of the old place
  // (`oldFolder`/Player.plr, the folder the game used to be started in) over into the first
  // profile byte for byte, and leaves it where it was. The profiles' folder itself records
  // that this was done: from then on the old file is never read again, even when every
  // profile has been removed. See ProfileImport.cpp.
  ImportResult importOldPlayerFile(const QString& oldFolder);

  // What a start does before it plays: the one-time import, then, when there is no profile
  // (a new family, or every child removed), a first one under the game's own name for an
  // unnamed player, so the game plays at once as it always did. Returns the profiles to
  // choose from: one plays directly, more ask "Who is playing?". Empty only when nothing
  // can be written under the data home.
  QList<Profile> prepareForStart(const QString& oldFolder);

 private:
  // A new folder with a fresh id holding `playerFile` as its Player.plr.
  ProfileResult create(const QByteArray& playerFile);

  QString root_;
};

}  // namespace qb
