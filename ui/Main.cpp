// The program's entry point: one application object, one game window, no command line.
#include <QApplication>

#include "ui/GameApp.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillbee"));
  // Lets Wayland desktops match the window to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("com.dorvane.Quillbee"));
  qb::CGameApp game;
  return game.InitInstance(app);
}
