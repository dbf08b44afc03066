// The game window's way into the start screen and the program settings.
#include "ui/GameDlg.h"

#include "ui/SettingsDlg.h"
#include "ui/StartScreenDlg.h"

namespace qb {

void CGameDlg::RunStartScreen(bool firstRun) {
  CStartScreenDlg start(*this);
  start.setFirstRun(firstRun);
  start.exec();  // every way out leads into the game
}

void CGameDlg::RunSettingsDialog() {
  SettingsRecord& settings = records_.settings;
  const bool musicBefore = settings.playMusic != 0;
  {
    CSettingsDlg dialog(settings, this);
    dialog.exec();
  }
  const bool musicNow = settings.playMusic != 0;
  if (musicBefore && !musicNow) music().StopMusic();
  if (!musicBefore && musicNow) music().StartMusic(0);  // a random track
}

}  // namespace qb
