// The start screen: the intro of dealt cards, title and prize box, then "Play Game" and "Settings".
#pragma once
#include <QFont>
#include <QImage>
#include <QRegion>

#include "ui/FullScreenPage.h"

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

  // The intro's tick timer (0 when stopped), and the two buttons, for the program's tests.
  int timerId() const { return timerId_; }
  QPushButton* playGameButton() const { return playGame_; }
  QPushButton* settingsButton() const { return settings_; }
  // Everything the intro has drawn so far.
  const QImage& canvas() const { return canvas_; }

  // The program's tests drive the intro tick by tick with a timer that never fires by itself.
  void setTickIntervalForTesting(int ms) { tickMs_ = ms; }

  // "Play Game" and Enter: the game begins.
  void OnOK();

  void done(int result) override;

 protected:
  void OnInitDialog() override;
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  IntroScene Scene();
  void ShowStartButtons();
  void OnSettings();
  void StopTimer();

  CGameDlg& game_;
  QFont buttonFont_;
  int timerId_ = 0;
  int tickMs_ = 250;
  bool firstRun_ = false;
  QPushButton* playGame_ = nullptr;
  QPushButton* settings_ = nullptr;
  // The window's picture: the intro draws onto it and the window shows it.
  QImage canvas_;
  // Areas the timer's steps drew and asked to be shown: not damage to repair.
  QRegion selfDrawn_;
};

}  // namespace qb
