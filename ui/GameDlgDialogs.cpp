// The game window's way into the start screen and the program settings.
#include "ui/GameDlg.h"

#include <QFile>

#include "core/SettingsStore.h"
#include "profiles/ParentPin.h"
#include "ui/CompanionScreens.h"
#include "ui/PinDialogs.h"
#include "ui/SettingsDlg.h"
#include "ui/StartScreenDlg.h"

namespace qb {

void CGameDlg::RunStartScreen(bool firstRun, bool introPlayed) {
  CStartScreenDlg start(*this);
  start.setFirstRun(firstRun);
  start.setIntroPlayed(introPlayed);
  int asking = 0;
  const QStringList names = choice_.names();
  if (!names.isEmpty()) {
    start.setPlayers(names, [this](int index) { return ChoosePlayer(index); });
    asking = static_cast<int>(names.size());
  }
  start.afterFirstFrame = [this] { FinishBoard(); };
  CompanionScreenScope onStart(companion(), StartScreen(screenWidth(), screenHeight(), asking), &start);
  start.exec();  // every way out but Quit leads into the game
  if (start.quitRequested()) {
    quitAtStart_ = true;
    return;
  }
  // Closed without a name (only a test can): the first child plays.
  if (!choice_.player().taken() && !choice_.refused()) ChoosePlayer(0);
}

void CGameDlg::RunSettingsDialog(bool firstRun) {
  // The bee keeps away from the PIN's prompt and the settings alike.
  CompanionScreenScope covered(companion(), CompanionScreen::Full(screenWidth(), screenHeight()));
  // A parent's PIN keeps the rewards and the players from the children.
  if (!AskParentPin(ParentPin::ForCurrentUser(), this)) return;
  SettingsRecord& settings = records_.settings;
  const bool musicBefore = settings.playMusic != 0;
  {
    CSettingsDlg dialog(settings, this);
    dialog.setPlayingProfile(choice_.player().profile().id,
                             [this](const QString& name) { TakeNewName(name); });
    if (firstRun) dialog.askForFirstName();
    // One file played alone (--player-file): its practice plan is the one to choose.
    if (choice_.player().profile().id.isEmpty() && !progress_.playerFilePath().empty())
      dialog.setPlayingFile(QFile::decodeName(progress_.playerFilePath().c_str()));
    dialog.exec();
  }
  // Kept at once, as the player file is: a game that ends badly later keeps what the
  // parent chose.
  SaveSettings(SettingsStore::ForCurrentUser(), settings);
  const bool musicNow = settings.playMusic != 0;
  if (musicBefore && !musicNow) music().StopMusic();
  if (!musicBefore && musicNow) music().StartMusic(0);  // a random track
  PaceTicks();  // music to poll has its ticks one by one
}

}  // namespace qb
