// Turns SIGTERM, SIGHUP, SIGINT, the session's end and exit() into the game window's shutdown saving, run once on the UI thread.
#include "ui/SessionGuard.h"

#include <fcntl.h>
#include <pthread.h>
#include <semaphore.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <thread>

#include "ui/GameDlg.h"

namespace qb {
namespace {

constexpr int HandledSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int HandledCount = sizeof HandledSignals / sizeof HandledSignals[0];

SessionGuard* gActive = nullptr;
int gPipe[2] = {-1, -1};
struct sigaction gPrevious[HandledCount];
bool gHandled[HandledCount] = {};
bool gAtExitRegistered = false;

// The watchdog: a signal noted and not followed by the end of the program within this time
// means the UI thread is stuck (a call that blocks, a save that never ends), and the
// signal's default action ends the program from the watchdog's thread instead.
constexpr long WatchdogMs = 750;
// One for the process, started with the first guard and never ended: it only waits.
sem_t gWake;                               // posted by the first signal
std::atomic<int> gFirstSignal{0};
std::atomic<bool> gArmed{false};           // a guard is in force
bool gWatchdogStarted = false;

// All a handler may safely do: note the signal for the UI thread and wake the watchdog.
// The pipe does not block, and a full pipe already holds a wake-up, so a failed write
// loses nothing. Only the first signal wakes the watchdog; a burst changes nothing.
void NoteSignal(int sig) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(sig);
  [[maybe_unused]] const ssize_t written = ::write(gPipe[1], &number, 1);
  int none = 0;
  if (gArmed.load() && gFirstSignal.compare_exchange_strong(none, sig)) ::sem_post(&gWake);
  errno = saved;
}

// Ends the program by `sig` with its default action, as if it had never been caught.
[[noreturn]] void EndBySignal(int sig) {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(sig, &fallback, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  ::raise(sig);  // still blocked: pending until the unblock below
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::_exit(128 + sig);
}

// The program ends within WatchdogMs of `sig`, by the saving or by the signal's default action.
void WatchOver(int sig) {
  timespec deadline {};
  ::clock_gettime(CLOCK_REALTIME, &deadline);
  deadline.tv_nsec += WatchdogMs * 1000000L;
  deadline.tv_sec += deadline.tv_nsec / 1000000000L;
  deadline.tv_nsec %= 1000000000L;
  while (::sem_timedwait(&gWake, &deadline) != 0) {
    if (errno == ETIMEDOUT) {
      if (!gArmed.load()) return;  // the guard went, and its handlers with it
      // Every file is replaced atomically, so ending now keeps what was saved before.
      EndBySignal(sig);
    }
    if (errno != EINTR) return;
  }
}

[[noreturn]] void RunWatchdog() {
  for (;;) {
    while (::sem_wait(&gWake) != 0) {}
    WatchOver(gFirstSignal.load());
  }
}

sigset_t HandledSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : HandledSignals) sigaddset(&set, sig);
  return set;
}

}  // namespace

SessionGuard::SessionGuard(QGuiApplication& app, CGameDlg& game) : game_(game) {
  if (gActive) return;  // one guard for the one game window
  gActive = this;

  connect(&app, &QGuiApplication::commitDataRequest, this, [this] { EndSession(); },
          Qt::DirectConnection);
  connect(&app, &QCoreApplication::aboutToQuit, this, [this] { EndSession(); },
          Qt::DirectConnection);
  if (!gAtExitRegistered) gAtExitRegistered = std::atexit(&SessionGuard::AtExit) == 0;

  if (::pipe2(gPipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    gPipe[0] = gPipe[1] = -1;
    return;  // no signal handling then; the other ways still save
  }
  notifier_ = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { OnSignalPipe(); });

  // Started with every signal blocked, so the handlers always run on another thread and
  // the watchdog only wakes when told.
  gFirstSignal = 0;
  if (!gWatchdogStarted && ::sem_init(&gWake, 0, 0) == 0) {
    sigset_t all, previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    std::thread(&RunWatchdog).detach();
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    gWatchdogStarted = true;
  }
  gArmed = gWatchdogStarted;

  struct sigaction action {};
  action.sa_handler = &NoteSignal;
  action.sa_mask = HandledSet();
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < HandledCount; ++i) {
    struct sigaction old {};
    if (::sigaction(HandledSignals[i], nullptr, &old) != 0) continue;
    // A signal the program was started with ignored (nohup, a background job) stays
    // ignored, as whoever started it asked.
    if (old.sa_handler == SIG_IGN) continue;
    gHandled[i] = ::sigaction(HandledSignals[i], &action, &gPrevious[i]) == 0;
  }
}

SessionGuard::~SessionGuard() {
  if (gActive != this) return;
  for (int i = 0; i < HandledCount; ++i) {
    if (gHandled[i]) ::sigaction(HandledSignals[i], &gPrevious[i], nullptr);
    gHandled[i] = false;
  }
  gArmed = false;
  delete notifier_;
  notifier_ = nullptr;
  for (int& fd : gPipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  gActive = nullptr;
}

SessionGuard* SessionGuard::Active() { return gActive; }

bool SessionGuard::SaveOnce() {
  if (saving_) return false;
  saving_ = true;
  // Blocked from here to the end: a second signal waits instead of cutting the saving
  // short, and the program ends right after it anyway.
  const sigset_t set = HandledSet();
  ::sigprocmask(SIG_BLOCK, &set, nullptr);
  game_.OnDestroy();
  return true;
}

void SessionGuard::OnSignalPipe() {
  unsigned char number = 0;
  int first = 0;
  while (::read(gPipe[0], &number, 1) == 1) {
    if (first == 0) first = number;
  }
  if (first == 0) return;
  if (SaveOnce()) EndBySignal(first);
}

void SessionGuard::EndSession() {
  if (SaveOnce()) ::_exit(0);
}

void SessionGuard::AtExit() {
  // exit() from another thread would race the game's own use of its records.
  const QCoreApplication* app = QCoreApplication::instance();
  if (gActive && app && QThread::currentThread() == app->thread()) gActive->SaveOnce();
}

}  // namespace qb
