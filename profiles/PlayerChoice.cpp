// Who plays this run: a profile, chosen or the only one, or the one file of --player-file.
#include "profiles/PlayerChoice.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <utility>

#include "core/WorkingDirectory.h"

namespace qb {

namespace {

// Something is at the folder's name that is no folder, and is no link to one either.
bool IsUnusableFolder(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (::lstat(name.constData(), &st) != 0) return false;  // missing: it is made
  return ::stat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode);
}

}  // namespace

PlayerChoice::PlayerChoice(QString onlyFile, Taken taken)
    : onlyFile_(std::move(onlyFile)), taken_(std::move(taken)) {}

PlayerChoice::~PlayerChoice() { RemovePrivateFolder(); }

void PlayerChoice::RemovePrivateFolder() {
  if (!privateFolder_.empty()) ::rmdir(privateFolder_.c_str());
  privateFolder_.clear();
}

bool PlayerChoice::PlayInPrivateFolder() {
  QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/quillbee-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) return false;
  privateFolder_ = pattern.toStdString();
  return QDir::setCurrent(QFile::decodeName(pattern));
}

void PlayerChoice::Prepare() {
  if (!onlyFile_.isEmpty()) {
    Take(nullptr);
    return;
  }
  if (IsUnusableFolder(ProfileStore::DefaultRoot())) {
    // Neither the family's folder nor the home folder is written to; the player is the
    // old way's, in a folder of the run's own, and the window keeps nothing of it on disk.
    familyFolderUnusable_ = true;
    PlayInPrivateFolder();
    Take(nullptr);
    return;
  }
  // The old place of the player file is the folder the game was started in.
  choices_ = ProfileStore::ForCurrentUser().prepareForStart(
      QFile::decodeName(WorkingDirectoryText().c_str()));
  // Nothing can be written under the data home: the child still plays, the old way.
  if (choices_.isEmpty()) Take(nullptr);
  else if (choices_.size() == 1) Take(&choices_.first());
  // Several: the start screen asks "Who is playing?".
}

QStringList PlayerChoice::names() const {
  QStringList names;
  if (player_.taken() || choices_.size() <= 1) return names;
  for (const Profile& p : choices_) names << p.name;
  return names;
}

bool PlayerChoice::Take(const Profile* profile) {
  PlayingProfile::Outcome outcome = PlayingProfile::Outcome::NoFolder;
  if (profile) outcome = player_.TakeProfile(*profile);
  else if (!onlyFile_.isEmpty()) outcome = player_.TakeFile(onlyFile_);
  if (outcome == PlayingProfile::Outcome::PlayingElsewhere) {
    const bool takeOver = confirmTakeOver_ && confirmTakeOver_(profile->name, player_.holderHost());
    outcome = takeOver ? player_.TakeProfile(*profile, true) : PlayingProfile::Outcome::AlreadyPlaying;
    if (outcome == PlayingProfile::Outcome::PlayingElsewhere) outcome = PlayingProfile::Outcome::AlreadyPlaying;
  }
  if (outcome == PlayingProfile::Outcome::AlreadyPlaying) {
    refused_ = true;
    refusedName_ = profile->name;
    return false;
  }
  // No profile could be made, or its folder cannot be entered (gone since it was listed):
  // the file of that name in the folder the game was started in, as before profiles.
  if (outcome == PlayingProfile::Outcome::NoFolder) {
    player_.TakeFile(onlyFile_.isEmpty() ? QStringLiteral("Player.plr")
                                         : QFileInfo(onlyFile_).fileName());
  }
  if (taken_) taken_(WorkingDirectoryText(), QFile::encodeName(player_.fileName()).toStdString());
  return true;
}

bool PlayerChoice::MoreProfilesThanTaken() const {
  if (!onlyFile_.isEmpty() || !player_.taken() || player_.profile().id.isEmpty()) return false;
  return ProfileStore::ForCurrentUser().list().size() > 1;
}

void PlayerChoice::AskAgain() {
  if (!MoreProfilesThanTaken()) return;
  choices_ = ProfileStore::ForCurrentUser().list();
  player_.GiveBack();
}

bool PlayerChoice::Choose(int index) {
  if (player_.taken() || index < 0 || index >= choices_.size()) return player_.taken();
  return Take(&choices_[index]);
}

}  // namespace qb
