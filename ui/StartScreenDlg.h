// The start screen: the intro of dealt cards, title and prize box, then "Play Game" (or "Who is playing?") and "Settings".
#pragma once
#include <QFont>
#include <QImage>
#include <QList>
#include <QRegion>
#include <QStringList>
#include <functional>

#include "ui/FullScreenPage.h"

class QLabel;
class QPushButton;

namespace qb {

class CGameDlg;
struct IntroScene;

class CStartScreenDlg : public FullScreenPage {
  Q_OBJECT

 public:
  // `game` owns the screen: its card table, its sound effects, its screen size.
  explicit CStartScreenDlg(CGameDlg& game);
  ~CStartScreenDlg() override;

  // Set before the screen runs: on a first run the buttons never appear and the
  // screen closes by itself when the intro ends.
  void setFirstRun(bool firstRun) { firstRun_ = firstRun; }
  bool firstRun() const { return firstRun_; }

  // Set before the screen runs, for a family of several children: after the intro the
  // screen asks "Who is playing?" with one big button per name in place of "Play Game", and
  // never closes by itself. A name's button calls `choose` with its index: true when that
  // child plays now, and the game begins (after the report, when "Settings" was pressed
  // first); false when that child cannot play now, and the screen closes.
  void setPlayers(const QStringList& names, std::function<bool(int)> choose);
  bool asksWhoIsPlaying() const { return !names_.isEmpty(); }
  const QList<QPushButton*>& playerButtons() const { return playerButtons_; }
  QLabel* whoIsPlayingLabel() const { return whoIsPlaying_; }
  int chosenPlayer() const { return chosen_; }

  // Set before the screen runs when the intro has played already in this run (the first
  // start's program settings came after it): the screen opens on the banner and the prize
  // box with its buttons up at once.
  void setIntroPlayed(bool played) { introPlayed_ = played; }

  // The intro's tick timer (0 when stopped), and the two buttons, for the program's tests.
  int timerId() const { return timerId_; }
  QPushButton* playGameButton() const { return playGame_; }
  QPushButton* settingsButton() const { return settings_; }
  // Everything the intro has drawn so far.
  const QImage& canvas() const { return canvas_; }

  // The program's tests drive the intro tick by tick with a timer that never fires by itself.
  void setTickIntervalForTesting(int ms) { tickMs_ = ms; }

  // Called once, from the event loop, after the first frame is on the screen: work the
  // owner put off so as not to hold that frame up.
  std::function<void()> afterFirstFrame;

  // "Play Game" and Enter: the game begins.
  void OnOK();

  // Left by Ctrl+Q or Alt+F4: the program ends without playing.
  bool quitRequested() const { return quitRequested_; }

  void done(int result) override;
  // Escape and the close request end nothing while a child is still to be chosen.
  void reject() override;

 protected:
  void OnInitDialog() override;
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool OnQuitRequest() override;

 private:
  IntroScene Scene();
  void ShowStartButtons();
  void OnSettings();
  void OnPlayer(int index);
  void RunReport();
  void MovePlayerFocus(int step);
  void StopTimer();

  CGameDlg& game_;
  QFont buttonFont_;
  int timerId_ = 0;
  int tickMs_ = 250;
  bool firstRun_ = false;
  bool introPlayed_ = false;
  QPushButton* playGame_ = nullptr;
  QPushButton* settings_ = nullptr;
  QStringList names_;
  std::function<bool(int)> choose_;
  QList<QPushButton*> playerButtons_;
  QLabel* whoIsPlaying_ = nullptr;
  bool buttonsShown_ = false;
  bool framed_ = false;         // the first frame has been painted
  bool quitRequested_ = false;
  bool reportWanted_ = false;   // "Settings" was pressed before a child was chosen
  int chosen_ = -1;
  // The window's picture: the intro draws onto it and the window shows it.
  QImage canvas_;
  // Areas the timer's steps drew and asked to be shown: not damage to repair.
  QRegion selfDrawn_;
};

}  // namespace qb
