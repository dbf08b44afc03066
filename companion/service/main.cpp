// quillbee-companion: the game's character service, spoken to over standard input and output.
#include <signal.h>

#include <QApplication>

#include "companion/service/Stage.h"
#include "companion/service/Voice.h"

int main(int argc, char** argv) {
  // A write to a game that has gone fails instead of ending the program mid-frame.
  signal(SIGPIPE, SIG_IGN);
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  qb::service::Stage stage(qb::service::MakeSpokenVoice(), 0, 1);
  return app.exec();
}
