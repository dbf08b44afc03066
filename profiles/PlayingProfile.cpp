// Taking a player for the run: the lock first, then the working directory, so a refused start changes nothing.
#include "profiles/PlayingProfile.h"

#include <QDir>
#include <QFileInfo>

namespace qb {

PlayingProfile::PlayingProfile() = default;
PlayingProfile::~PlayingProfile() = default;

PlayingProfile::Outcome PlayingProfile::TakeProfile(const Profile& profile, bool takeOver) {
  auto lock = std::make_unique<PlayLock>(profile.playerFile());
  const PlayLock::Outcome locked = takeOver ? lock->takeOver() : lock->acquire();
  if (locked == PlayLock::Outcome::HeldElsewhere) return Outcome::AlreadyPlaying;
  if (locked == PlayLock::Outcome::HeldByOtherHost) {
    holderHost_ = lock->holderHost();
    return Outcome::PlayingElsewhere;
  }
  if (!QDir::setCurrent(profile.folder)) return Outcome::NoFolder;
  lock_ = std::move(lock);
  profile_ = profile;
  fileName_ = QFileInfo(profile.playerFile()).fileName();
  taken_ = true;
  return Outcome::Playing;
}

PlayingProfile::Outcome PlayingProfile::TakeFile(const QString& file) {
  const qsizetype slash = file.lastIndexOf(u'/');
  if (slash >= 0) {
    // "/x.plr" lies in the root folder; "a/b/x.plr" is entered as it is named, relative
    // paths included, so no absolute form of a very long working directory is needed.
    const QString folder = slash == 0 ? QStringLiteral("/") : file.left(slash);
    if (!QDir::setCurrent(folder)) return Outcome::NoFolder;
  }
  profile_ = Profile{};
  fileName_ = file.mid(slash + 1);
  taken_ = true;
  return Outcome::Playing;
}

void PlayingProfile::Release() { lock_.reset(); }

void PlayingProfile::GiveBack() {
  Release();
  taken_ = false;
  profile_ = Profile{};
  fileName_.clear();
}

}  // namespace qb
