// Saving the game when the program is ended other than by Quit: a signal, the desktop session ending, an exit from inside a library.
#pragma once
#include <QObject>

class QGuiApplication;
class QSocketNotifier;

namespace qb {

class CGameDlg;

// While it lives, SIGTERM, SIGHUP and SIGINT, the session manager's request to save
// before logout (commitDataRequest), the application's aboutToQuit and a call of exit()
// (Qt's platform plugins call it when the display connection breaks) each run the game
// window's shutdown saving (OnDestroy: the music files go, then, after any save of the
// play still under way, the player file and the settings are written) once, and then end the program at once. The farewell and
// its pause are skipped, and nothing of the game runs after the saving. Ended on the reward
// won page or while the reward choice is open, the round just finished is saved credited
// (CreditWonRound), so the next start shows the reward choice again and credits it once.
//
// The signal handlers only write the signal's number into a pipe; the saving runs on
// the UI thread when the event loop (any nested one too) reads it. The three signals
// are blocked while the saving runs, so a second signal cannot cut it short; the old
// files stay whole anyway, since every file is replaced atomically.
//
// A signal ends the program by that same signal, with its default action, so the
// parent sees how it ended; the session's end and exit() end it with status 0 and
// exit()'s status.
class SessionGuard : public QObject {
  Q_OBJECT

 public:
  SessionGuard(QGuiApplication& app, CGameDlg& game);
  ~SessionGuard() override;  // the handlers go back to what they were before
  SessionGuard(const SessionGuard&) = delete;
  SessionGuard& operator=(const SessionGuard&) = delete;

  // The guard in force, or nullptr.
  static SessionGuard* Active();

  // The desktop session is ending: save, then end the program with status 0.
  void EndSession();

 private:
  void OnSignalPipe();
  // Runs the saving once; false when it already ran (or is running).
  bool SaveOnce();
  static void AtExit();

  CGameDlg& game_;
  QSocketNotifier* notifier_ = nullptr;
  bool saving_ = false;
};

}  // namespace qb
