// Turns SIGTERM, SIGHUP, SIGINT, the session's end and exit() into the game window's shutdown saving, run once on the UI thread.
#include "ui/SessionGuard.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <cstdlib>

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

// All a handler may safely do: note the signal for the UI thread. The pipe does not
// block, and a full pipe already holds a wake-up, so a failed write loses nothing.
void NoteSignal(int sig) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(sig);
  [[maybe_unused]] const ssize_t written = ::write(gPipe[1], &number, 1);
  errno = saved;
}

sigset_t HandledSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : HandledSignals) sigaddset(&set, sig);
  return set;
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
