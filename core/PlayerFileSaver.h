// The player file saved on a thread of its own during play, so a slow disk never holds up the screen.
#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "PlayerRecord.h"

namespace qb {

// One saver thread and one slot. Save copies the record into the slot and returns at once;
// the thread writes the slot's record to its file, each write atomic as WritePlayerFile
// makes it. A record handed over while an older one still waits in the slot replaces it:
// the newest wins, so the file never goes back to an older record than one it held. The
// thread starts at the first Save; it never runs a signal handler.
class PlayerFileSaver {
 public:
  // How a record is written: WritePlayerFile with the whole record in the game; tests
  // hold a write back or count the writes.
  using Writer = std::function<int(const std::string& path, const PlayerRecord& record)>;

  PlayerFileSaver();
  explicit PlayerFileSaver(Writer write);
  ~PlayerFileSaver();  // writes the record still waiting, then ends the thread
  PlayerFileSaver(const PlayerFileSaver&) = delete;
  PlayerFileSaver& operator=(const PlayerFileSaver&) = delete;

  // Hands `record` over to be written to `path`; ignored after SaveLast.
  void Save(const std::string& path, const PlayerRecord& record);
  // Returns once every record handed over has been written (or its write failed).
  void WaitUntilWritten();
  // The run's last save: the record still waiting is dropped, a write under way is waited
  // for and the thread ended, then `record` is written on the calling thread, so the last
  // word on disk is this one. Later Saves are ignored. Returns the writer's result.
  int SaveLast(const std::string& path, const PlayerRecord& record);

 private:
  struct Job {
    std::string path;
    PlayerRecord record;
  };
  void Run();

  Writer write_;
  std::mutex mutex_;
  std::condition_variable wake_;     // a job waits, or the thread is to end
  std::condition_variable written_;  // the slot is empty and no write is under way
  std::optional<Job> slot_;
  bool writing_ = false;
  bool ending_ = false;
  bool closed_ = false;
  std::thread thread_;
};

}  // namespace qb
