// The application object's start: the player's language, the program-wide look, then the game window's run.
#include "ui/GameApp.h"

#include <QApplication>

#include "platform/DialogLook.h"
#include "platform/Fonts.h"
#include "ui/GameDlg.h"
#include "ui/SessionGuard.h"
#include "ui/Translations.h"

namespace qb {

int CGameApp::InitInstance(QApplication& app) {
  const Translations translations;  // the desktop's language, before any window is made
  ApplyDialogColours(app);
  InstallFontSubstitutions();
  // The sound layer and its one device, for the whole run: made before the window that
  // sounds through it, gone after it.
  AudioLoader audio;
  GameSetup setup;
  setup.audio = &audio;
  setup.onlyFile = playerFile;
  CGameDlg game(std::move(setup));
  // Ended by a signal, the desktop session's end or an exit() inside a library, the
  // game still saves as Quit would; the guard goes before the window it saves.
  SessionGuard guard(app, game);
  game.RunGame();
  return game.refusedStart() ? 1 : 0;
}

}  // namespace qb
