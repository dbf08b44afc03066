// The full-screen game window: owns the game's records for the run, brings everything up in order and saves at the end.
#pragma once
#include <QBrush>
#include <QDialog>
#include <QImage>
#include <QPen>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/CardPicker.h"
#include "core/CardTable.h"
#include "core/GameState.h"
#include "core/Grid.h"
#include "core/PlayerRecord.h"
#include "core/Ports.h"
#include "core/RoundFlow.h"
#include "core/SettingsRecord.h"
#include "ui/LinedText.h"

class QLineEdit;
class QPushButton;

namespace qb {

class BitmapButton;

class CGameDlg : public QDialog, private RoundView, private RoundHost {
  Q_OBJECT

 public:
  // Cheap: creates the window, the shared pens and brush and the silent-until-started
  // sound and music players, and reads the screen size. Nothing else starts until
  // RunGame (or OnInitDialog), so tests can build one, fill its records and use it
  // as the parent of a dialog.
  explicit CGameDlg(QWidget* parent = nullptr);
  ~CGameDlg() override;

  // The game's data for the run.
  SettingsRecord settings{};
  PlayerRecord player{};
  CardTable cards;
  TipTable tips;
  int32_t screenWidth = 0, screenHeight = 0;
  std::string startDirectory;
  std::string playerFileName;
  std::string playerFilePath;
  // The character service program, beside the game's executable (tests clear it).
  std::string companionServicePath;

  // Shared drawing objects.
  QPen penBlue, penBlueDotted, penGrey;
  QBrush brushLightGrey;
  LinedTextPens linedTextPens() const { return {penBlue, penBlueDotted, penGrey}; }

  SoundEffects& sounds();
  MusicPlayer& music();
  CompanionActions* companion() { return companion_.get(); }

  // Start-up in order, then the modal run until Quit; then the shutdown saving.
  int RunGame();
  void OnInitDialog();

  // The start screen and the program settings (their own source file).
  void RunStartScreen(bool firstRun);
  void RunSettingsDialog();

  // Holds the game for `ms` milliseconds without freezing the window: no tick is
  // counted and no key or mouse input reaches the game's windows meanwhile.
  void PauseGame(int ms);
  QTimer& gameTimer() { return gameTimer_; }

  // The round flow and what it shares with card picking and the painting.
  RoundFlow& roundFlow() { return round_; }
  SharedRoundState& roundState() { return shared_; }

  // The command buttons and the answer box (created by start-up).
  Rect buttonRect(int index) const { return buttonRects_[index]; }
  QPushButton* commandButton(int index) const;
  QLineEdit* answerBox() const { return answerBox_; }
  const QImage& faceImage(int index) const;
  void CreateCommandButtons();

  // The modal dialogs the round opens; replaceable (tests answer them directly).
  std::function<int()> runRewardChoice;
  std::function<void()> runRewardWon;
  std::function<void(const char*)> runTip;

  // Replaces the sound and music players (tests count what the round plays).
  void SetPlayersForTesting(std::unique_ptr<SoundEffects> sounds,
                            std::unique_ptr<MusicPlayer> music);

  // Shutdown saving as the window goes away: music files, timer, player file, settings.
  void OnDestroy();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 public Q_SLOTS:
  void reject() override;  // Escape and the close request leave the game running

 private:
  // RoundView
  void ShowCommandButton(int index, bool show) override;
  void ShowAnswerBox(bool show) override;
  void ClearAnswerBox() override;
  void FocusAnswerBox() override;
  std::string AnswerBoxText() const override;
  void DrawButtonFace(int index, const char* text, FaceColour colour) override;
  void RepaintRect(Rect rect, bool erase) override;
  void RepaintAll(bool erase) override;
  void RunTipDialog(const char* tipText) override;
  void EndModalRun() override;
  // RoundHost
  int RunRewardChoice() override;
  void RunRewardWon() override;
  void StartMusic(int track) override;
  int trackCount() const override;

  void OnTimer();

  std::unique_ptr<SoundEffects> sounds_;
  std::unique_ptr<MusicPlayer> music_;
  std::unique_ptr<CompanionActions> companion_;
  SharedRoundState shared_;
  RoundFlow round_;
  std::unique_ptr<CardPicker> picker_;
  std::array<Rect, CommandButtonCount> buttonRects_{};
  std::array<BitmapButton*, CommandButtonCount> buttons_{};
  QLineEdit* answerBox_ = nullptr;
  QTimer gameTimer_;
  int pauseDepth_ = 0;
  bool destroyed_ = false;
};

}  // namespace qb
