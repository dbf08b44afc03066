// The saver thread: one slot, the newest record wins; answers in a queue, every one appended; the last save on the caller's thread.
#include "PlayerFileSaver.h"

#include <signal.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace qb {

int WritePlayerFileKeepingFolder(const std::string& path, const PlayerRecord& record) {
  SaveFailure why = SaveFailure::None;
  if (WritePlayerFile(path, record, PlayerRecordSize, true, &why) == 0) return 0;
  if (why != SaveFailure::NoFolder) return -1;
  // The folder was removed while the game played: it is made again, and what the game
  // holds is saved there.
  const auto slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return -1;
  std::error_code ec;
  std::filesystem::create_directories(path.substr(0, slash), ec);
  if (ec) return -1;
  return WritePlayerFile(path, record, PlayerRecordSize, true);
}

PlayerFileSaver::PlayerFileSaver() : PlayerFileSaver(&WritePlayerFileKeepingFolder) {}

PlayerFileSaver::PlayerFileSaver(Writer write, Appender append)
    : write_(std::move(write)), append_(std::move(append)) {}

PlayerFileSaver::~PlayerFileSaver() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void PlayerFileSaver::Save(const std::string& path, const PlayerRecord& record) {
  {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    slot_ = Job{path, record};
    StartLocked();
  }
  wake_.notify_one();
}

void PlayerFileSaver::Append(const std::string& path, const AnswerRecord& answer) {
  {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    answers_.push_back(AnswerJob{path, answer});
    StartLocked();
  }
  wake_.notify_one();
}

void PlayerFileSaver::StartLocked() {
  if (thread_.joinable()) return;
  // Started with every signal blocked, so the handlers (and a signal's default action
  // chosen by the UI thread) stay the UI thread's business.
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  thread_ = std::thread([this] { Run(); });
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

void PlayerFileSaver::WaitUntilWritten() {
  std::unique_lock lock(mutex_);
  written_.wait(lock, [this] { return !slot_ && answers_.empty() && !writing_; });
}

int PlayerFileSaver::SaveLast(const std::string& path, const PlayerRecord& record) {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    slot_.reset();
    ending_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
  const int result = write_(path, record);
  if (result != 0 && report_) report_(path, false);
  return result;
}

void PlayerFileSaver::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return slot_ || !answers_.empty() || ending_; });
    writing_ = true;
    if (slot_) {
      Job job = std::move(*slot_);
      slot_.reset();
      lock.unlock();
      recordFailed_ = write_(job.path, job.record) != 0;
      if (recordFailed_ && report_) report_(job.path, false);
    } else if (!answers_.empty()) {
      AnswerJob job = std::move(answers_.front());
      answers_.pop_front();
      lock.unlock();
      // The log never runs ahead of the record: while the record that counts an answer
      // cannot be saved, its line is not written either.
      if (!recordFailed_ && !append_(job.path, job.answer) && report_) report_(job.path, true);
    } else {
      writing_ = false;
      return;  // ending, and nothing waits
    }
    lock.lock();
    writing_ = false;
    if (!slot_ && answers_.empty()) written_.notify_all();
  }
}

}  // namespace qb
