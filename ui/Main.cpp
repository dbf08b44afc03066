// The program's entry point: the command line, the window system, one application object, one game window.
#include <QApplication>
#include <QStringList>

#include "platform/EarlyStart.h"
#include "platform/WindowSystem.h"
#include "ui/CommandLine.h"
#include "ui/GameApp.h"

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // Read before any application object exists: --help and --version need no display and
  // leave no trace, and a command line the game does not understand starts nothing.
  const qb::CommandLine line = qb::ParseCommandLine(arguments);
  if (!line.startGame) {
    if (!qb::PrintCommandLineText(line) && line.exitCode == 0) return qb::WriteErrorExit;
    return line.exitCode;
  }

  qb::ChooseWindowSystem();
  qb::AvoidHopelessBusStart();
  qb::FontConfigWarmup fonts;
  // Qt sees the program name alone, so its own options (-platform, -reverse, -style, ...)
  // never change the game; the platform still comes from QT_QPA_PLATFORM.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  QApplication::setApplicationName(QStringLiteral("Quillbee"));
  // Lets Wayland desktops match the window to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("com.dorvane.Quillbee"));
  fonts.Wait();
  qb::CGameApp game;
  game.playerFile = line.playerFile;
  return game.InitInstance(app);
}
