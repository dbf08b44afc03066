// The full-screen game window: owns the game's records for the run, brings everything up in order, keeps the progress during play and saves at the end.
#pragma once
#include <QBrush>
#include <QImage>
#include <QList>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "companion/Companion.h"
#include "core/CardPicker.h"
#include "core/CardTable.h"
#include "core/PlayerFileSaver.h"
#include "core/Clock.h"
#include "core/Grid.h"
#include "core/PlayerRecord.h"
#include "core/Ports.h"
#include "core/RoundFlow.h"
#include "core/SettingsRecord.h"
#include "profiles/PlayingProfile.h"
#include "profiles/ProfileStore.h"
#include "ui/FullScreenPage.h"
#include "ui/LinedText.h"

class QLineEdit;
class QPushButton;

namespace qb {

class BitmapButton;

// The game's records for the run: what is saved at the end, and the card table and tips.
struct GameRecords {
  SettingsRecord settings{};
  PlayerRecord player{};
  CardTable cards;
  TipTable tips;
};

class CGameDlg : public FullScreenPage,
                 private RoundView,
                 private RoundHost,
                 private ProgressKeeper,
                 private AnswerRecorder {
  Q_OBJECT

 public:
  // Cheap: covers the screen, makes the shared pens and brush and the silent-until-started
  // sound and music players. Nothing else starts until RunGame, so tests can build one,
  // give it records and use it as the parent of a dialog.
  explicit CGameDlg(QWidget* parent = nullptr);
  ~CGameDlg() override;

  // The data of the run, besides the records: where the player file lies (set once the
  // player is taken: the working directory, the file's name, its path), and the character
  // service program beside the game's executable (tests clear it).
  std::string startDirectory;
  std::string playerFileName;
  std::string playerFilePath;
  std::string companionServicePath;

  const GameRecords& records() const { return records_; }
  // Replaces the records before the run, as start-up's reading does: tests start from
  // any record. The practice plan starts afresh on the new record.
  void SetRecords(const GameRecords& records);

  // Who plays (GameDlgPlayers.cpp). Without this the run plays the family's profiles: one
  // plays at once, several are chosen on the start screen. With it the run plays `file`
  // alone (--player-file), in the file's folder, with no profiles. Set before RunGame.
  void PlayOnlyFile(const QString& file) { onlyFile_ = file; }
  // The player of the run once taken; its profile's id is empty for one file.
  const PlayingProfile& player() const { return player_; }
  // The start ended before the game: another game plays the profile. Nothing was written.
  bool refusedStart() const { return refusedStart_; }
  // The program settings renamed the profile this game plays: the record it saves takes the
  // new name, or the save at the end would bring the old one back.
  void TakeNewName(const QString& name);

  // The shared drawing objects.
  const LinedTextPens& linedTextPens() const { return pens_; }
  const QBrush& brushLightGrey() const { return brushLightGrey_; }

  SoundEffects& sounds();
  MusicPlayer& music();
  Companion* companion() { return companion_.get(); }

  // Start-up in order (OnInitDialog), then the modal run until Quit; then the shutdown saving.
  int RunGame();

  // The start screen and the program settings (their own source file).
  void RunStartScreen(bool firstRun);
  void RunSettingsDialog();

  // Holds the game for `ms` milliseconds without freezing the window: no tick is
  // counted, no key or mouse input reaches the game's windows and no answer time
  // passes meanwhile.
  void PauseGame(int ms);
  QTimer& gameTimer() { return gameTimer_; }

  // The round flow; the painting reads its state.
  RoundFlow& roundFlow() { return round_; }

  // The command buttons and the answer box (created by start-up).
  Rect buttonRect(int index) const { return buttonRects_[index]; }
  QPushButton* commandButton(int index) const;
  QLineEdit* answerBox() const { return answerBox_; }
  const QImage& faceImage(int index) const;
  // The buttons and the answer box with their faces, icon and font, all at once.
  void CreateCommandButtons();
  // The board's pictures: the icon, the faces and the answer box's font (done once).
  void FinishBoard();

  // The modal dialogs the round opens; replaceable (tests answer them directly).
  std::function<int()> runRewardChoice;
  std::function<void()> runRewardWon;
  std::function<void(const char*)> runTip;

  // Replaces the sound and music players (tests count what the round plays).
  void SetPlayersForTesting(std::unique_ptr<SoundEffects> sounds,
                            std::unique_ptr<MusicPlayer> music);
  // Gives the round a companion before the run (tests write down what it is asked).
  void SetCompanionForTesting(std::unique_ptr<Companion> companion);

  // Shutdown saving as the window goes away: music files, timer, player file, settings.
  // The player file's saves of the play are waited for first, so this one is the last.
  void OnDestroy();

  // Keeps the progress: hands the record, as a restart must read it (SettleRoundStart), to
  // the saver thread and returns at once. The round calls it after each counted answer
  // and each change of round; nothing is saved before start-up names the player file or
  // after the shutdown saving.
  void SaveProgress();
  // The saver thread of the player file (tests and the benchmark wait for it).
  PlayerFileSaver& progressSaver() { return saver_; }
  // Told each record SaveProgress hands over, just before the saver gets it (tests).
  std::function<void(const PlayerRecord&)> onProgressSave;

 protected:
  void OnInitDialog() override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // RoundView
  void ShowCommandButton(int index, bool show) override;
  void ShowAnswerBox(bool show) override;
  void ClearAnswerBox() override;
  void FocusAnswerBox() override;
  std::string AnswerBoxText() const override;
  void DrawButtonFace(int index, const char* text, FaceRole role) override;
  void RepaintRect(Rect rect) override;
  void RepaintAll() override;
  void RunTipDialog(const char* tipText) override;
  void EndModalRun() override;
  // RoundHost
  int RunRewardChoice() override;
  void RunRewardWon() override;
  void StartMusic(int track) override;
  int trackCount() const override;
  // ProgressKeeper
  void AnswerCounted() override { SaveProgress(); }
  void RoundChanged() override { SaveProgress(); }
  // AnswerRecorder: hands the answer to the saver thread for the log beside the player file.
  void RecordAnswer(const AnswerRecord& answer) override;

  // The player record as it is saved: a round start cut short is not yet credited.
  PlayerRecord RecordToSave() const;
  // Hands the round flow the window, the players and the companion as they are now.
  void WireRound();
  // Start-up's choice of player (GameDlgPlayers.cpp): the profiles, or the one file, taken at
  // once unless the start screen is to ask; then the record read from the player's folder.
  void PreparePlayers();
  bool TakePlayer(const Profile* profile);
  // Says what notices_ holds, once each, and empties it.
  void ShowNotices();
  // A save or an append failed on the saver thread: the parent is told once (on the UI thread).
  void TellSaveFailure(const std::string& path, bool append);
  // The family's folder is no folder: the run plays in a private folder of its own.
  bool PlayInPrivateFolder();
  bool ChoosePlayer(int index);
  void GreetPlayer();
  void ShowRefusal();
  // Tells the companion what the board shows in the round's state now.
  void ShowBoardToCompanion();
  // The keyboard focus leaves a widget about to be hidden for the window itself, so Qt
  // does not pass it on to the next button as if Tab had been pressed.
  void KeepFocusFrom(QWidget* hiding);
  // A new question on the card: its name for a screen reader, which hears it change.
  void NameQuestion();
  void OnTimer();
  bool TicksCanBatch() const;
  void PaceTicks();
  // The buttons and the answer box alone, placed; FinishBoard draws them.
  void MakeCommandButtons();

  GameRecords records_;
  LinedTextPens pens_;
  QBrush brushLightGrey_;
  std::unique_ptr<SoundEffects> sounds_;
  std::unique_ptr<MusicPlayer> music_;
  std::unique_ptr<Companion> companion_;
  RoundFlow round_;
  std::unique_ptr<PracticePlan> plan_;  // what a round is and which card comes next
  PlayerFileSaver saver_;
  std::array<Rect, CommandButtonCount> buttonRects_{};
  std::array<BitmapButton*, CommandButtonCount> buttons_{};
  QLineEdit* answerBox_ = nullptr;
  SystemClock clock_;
  QTimer gameTimer_;
  QString onlyFile_;
  QList<Profile> choices_;   // the profiles the start screen offers, when it asks
  PlayingProfile player_;
  QString refusedName_;
  bool refusedStart_ = false;
  // What the parent is told once the start screen has closed: a file set aside, a name that
  // cannot be used (GameDlgPlayers.cpp).
  QStringList notices_;
  // The player file's name cannot be used: the run's progress is kept in memory only, and
  // neither the record nor the log is written.
  bool progressInMemory_ = false;
  // The folder made for a run whose family folder cannot be used, removed at the end.
  std::string privateFolder_;
  bool saveFailureTold_ = false;
  bool logFailureTold_ = false;
  // The answer just logged, handed to the saver with the record that counts it.
  std::optional<AnswerRecord> pendingAnswer_;
  int pauseDepth_ = 0;
  bool destroyed_ = false;
  bool boardFinished_ = false;
  bool batchingTicks_ = false;   // five ticks a firing, at a fifth of the rate
  int singleTickMs_ = 0;         // the interval of single ticks, while batching
};

}  // namespace qb
