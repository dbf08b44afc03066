// Where the game's files go: the working folder, whole however long its path, and never another folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "core/PlayerRecord.h"
#include "core/WorkingDirectory.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Goes into `folder` for the life of the object and back out afterwards.
class InFolder {
 public:
  explicit InFolder(const fs::path& folder) : back_(fs::current_path()) { fs::current_path(folder); }
  ~InFolder() { fs::current_path(back_); }

 private:
  fs::path back_;
};

// A folder `depth` characters below `top`, made one name at a time from inside the last,
// since beyond the system's limit on a path it cannot be named whole.
void MakeDeepFolder(const fs::path& top, std::size_t depth, fs::path& last) {
  fs::current_path(top);
  std::size_t made = 0;
  while (made < depth) {
    const std::string name(200, 'd');
    fs::create_directory(name);
    fs::current_path(name);
    made += name.size() + 1;
  }
  last = fs::current_path();
}

TEST(WorkingDirectory, IsTheWholePathOrTheFolderItself) {
  qbtest::TempDir dir;
  const fs::path back = fs::current_path();
  {
    InFolder in(dir.path());
    EXPECT_EQ(qb::WorkingDirectoryText(), dir.path().string());
  }

  // Longer than any path the system opens: the files go into it all the same.
  fs::path deep;
  MakeDeepFolder(dir.path(), PATH_MAX + 500, deep);
  ASSERT_GT(deep.string().size(), static_cast<std::size_t>(PATH_MAX));
  EXPECT_EQ(qb::WorkingDirectoryText(), ".");
  qb::PlayerRecord record;
  qb::ResetPlayerRecord(record);
  ASSERT_EQ(qb::WritePlayerFile(qb::WorkingDirectoryText() + "/Player.plr", record,
                                qb::PlayerRecordSize, true), 0);
  EXPECT_TRUE(fs::is_regular_file("Player.plr"));
  EXPECT_EQ(qb::ReadPlayerFile(qb::WorkingDirectoryText() + "/Player.plr", record,
                               qb::PlayerRecordSize), 0);

  // A folder removed while the game is in it: nothing anywhere else, in "/" least of all.
  fs::current_path(dir.path());
  fs::create_directory("gone");
  fs::current_path("gone");
  fs::remove(dir.path() / "gone");
  EXPECT_EQ(qb::WorkingDirectoryText(), ".");
  EXPECT_EQ(qb::WritePlayerFile(qb::WorkingDirectoryText() + "/Player.plr", record,
                                qb::PlayerRecordSize, true), -1);
  fs::current_path(back);
}

}  // namespace
