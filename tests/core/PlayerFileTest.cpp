// The player file byte for byte, short and long files, and saves that never destroy the old file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/AtomicFile.h"
#include "core/PlayerRecord.h"
#include "tests/support/FolderNames.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes Image(const qb::PlayerRecord& r) {
  const auto* p = reinterpret_cast<const unsigned char*>(&r);
  return Bytes(p, p + sizeof r);
}

// A record as play leaves it, with every field holding something distinctive.
qb::PlayerRecord SampleRecord() {
  qb::PlayerRecord r;
  qb::ResetPlayerRecord(r);
  for (int k = 0; k < 169; ++k) {
    r.mastery[k] = k % 5;
    r.timesAsked[k] = 1000 + k * 7;
    r.timesCorrect[k] = 500 + k * 3;
  }
  std::strcpy(r.playerName, "player");
  r.playerName[40] = 'z';  // bytes after the terminator belong to the file too
  r.roundIndex = 2;
  for (int b = 0; b <= 2; ++b) {
    r.rounds[b].rewardId = 300 + b * 4;
    r.rounds[b].factCount = 25;
    for (int i = 0; i < 25; ++i) r.rounds[b].facts[i] = (b * 25 + i * 3) % 169;
  }
  return r;
}

TEST(PlayerFile, RoundTripsByteForByte) {
  qbtest::TempDir dir;
  const std::string path = dir.file("Player.plr");
  const qb::PlayerRecord written = SampleRecord();
  ASSERT_EQ(qb::WritePlayerFile(path, written, qb::PlayerRecordSize, true), 0);
  EXPECT_EQ(ReadBytes(path), Image(written));

  qb::PlayerRecord read;
  std::memset(&read, 0xAB, sizeof read);
  ASSERT_EQ(qb::ReadPlayerFile(path, read, qb::PlayerRecordSize), 0);
  EXPECT_EQ(Image(read), Image(written));
  // A record whose roundIndex is 2 holds three rounds and zero blocks after them.
  for (int b = 3; b < 10; ++b) EXPECT_EQ(read.rounds[b].rewardId, 0);
}

TEST(PlayerFile, ShortEmptyMissingAndLongFiles) {
  const Bytes full = Image(SampleRecord());
  struct Case {
    const char* name;
    long fileSize;  // -1: no file
    qb::PlayerFileState state;
    std::size_t bytesFromFile;
  };
  // A file shorter than a record is none the game wrote: nothing of it is read. The bytes
  // beyond a record belong to the file (a save without create keeps them).
  const Case cases[] = {
      {"missing", -1, qb::PlayerFileState::Missing, 0},
      {"empty", 0, qb::PlayerFileState::Damaged, 0},
      {"short", 100, qb::PlayerFileState::Damaged, 0},
      {"most", 4147, qb::PlayerFileState::Damaged, 0},
      {"exact", 4148, qb::PlayerFileState::Read, 4148},
      {"long", 5000, qb::PlayerFileState::Read, 4148},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qbtest::TempDir dir;
    const std::string path = dir.file("Player.plr");
    if (c.fileSize >= 0) {
      Bytes file(full.begin(), full.begin() + std::min<long>(c.fileSize, 4148));
      file.resize(static_cast<std::size_t>(c.fileSize), 0x07);
      WriteBytes(path, file);
    }
    qb::PlayerRecord r;
    std::memset(&r, 0xCD, sizeof r);
    qb::PlayerFileState state = qb::PlayerFileState::Unusable;
    EXPECT_EQ(qb::ReadPlayerFile(path, r, qb::PlayerRecordSize, &state),
              c.state == qb::PlayerFileState::Read ? 0 : -1);
    EXPECT_EQ(state, c.state);
    Bytes expected(full.begin(), full.begin() + static_cast<long>(c.bytesFromFile));
    expected.resize(4148, 0);
    EXPECT_EQ(Image(r), expected);

    // The next save leaves exactly the record.
    ASSERT_EQ(qb::WritePlayerFile(path, r, qb::PlayerRecordSize, true), 0);
    EXPECT_EQ(ReadBytes(path), Image(r));
  }
}

