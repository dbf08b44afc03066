// The player file saved, and the answer log's lines appended, on a thread of their own during play, so a slow disk never holds up the screen.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "AnswerLog.h"
#include "PlayerRecord.h"

namespace qb {

// WritePlayerFile with the whole record; a folder removed meanwhile is made again first.
int WritePlayerFileKeepingFolder(const std::string& path, const PlayerRecord& record);

// One saver thread and one slot. Save copies the record into the slot and returns at once;
// the thread writes the slot's record to its file, each write atomic as WritePlayerFile
// makes it. A record handed over while an older one still waits in the slot replaces it:
// the newest wins, so the file never goes back to an older record than one it held. The
// thread starts at the first Save or Append; it never runs a signal handler. Answers are
// each a line of their own: every one handed over is appended, in order, before the thread
// ends. A record waiting is written before the answers waiting, so the log never runs
// ahead of the record that counts its answers.
class PlayerFileSaver {
 public:
  // How a record is written: WritePlayerFile with the whole record in the game; tests
  // hold a write back or count the writes.
  using Writer = std::function<int(const std::string& path, const PlayerRecord& record)>;
  // How an answer is appended: AppendAnswer in the game.
  using Appender = std::function<bool(const std::string& path, const AnswerRecord& answer)>;

  PlayerFileSaver();
  explicit PlayerFileSaver(Writer write, Appender append = AppendAnswer);
  ~PlayerFileSaver();  // writes what still waits, then ends the thread
  PlayerFileSaver(const PlayerFileSaver&) = delete;
  PlayerFileSaver& operator=(const PlayerFileSaver&) = delete;

  // Hands `record` over to be written to `path`; ignored after SaveLast.
  void Save(const std::string& path, const PlayerRecord& record);
  // Hands `answer` over to be appended to the log at `path`; ignored after SaveLast.
  void Append(const std::string& path, const AnswerRecord& answer);
  // Returns once every record and answer handed over has been written (or failed).
  void WaitUntilWritten();
  // Told of each write or append that failed, with its path, on the thread that tried it
  // (the saver's, or SaveLast's caller). Set before the first Save or Append.
  using FailureReport = std::function<void(const std::string& path, bool append)>;
  void SetFailureReport(FailureReport report) { report_ = std::move(report); }
  // The run's last save: the record still waiting is dropped, the answers still waiting
  // and a write under way are written and the thread ended, then `record` is written on
  // the calling thread, so the last word on disk is this one. Later Saves and Appends are
  // ignored. Returns the writer's result.
  int SaveLast(const std::string& path, const PlayerRecord& record);

 private:
  struct Job {
    std::string path;
    PlayerRecord record;
  };
  struct AnswerJob {
    std::string path;
    AnswerRecord answer;
  };
  void StartLocked();  // the thread, unless it runs already
  void Run();

  Writer write_;
  Appender append_;
  FailureReport report_;
  std::mutex mutex_;
  std::condition_variable wake_;     // a job waits, or the thread is to end
  std::condition_variable written_;  // nothing waits and no write is under way
  std::optional<Job> slot_;
  std::deque<AnswerJob> answers_;
  bool writing_ = false;
  bool recordFailed_ = false;  // the last record written failed (the saver thread's own)
  bool ending_ = false;
  bool closed_ = false;
  std::thread thread_;
};

}  // namespace qb
