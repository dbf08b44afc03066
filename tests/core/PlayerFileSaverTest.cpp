// The player file's saver thread: the newest record waiting wins, every answer is appended, waiting for the writes, and the last save that comes after every other.
#include "core/PlayerFileSaver.h"

#include <signal.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace {

using namespace qb;

// The reset comes first so that two records with the same n have the same bytes, which the
// comparison with the file relies on.
PlayerRecord Numbered(int n) {
  PlayerRecord r;
  ResetPlayerRecord(r);
  r.roundIndex = n;
  r.timesAsked[0] = n;
  return r;
}

// A writer that notes each record (by its roundIndex) once written, with the thread that
// wrote it, and holds the write of record 1 until the test lets it go.
class HeldWrites {
 public:
  struct Write {
    int record;
    std::thread::id thread;
    // SIGTERM stands in for the other signals: it is the one looked up in the mask.
    bool signalsBlocked;
  };

  // The returned function keeps a pointer to this object, so the object must outlive the saver;
  // the tests declare it first for that reason.
  PlayerFileSaver::Writer Writer() {
    return [this](const std::string&, const PlayerRecord& r) {
      std::unique_lock lock(mutex_);
      if (r.roundIndex == 1) {
        begun_ = true;
        changed_.notify_all();
        // Waiting gives up the mutex, so the test can still call Release and read the writes while
        // record 1 is held.
        changed_.wait(lock, [this] { return released_; });
      }
      sigset_t mask;
      // With a null set this changes nothing and only reads the calling thread's mask.
      pthread_sigmask(SIG_BLOCK, nullptr, &mask);
      // Noted after the hold, so the list shows the order in which writes finish, not the order in
      // which they begin.
      writes_.push_back({r.roundIndex, std::this_thread::get_id(), sigismember(&mask, SIGTERM) == 1});
      return 0;
    };
  }
  // Until this returns, record 1 might still be waiting in the saver, where a second Save would
  // replace it and the hold would never begin.
  void WaitUntilRecord1IsBeingWritten() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return begun_; });
  }
  // Must come before joining a thread that waits for the saver, or neither would ever finish. The
  // hold is not set again afterwards.
  void Release() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    changed_.notify_all();
  }
  // Hands out a copy, so callers can go through it without the lock.
  std::vector<Write> writes() {
    std::lock_guard lock(mutex_);
    return writes_;
  }
  // Takes no lock itself, since writes() does and the mutex cannot be locked twice by one thread.
  std::vector<int> order() {
    std::vector<int> numbers;
    for (const Write& w : writes()) numbers.push_back(w.record);
    return numbers;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool begun_ = false, released_ = false;
  std::vector<Write> writes_;
};

// Long enough for a saver that does not wait to show it; a right one passes whatever it is.
void GiveAWrongSaverTime() { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }

// Record 1 is held in the writer while 2 and then 3 are saved; 3 takes the place of 2, so the
// writes are 1 and 3.
TEST(PlayerFileSaver, TheNewestRecordWaitingReplacesTheOlderOneAndIsWrittenOffTheCallersThread) {
  HeldWrites held;
  PlayerFileSaver saver(held.Writer());
  saver.Save("Player.plr", Numbered(1));
  held.WaitUntilRecord1IsBeingWritten();
  saver.Save("Player.plr", Numbered(2));
  saver.Save("Player.plr", Numbered(3));

  // Atomic because this thread reads it while the waiter may be setting it.
  std::atomic<bool> waited{false};
  std::thread waiter([&] {
    saver.WaitUntilWritten();
    waited = true;
  });
  GiveAWrongSaverTime();
  EXPECT_FALSE(waited) << "returned while a record was still to be written";
  held.Release();
  waiter.join();

  EXPECT_EQ(held.order(), (std::vector<int>{1, 3}));
  for (const HeldWrites::Write& w : held.writes()) {
    EXPECT_NE(w.thread, std::this_thread::get_id());
    EXPECT_TRUE(w.signalsBlocked) << "the saver thread could run a signal handler";
  }
}

TEST(PlayerFileSaver, TheLastSaveWaitsForTheWriteUnderWayDropsTheOneWaitingAndComesLast) {
  HeldWrites held;
  PlayerFileSaver saver(held.Writer());
  saver.Save("Player.plr", Numbered(1));
  held.WaitUntilRecord1IsBeingWritten();
  saver.Save("Player.plr", Numbered(2));

  std::thread::id lastThread;
  // Starts as a failure, so the 0 expected below can only come from SaveLast.
  int result = -1;
  std::thread last([&] {
    lastThread = std::this_thread::get_id();
    result = saver.SaveLast("Player.plr", Numbered(9));
  });
  // Also gives the other thread time to enter SaveLast while record 1 is held, so that record 2 is
  // still waiting when it is dropped.
  GiveAWrongSaverTime();
  held.Release();
  last.join();
  saver.Save("Player.plr", Numbered(4));  // after the last save: nothing more is written
  saver.WaitUntilWritten();

  EXPECT_EQ(result, 0);
  ASSERT_EQ(held.order(), (std::vector<int>{1, 9}));
  // The last record is written on the thread that called SaveLast, not on the saver's own. Index 1
  // exists because the order was asserted just before.
  EXPECT_EQ(held.writes()[1].thread, lastThread);
}

