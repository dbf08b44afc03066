// The saver thread: one slot, the newest record wins; answers in a queue, every one appended; the last save on the caller's thread.
#include "PlayerFileSaver.h"

#include <signal.h>

#include <utility>

namespace qb {

PlayerFileSaver::PlayerFileSaver()
    : PlayerFileSaver([](const std::string& path, const PlayerRecord& record) {
        return WritePlayerFile(path, record, PlayerRecordSize, true);
      }) {}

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
  return write_(path, record);
}

void PlayerFileSaver::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return slot_ || !answers_.empty() || ending_; });
    writing_ = true;
    if (!answers_.empty()) {
      AnswerJob job = std::move(answers_.front());
      answers_.pop_front();
      lock.unlock();
      append_(job.path, job.answer);
    } else if (slot_) {
      Job job = std::move(*slot_);
      slot_.reset();
      lock.unlock();
      write_(job.path, job.record);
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
