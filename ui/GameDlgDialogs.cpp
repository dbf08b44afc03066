// The game window's way into the start screen and the program settings.
#include "ui/GameDlg.h"

namespace qb {

void CGameDlg::RunStartScreen(bool firstRun) { (void)firstRun; }
void CGameDlg::RunSettingsDialog() {}

}  // namespace qb