TEST(PlayerFileSaver, EveryAnswerIsAppendedInOrderOffTheCallersThreadBeforeTheLastSave) {
  HeldWrites held;
  // Guards the list and the flag, which the saver's thread changes. All three are declared before
  // the saver because its append function refers to them.
  std::mutex mutex;
  std::vector<int32_t> appended;
  bool offTheCaller = true;
  const std::thread::id caller = std::this_thread::get_id();
  PlayerFileSaver saver(held.Writer(), [&](const std::string&, const AnswerRecord& answer) {
    std::lock_guard lock(mutex);
    appended.push_back(answer.responseMs);
    offTheCaller = offTheCaller && std::this_thread::get_id() != caller;
    return true;
  });
  saver.Save("Player.plr", Numbered(1));
  held.WaitUntilRecord1IsBeingWritten();
  AnswerRecord answer;
  for (int32_t ms : {700, 1200, 900, 4000}) {
    // One object is reused, so the expected times also show that the saver kept each answer as it
    // was at the call. All four queue up behind the held record 1.
    answer.responseMs = ms;
    saver.Append("answers.csv", answer);  // none replaces another, as records do
  }
  std::thread last([&] { saver.SaveLast("Player.plr", Numbered(9)); });
  GiveAWrongSaverTime();
  held.Release();
  last.join();
  answer.responseMs = 1;
  saver.Append("answers.csv", answer);  // after the last save: not appended
  saver.WaitUntilWritten();

  std::lock_guard lock(mutex);
  EXPECT_EQ(appended, (std::vector<int32_t>{700, 1200, 900, 4000}));
  EXPECT_TRUE(offTheCaller);
  EXPECT_EQ(held.order(), (std::vector<int>{1, 9}));
}

TEST(PlayerFileSaver, TheFileHoldsTheNewestRecordOnceWrittenAndWhenTheSaverGoes) {
  qbtest::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const std::string path = dir.file("Player.plr");
  {
    PlayerFileSaver saver;
    // Records in between may be skipped; only the fiftieth has to be in the file after the wait.
    for (int n = 1; n <= 50; ++n) saver.Save(path, Numbered(n));
    saver.WaitUntilWritten();
    EXPECT_EQ(qbtest::ReadFileBytes(path), qbtest::BytesOf(Numbered(50)));
    // Nobody waits for this one: the saver's destructor, at the end of the block, has to see it
    // written.
    saver.Save(path, Numbered(51));
  }
  EXPECT_EQ(qbtest::ReadFileBytes(path), qbtest::BytesOf(Numbered(51)));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.push_back(entry.path().filename().string());
  // No temporary file may be left beside the player file.
  EXPECT_EQ(names, std::vector<std::string>{"Player.plr"});
}

// A record and the answer it counts, handed over together: the record is written first,
// and while the record cannot be saved its answers are not logged, so the log never runs
// ahead of the record. Each failure is reported with its path.
TEST(PlayerFileSaver, TheLogNeverRunsAheadOfTheRecordAndFailuresAreReported) {
  std::mutex mutex;
  std::vector<std::string> done;    // "record N" / "answer MS", in the order written
  std::vector<std::string> failed;  // "path append?"
  bool diskFull = false;
  PlayerFileSaver saver(
      [&](const std::string&, const PlayerRecord& r) {
        std::lock_guard lock(mutex);
        if (diskFull) return -1;
        done.push_back("record " + std::to_string(r.roundIndex));
        return 0;
      },
      [&](const std::string&, const AnswerRecord& a) {
        std::lock_guard lock(mutex);
        done.push_back("answer " + std::to_string(a.responseMs));
        return true;
      });
  saver.SetFailureReport([&](const std::string& path, bool append) {
    std::lock_guard lock(mutex);
    failed.push_back(path + (append ? " append" : " write"));
  });
  AnswerRecord answer;
  for (int n = 1; n <= 3; ++n) {
    {
      std::lock_guard lock(mutex);
      diskFull = n == 2;
    }
    answer.responseMs = 100 * n;
    saver.Save("Player.plr", Numbered(n));
    saver.Append("answers.csv", answer);
    saver.WaitUntilWritten();
  }
  std::lock_guard lock(mutex);
  EXPECT_EQ(done, (std::vector<std::string>{"record 1", "answer 100", "record 3", "answer 300"}));
  EXPECT_EQ(failed, std::vector<std::string>{"Player.plr write"});
}

TEST(PlayerFileSaver, AFolderRemovedWhilePlayingIsMadeAgainAndTheRecordSavedThere) {
  qbtest::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const std::filesystem::path folder = dir.path() / "players" / "f5b2a130";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "Player.plr").string();
  ASSERT_EQ(WritePlayerFileKeepingFolder(path, Numbered(1)), 0);
  std::filesystem::remove_all(dir.path() / "players");
  ASSERT_EQ(WritePlayerFileKeepingFolder(path, Numbered(2)), 0);
  EXPECT_EQ(qbtest::ReadFileBytes(path), qbtest::BytesOf(Numbered(2)));
  // A link where the file belongs is no missing folder: nothing is made or written.
  std::filesystem::remove(path);
  std::filesystem::create_symlink(dir.path() / "elsewhere" / "Player.plr", path);
  EXPECT_NE(WritePlayerFileKeepingFolder(path, Numbered(3)), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "elsewhere"));
}

}  // namespace