TEST(PlayerFile, WithoutCreateAMissingFileStaysMissing) {
  qbtest::TempDir dir;
  const std::string path = dir.file("Player.plr");
  EXPECT_EQ(qb::WritePlayerFile(path, SampleRecord(), qb::PlayerRecordSize, false), -1);
  EXPECT_FALSE(fs::exists(path));
}

TEST(PlayerFile, WithoutCreateBytesBeyondTheRecordStay) {
  qbtest::TempDir dir;
  const std::string path = dir.file("Player.plr");
  const Bytes old(5000, 0x5A);
  WriteBytes(path, old);
  const qb::PlayerRecord r = SampleRecord();
  ASSERT_EQ(qb::WritePlayerFile(path, r, qb::PlayerRecordSize, false), 0);
  Bytes expected = old;
  const Bytes image = Image(r);
  std::copy(image.begin(), image.end(), expected.begin());
  EXPECT_EQ(ReadBytes(path), expected);

  // A shorter file grows to the record.
  WriteBytes(path, Bytes(10, 1));
  ASSERT_EQ(qb::WritePlayerFile(path, r, qb::PlayerRecordSize, false), 0);
  EXPECT_EQ(ReadBytes(path), Image(r));
}

// A write that fails half way, whoever runs the test: the file size limit stops it.
TEST(AtomicFile, AFailedWriteKeepsTheOldFile) {
  qbtest::TempDir dir;
  const std::string path = dir.file("Player.plr");
  const Bytes old(4148, 0x11);
  WriteBytes(path, old);

  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int result = qb::WritePlayerFile(path, SampleRecord(), qb::PlayerRecordSize, true);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(result, -1);
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(qbtest::SortedNames(dir.path()), std::vector<std::string>{"Player.plr"});  // no temporary left
}

// A folder that takes no new file (a shared folder) where the file itself may be written:
// the file is written over in place. Root gives up its user id, since permissions do not
// stop root.
TEST(AtomicFile, AFolderThatTakesNoNewFileGetsItsFileRewrittenInPlaceIfThatMayBeWritten) {
  struct Case {
    const char* name;
    fs::perms fileMode;
    bool saved;
  };
  const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  const Case cases[] = {{"read-only file", readable, false}, {"writable file", readable | writable, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qbtest::TempDir dir;
    const std::string path = dir.file("Player.plr");
    const Bytes old(5000, 0x22);  // longer than the record: the rewrite must cut it
    WriteBytes(path, old);
    fs::permissions(path, c.fileMode);
    fs::permissions(dir.path(), fs::perms::all & ~writable);
    const bool root = geteuid() == 0;
    if (root) {
      ASSERT_EQ(seteuid(65534), 0);  // nobody
    }
    const int result = qb::WritePlayerFile(path, SampleRecord(), qb::PlayerRecordSize, true);
    if (root) {
      ASSERT_EQ(seteuid(0), 0);
    }
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(result, c.saved ? 0 : -1);
    EXPECT_EQ(ReadBytes(path), c.saved ? Image(SampleRecord()) : old);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, c.fileMode);
    EXPECT_EQ(qbtest::SortedNames(dir.path()), std::vector<std::string>{"Player.plr"});
  }

  // A "folder" that is a file is no question of permission: nothing is written anywhere.
  qbtest::TempDir dir;
  WriteBytes(dir.file("notafolder"), Bytes(3, 1));
  EXPECT_FALSE(qb::WriteFileAtomically(dir.file("notafolder/Player.plr"), "x", 1));
  EXPECT_EQ(ReadBytes(dir.file("notafolder")), Bytes(3, 1));
}

