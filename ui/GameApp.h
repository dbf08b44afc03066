// The application object: sets the language and the program-wide look and runs the game window until Quit.
#pragma once
#include <QString>

class QApplication;

namespace qb {

class CGameApp {
 public:
  // Installs the translations for the desktop's language, sets the silver background and
  // black text for every window, then runs the game window modally; when that run ends the
  // program ends. Returns the exit code: 0, or 1 when the player could not play (another
  // game plays that profile).
  int InitInstance(QApplication& app);

  // Set before the start: the one player file to play with no profiles (--player-file), or
  // empty for the family's profiles.
  QString playerFile;
};

}  // namespace qb
