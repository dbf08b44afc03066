// The application object: sets the language and the program-wide look and runs the game window until Quit.
#pragma once

class QApplication;

namespace qb {

class CGameApp {
 public:
  // Installs the translations for the desktop's language, sets the silver background and
  // black text for every window, then runs the game window modally; when that run ends the
  // program ends. Returns the exit code.
  int InitInstance(QApplication& app);
};

}  // namespace qb