TEST(AtomicFile, ReplacingKeepsTheFileModeAndNeverWritesThroughALink) {
  qbtest::TempDir dir;
  const std::string path = dir.file("Player.plr");
  WriteBytes(path, Bytes(5, 0));
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(qb::WriteFileAtomically(path, "abc", 3));
  EXPECT_EQ(ReadBytes(path), (Bytes{'a', 'b', 'c'}));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // A link at the name, to a file in another folder, or one that leads nowhere: the save
  // fails as unusable, the link stays, what it leads to keeps every byte, and nothing is
  // made or cleared in the other folder.
  const fs::path other = dir.path() / "other";
  fs::create_directory(other);
  const std::string notes = (other / "notes.txt").string();
  WriteBytes(notes, Bytes(7, 'n'));
  const std::string leftover = (other / ".notes.txt.abcdef").string();
  WriteBytes(leftover, Bytes(1, 'x'));
  fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::hours(2));
  for (const std::string& target : {notes, (other / "nowhere").string()}) {
    SCOPED_TRACE(target);
    const std::string link = dir.file("Linked.plr");
    fs::remove(link);
    fs::create_symlink(target, link);
    qb::SaveFailure why = qb::SaveFailure::None;
    EXPECT_FALSE(qb::WriteFileAtomically(link, "abc", 3, &why));
    EXPECT_EQ(why, qb::SaveFailure::Unusable);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), target);
  }
  EXPECT_EQ(ReadBytes(notes), Bytes(7, 'n'));
  EXPECT_EQ(qbtest::SortedNames(other), (std::vector<std::string>{".notes.txt.abcdef", "notes.txt"}));

  // A hard link: the file has another name, and that name's bytes stay.
  const std::string shared = dir.file("shared.plr");
  fs::create_hard_link(notes, shared);
  qb::SaveFailure why = qb::SaveFailure::None;
  EXPECT_FALSE(qb::WriteFileAtomically(shared, "abc", 3, &why));
  EXPECT_EQ(why, qb::SaveFailure::Unusable);
  EXPECT_EQ(ReadBytes(notes), Bytes(7, 'n'));
  EXPECT_EQ(fs::hard_link_count(notes), 2u);

  // A new file gets the permissions of any new file.
  const mode_t mask = umask(022);
  ASSERT_TRUE(qb::WriteFileAtomically(dir.file("new"), "", 0));
  umask(mask);
  struct stat st {};
  ASSERT_EQ(stat(dir.file("new").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  EXPECT_EQ(st.st_size, 0);
}

}  // namespace

// Saves cut short by a kill leave hidden temporaries; a later save clears the old ones
// of the same file and leaves alone what may still be another save in progress.
TEST(AtomicFile, ASaveClearsOldLeftoversOfItsOwnFileOnly) {
  qbtest::TempDir dir;
  const auto age = [&](const std::string& name, int seconds) {
    WriteBytes(dir.file(name), Bytes(7, 3));
    const fs::file_time_type when = fs::file_time_type::clock::now() - std::chrono::seconds(seconds);
    fs::last_write_time(dir.file(name), when);
  };
  age(".Player.plr.Ab12Cd", 3600);    // left by a killed save an hour ago: goes
  age(".Player.plr.Xy34Zw", 5);       // may be another save still writing: stays
  age(".installdata.Qr56St", 3600);   // another file's leftover: not this save's business
  age(".Player.plr.toolong1", 3600);  // not a name a save makes: stays
  age("Player.plr.Ab12Cd", 3600);     // not hidden: stays

  ASSERT_EQ(qb::WritePlayerFile(dir.file("Player.plr"), SampleRecord(), qb::PlayerRecordSize, true), 0);
  EXPECT_EQ(qbtest::SortedNames(dir.path()),
            (std::vector<std::string>{".Player.plr.Xy34Zw", ".Player.plr.toolong1",
                                      ".installdata.Qr56St", "Player.plr", "Player.plr.Ab12Cd"}));
}
