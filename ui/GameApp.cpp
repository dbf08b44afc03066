// The application object's start: the program-wide look, then the game window's run.
#include "ui/GameApp.h"

#include <QApplication>

#include "platform/DialogLook.h"
#include "platform/Fonts.h"
#include "ui/GameDlg.h"

namespace qb {

int CGameApp::InitInstance(QApplication& app) {
  ApplyDialogColours(app);
  InstallFontSubstitutions();
  CGameDlg game;
  game.RunGame();
  return 0;
}

}  // namespace qb
