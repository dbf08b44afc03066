// The player one run plays: a profile held by its lock, or the one file a script names, and the folder the game runs in.
#pragma once
#include <QString>

#include <memory>

#include "profiles/PlayLock.h"
#include "profiles/ProfileStore.h"

namespace qb {

class PlayingProfile {
 public:
  enum class Outcome {
    Playing,          // the working directory is the player's folder now
    AlreadyPlaying,   // another running game plays that profile: tell the child and end
    PlayingElsewhere, // a game on another computer holds it (holderHost()): the parent may take it over
    NoFolder,         // the folder cannot be entered; nothing was changed
  };

  PlayingProfile();
  ~PlayingProfile();

  // Takes the profile's lock (a stale one is taken over), then makes its folder the working
  // directory, so the music's track files go there too. A folder where no lock can be made
  // (read-only) is still played: nobody else holds one there.
  // With `takeOver`, a lock another computer's game holds is taken from it (the parent
  // confirmed that nobody plays there any more).
  Outcome TakeProfile(const Profile& profile, bool takeOver = false);
  // The computer whose game holds the profile TakeProfile found PlayingElsewhere.
  const QString& holderHost() const { return holderHost_; }
  // The one file of --player-file: its folder becomes the working directory, and no lock is
  // made, as the game always played a file. A name without a folder keeps the working
  // directory as it is, however long its path.
  Outcome TakeFile(const QString& file);

  bool taken() const { return taken_; }
  // The profile played; its id is empty when the run plays one file.
  const Profile& profile() const { return profile_; }
  // The player file's name in the working directory: "Player.plr", or the file's own name.
  const QString& fileName() const { return fileName_; }
  // Lets another game play the profile (the run has saved).
  void Release();
  // Lets the profile go before anything was played on it: none is taken then, and
  // another may be.
  void GiveBack();

 private:
  Profile profile_;
  QString fileName_;
  QString holderHost_;
  std::unique_ptr<PlayLock> lock_;
  bool taken_ = false;
};

}  // namespace qb
