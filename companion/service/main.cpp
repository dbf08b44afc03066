// quillbee-companion: the game's character service, spoken to over standard input and output.
#include <signal.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "companion/service/Stage.h"
#include "companion/service/Voice.h"

namespace {

constexpr int NoDisplayExit = 1;

void SayNoDisplay(const char* why) {
  std::fprintf(stderr,
               "quillbee-companion: %s\n"
               "quillbee-companion: this is the game's helper that shows the bee; quillbee starts it.\n",
               why);
}

// Qt ends the program with abort() when no platform plugin can be loaded (a DISPLAY that
// names no server, say). While the application object is made, that fatal message ends the
// service with an exit status instead of a core dump.
void FailWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString& message) {
  std::fprintf(stderr, "quillbee-companion: %s\n", qPrintable(message));
  if (type != QtFatalMsg) return;
  SayNoDisplay("no display could be opened");
  std::_Exit(NoDisplayExit);
}

bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    SayNoDisplay("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    return NoDisplayExit;
  }
  // A write to a game that has gone fails instead of ending the program mid-frame.
  signal(SIGPIPE, SIG_IGN);
  const QtMessageHandler previous = qInstallMessageHandler(FailWithoutDisplay);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  app.setQuitOnLastWindowClosed(false);
  qb::service::Stage stage(qb::service::MakeSpokenVoice(), 0, 1);
  return app.exec();
}
