// Profiles: where they live, their order, names that are taken, renaming, and removal to the trash.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QUrl>

#include <cstring>

#include "profiles/PlayLock.h"
#include "profiles/ProfileStore.h"
#include "tests/profiles/OtherGame.h"
#include "tests/profiles/ProfilesTestSupport.h"

namespace {

using qb::ProfileError;
using qb::ProfileStore;

// Keeps the order in which list() gives the profiles, so comparing the result checks the sorting
// as well as the names.
QStringList Names(const ProfileStore& store) {
  QStringList names;
  for (const qb::Profile& p : store.list()) names << p.name;
  return names;
}

TEST(ProfileRoot, IsQuillbeePlayersUnderTheDataHome) {
  qbtest::DataHome home;
  EXPECT_EQ(ProfileStore::DefaultRoot(), home.path() + QStringLiteral("/Quillbee/players"));
  const QString fallback = QDir::homePath() + QStringLiteral("/.local/share/Quillbee/players");
  // The XDG rules require an absolute path here, and a relative one counts as unset. The variable
  // is not put back afterwards; the next DataHome sets it again in its constructor.
  qputenv("XDG_DATA_HOME", "relative/data");   // invalid, so ignored
  EXPECT_EQ(ProfileStore::DefaultRoot(), fallback);
  qunsetenv("XDG_DATA_HOME");
  EXPECT_EQ(ProfileStore::DefaultRoot(), fallback);
}

TEST(Profiles, AnAddedProfileIsAFolderWithAFreshRecordCarryingTheName) {
  qbtest::DataHome home;
  ProfileStore store = home.store();
  const qb::ProfileResult added = store.add(QString::fromUtf8("  Zo\xC3\xAB  "));
  ASSERT_TRUE(added.ok()) << added.message().toStdString();
  EXPECT_EQ(added.profile.name, QString::fromUtf8("Zo\xC3\xAB"));
  EXPECT_EQ(added.profile.folder, store.root() + u'/' + added.profile.id);
  // The folder is named by the id, which carries nothing of the child's name. That is what lets a
  // rename leave the folder where it is.
  EXPECT_FALSE(added.profile.id.contains(QStringLiteral("Zo")));

  // The expected file is built here from a reset record with only the name filled in, so any other
  // byte that add() changed would show.
  qb::PlayerRecord expected;
  qb::ResetPlayerRecord(expected);
  std::strcpy(expected.playerName, "Zo\xC3\xAB");
  EXPECT_EQ(qbtest::ReadAll(added.profile.playerFile()),
            QByteArray(reinterpret_cast<const char*>(&expected), sizeof expected));
  ASSERT_EQ(store.list().size(), 1);
  EXPECT_EQ(store.list().front().id, added.profile.id);
}

TEST(Profiles, ListInTheLanguagesOrderOfNames) {
  qbtest::DataHome home;
  // Sorting follows the default locale, so it is fixed here rather than left to the machine. It
  // stays set for later cases in the same process.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ProfileStore store = home.store();
  for (const char* name : {"Zo\xC3\xAB", "Player 10", "anna", "\xC3\x89mile", "Player 2", "Bo"})
    ASSERT_TRUE(store.add(QString::fromUtf8(name)).ok()) << name;
  // Plain byte order would give another result: Bo before anna, Player 10 before Player 2, and
  // Émile after Zoë. The expected order ignores capitals, compares digits as numbers and files É
  // under E.
  EXPECT_EQ(Names(store), (QStringList{QStringLiteral("anna"), QStringLiteral("Bo"),
                                       QString::fromUtf8("\xC3\x89mile"), QStringLiteral("Player 2"),
                                       QStringLiteral("Player 10"), QString::fromUtf8("Zo\xC3\xAB")}));
}

TEST(Profiles, OnlyFoldersHoldingAPlayerFileAreProfiles) {
  qbtest::DataHome home;
  ProfileStore store = home.store();
  ASSERT_TRUE(store.add(QStringLiteral("Ann")).ok());
  QDir root(store.root());
  ASSERT_TRUE(root.mkdir(QStringLiteral("empty")));
  ASSERT_TRUE(root.mkdir(QStringLiteral(".hidden")));
  // The hidden folder does hold a player file, so it is the leading dot that keeps it out, whereas
  // "empty" is left out for want of the file.
  ASSERT_TRUE(qbtest::WriteAll(root.filePath(QStringLiteral(".hidden/Player.plr")),
                               qbtest::PlayedRecordBytes("Ghost")));
  EXPECT_EQ(Names(store), QStringList{QStringLiteral("Ann")});
  EXPECT_FALSE(store.find(QStringLiteral("empty")));
  EXPECT_FALSE(store.find(QStringLiteral(".hidden")));
  // An id is looked up as a folder name, and ".." would lead out of the players folder.
  EXPECT_FALSE(store.find(QStringLiteral("..")));
}

TEST(Profiles, ANameIsTakenWhateverItsCapitals) {
  qbtest::DataHome home;
  ProfileStore store = home.store();
  const qb::ProfileResult ann = store.add(QStringLiteral("Ann"));
  ASSERT_TRUE(ann.ok());
  ASSERT_TRUE(store.add(QStringLiteral("Bo")).ok());

  // Tidied to "aNN", which has the same key as "Ann": spaces and capitals make no new name.
  const qb::ProfileResult again = store.add(QStringLiteral(" aNN "));
  EXPECT_EQ(again.error, ProfileError::NameTaken);
  EXPECT_EQ(again.message(), QStringLiteral("That name is already taken."));
  EXPECT_EQ(store.add(QStringLiteral("   ")).message(), QStringLiteral("Please type a name."));
  // Neither of the two refused additions left a folder that would be listed.
  EXPECT_EQ(store.list().size(), 2);

  // A rename is checked against the other profiles just as an addition is: "BO" clashes with Bo.
  EXPECT_EQ(store.rename(ann.profile.id, QStringLiteral("BO")).error, ProfileError::NameTaken);
  // A child's own name, in other capitals, is no clash.
  EXPECT_TRUE(store.rename(ann.profile.id, QStringLiteral("ANN")).ok());
  EXPECT_EQ(Names(store), (QStringList{QStringLiteral("ANN"), QStringLiteral("Bo")}));
}

TEST(Profiles, RenameRewritesOnlyTheNameAndKeepsTheFolder) {
  qbtest::DataHome home;
  ProfileStore store = home.store();
  const qb::ProfileResult made = store.add(QStringLiteral("Ann"));
  ASSERT_TRUE(made.ok());
  // Play has filled the record, and the name field holds bytes after its terminator.
  QByteArray played = qbtest::PlayedRecordBytes("Ann");
  // Byte 3050 lies inside the 64-byte name field but behind the terminator, so it tells whether a
  // rename clears the rest of the field or writes just the new letters.
  played[3000 + 50] = 'q';
  ASSERT_TRUE(qbtest::WriteAll(made.profile.playerFile(), played));

  const qb::ProfileResult renamed = store.rename(made.profile.id, QString::fromUtf8("\xC3\x85sa"));
  ASSERT_TRUE(renamed.ok());
  EXPECT_EQ(renamed.profile.id, made.profile.id);
  EXPECT_EQ(renamed.profile.name, QString::fromUtf8("\xC3\x85sa"));

  QByteArray expected = played;
  // Åsa takes four bytes, and 60 zeros fill the field, which also wipes the 'q' at 3050. Bytes
  // before 3000 and from 3064 on stay as played, so a rename costs the child no progress.
  expected.replace(3000, 64, QByteArray("\xC3\x85sa").leftJustified(64, '\0'));
  EXPECT_EQ(qbtest::ReadAll(made.profile.playerFile()), expected);
  EXPECT_EQ(Names(store), QStringList{QString::fromUtf8("\xC3\x85sa")});
  EXPECT_EQ(store.rename(QStringLiteral("gone"), QStringLiteral("Bo")).error, ProfileError::NoSuchProfile);
}

TEST(Profiles, RemovingMovesTheFolderWholeToTheTrash) {
  qbtest::DataHome home;
  ProfileStore store = home.store();
  const qb::ProfileResult ann = store.add(QStringLiteral("Ann"));
  ASSERT_TRUE(store.add(QStringLiteral("Bo")).ok());
  ASSERT_TRUE(qbtest::WriteAll(ann.profile.playerFile(), qbtest::PlayedRecordBytes("Ann")));
  // A second file beside the record shows that the folder moves as a whole, not just its player
  // file.
  ASSERT_TRUE(qbtest::WriteAll(ann.profile.folder + QStringLiteral("/answers.csv"), "7,8,56\n"));

  ASSERT_TRUE(store.remove(ann.profile.id).ok());
  EXPECT_EQ(Names(store), QStringList{QStringLiteral("Bo")});
  EXPECT_FALSE(QFileInfo::exists(ann.profile.folder));
  // The desktop's file manager finds it by its information file and can put it back.
  const QString trash = home.path() + QStringLiteral("/Trash");
  // The name inside the trash is read from the listing, since a trash may rename what it takes in.
  // The information file must bear that same name with .trashinfo added.
  const QStringList trashed = QDir(trash + QStringLiteral("/files")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  ASSERT_EQ(trashed.size(), 1);
  const QString folder = trash + QStringLiteral("/files/") + trashed.front();
  EXPECT_EQ(qbtest::ReadAll(folder + QStringLiteral("/Player.plr")), qbtest::PlayedRecordBytes("Ann"));
  EXPECT_EQ(qbtest::ReadAll(folder + QStringLiteral("/answers.csv")), QByteArray("7,8,56\n"));
  const QByteArray info =
      qbtest::ReadAll(trash + QStringLiteral("/info/") + trashed.front() + QStringLiteral(".trashinfo"));
  // The trash format stores the original path percent-encoded with its slashes left as they are,
  // hence "/" among the characters to spare.
  EXPECT_TRUE(info.contains("Path=" + QUrl::toPercentEncoding(ann.profile.folder, "/") + '\n')) << info.toStdString();
}

TEST(Profiles, WithoutAUsableTrashNothingIsRemoved) {
  qbtest::DataHome home;
  ProfileStore store = home.store();
  const qb::ProfileResult ann = store.add(QStringLiteral("Ann"));
  ASSERT_TRUE(ann.ok());
  // A plain file where the trash folder belongs makes it unusable. QFile makes no missing folders,
  // so this works only because adding Ann has already created the data home.
  ASSERT_TRUE(qbtest::WriteAll(home.path() + QStringLiteral("/Trash"), "not a folder"));
  const QString workingDirectory = home.file("cwd");
  ASSERT_TRUE(QDir().mkpath(workingDirectory));
  // An empty folder of the case's own becomes the working directory, so anything moved to a
  // relative path by mistake would be found there at the end.
  ASSERT_TRUE(QDir::setCurrent(workingDirectory));

  const qb::ProfileResult removed = store.remove(ann.profile.id);
  EXPECT_EQ(removed.error, ProfileError::TrashUnavailable);
  // The message names the child and says that nothing was lost; the checks below hold the store to
  // it, in the list and on disk.
  EXPECT_EQ(removed.message(), QStringLiteral("Ann could not be moved to the trash, so nothing was removed."));
  EXPECT_EQ(Names(store), QStringList{QStringLiteral("Ann")});
  EXPECT_TRUE(QFileInfo(ann.profile.playerFile()).isFile());
  EXPECT_TRUE(QDir(workingDirectory).isEmpty()) << "nothing may be trashed into the working directory";
}

TEST(Profiles, AProfileBeingPlayedIsNotRemovedAndOnlyItsOwnGameRenamesIt) {
  qbtest::DataHome home;
  ProfileStore store = home.store();
  const qb::ProfileResult ann = store.add(QStringLiteral("Ann"));
  ASSERT_TRUE(ann.ok());
  {
    // Another process holds Ann's lock until this block ends. The next block depends on that,
    // because its acquire() has to succeed.
    qbtest::OtherGame other(ann.profile.playerFile());
    ASSERT_TRUE(other.holding());
    const qb::ProfileResult removed = store.remove(ann.profile.id);
    EXPECT_EQ(removed.error, ProfileError::AlreadyPlaying);
    EXPECT_EQ(removed.message(), QStringLiteral("Ann is already playing."));
    EXPECT_EQ(store.rename(ann.profile.id, QStringLiteral("Anna")).error, ProfileError::AlreadyPlaying);
    EXPECT_EQ(Names(store), QStringList{QStringLiteral("Ann")});
  }
  {
    // The game whose settings are open plays Ann: it may rename her, but not remove her.
    qb::PlayLock playing(ann.profile.playerFile());
    ASSERT_EQ(playing.acquire(), qb::PlayLock::Outcome::Locked);
    // Holding the lock oneself does not permit removal: the folder would vanish from under the
    // running game. A rename from the same process is accepted.
    EXPECT_EQ(store.remove(ann.profile.id).error, ProfileError::AlreadyPlaying);
    EXPECT_TRUE(store.rename(ann.profile.id, QStringLiteral("Anna")).ok());
  }
  EXPECT_EQ(Names(store), QStringList{QStringLiteral("Anna")});
  // The same call that was refused twice now succeeds, with the lock gone at the end of the block.
  // The id still fits, since the rename did not change it.
  EXPECT_TRUE(store.remove(ann.profile.id).ok());
  EXPECT_TRUE(store.list().isEmpty());
}

}  // namespace
