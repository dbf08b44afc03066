// Who plays this run: the family's only profile, one chosen among several, or the one player file of --player-file; and the start refused when another game plays it.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "profiles/PlayingProfile.h"
#include "profiles/ProfileStore.h"

namespace qb {

class PlayerChoice {
 public:
  // `onlyFile`: plays that file alone, in its folder, with no profiles; empty: the
  // family's profiles. `taken` is told the player file's folder (the working directory
  // now) and name once a player is taken.
  using Taken = std::function<void(const std::string& directory, const std::string& fileName)>;
  PlayerChoice(QString onlyFile, Taken taken);
  ~PlayerChoice();

  // Asked when another computer's game holds the profile (a home folder shared over the
  // network): true when a parent confirmed that the lock is to be taken over.
  using ConfirmTakeOver = std::function<bool(const QString& name, const QString& host)>;
  void SetConfirmTakeOver(ConfirmTakeOver confirm) { confirmTakeOver_ = std::move(confirm); }

  // At start-up: the profiles, or the one file, taken at once unless the start screen is
  // to ask.
  void Prepare();
  // The start screen's choice `index` of names(); whether a player is taken now.
  bool Choose(int index);
  // Whether the first start's program settings added children to the one profile taken.
  bool MoreProfilesThanTaken() const;
  // Then the profile taken is given back (nothing was played on it) and the start screen is
  // to ask among them all.
  void AskAgain();

  // The names the start screen asks among; empty when it does not ask.
  QStringList names() const;
  // The player of the run once taken; its profile's id is empty for one file.
  const PlayingProfile& player() const { return player_; }
  PlayingProfile& player() { return player_; }
  // Something at the family's folder's name is no folder (a file, a FIFO, a link that
  // leads nowhere): the run plays in a private folder of its own, saving nothing, and
  // nothing is made in the home folder.
  bool familyFolderUnusable() const { return familyFolderUnusable_; }
  // The run is over and saved: the private folder goes (the music's files are gone by now).
  void RemovePrivateFolder();
  // The start ended before the game: another game plays the profile named.
  bool refused() const { return refused_; }
  const QString& refusedName() const { return refusedName_; }

 private:
  bool Take(const Profile* profile);
  bool PlayInPrivateFolder();

  QString onlyFile_;
  Taken taken_;
  QList<Profile> choices_;  // the profiles the start screen offers, when it asks
  PlayingProfile player_;
  QString refusedName_;
  bool refused_ = false;
  ConfirmTakeOver confirmTakeOver_;
  bool familyFolderUnusable_ = false;
  std::string privateFolder_;  // removed with the choice, once the run is over
};

}  // namespace qb
