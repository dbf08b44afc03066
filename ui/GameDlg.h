// The full-screen game window: holds the run's records and its parts, brings them up in order, paints the board and routes input.
#pragma once
#include <QBrush>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "companion/Companion.h"
#include "core/CardPicker.h"
#include "core/CardTable.h"
#include "core/ProgressSaving.h"
#include "core/Clock.h"
#include "core/Grid.h"
#include "core/PlayerRecord.h"
#include "core/Ports.h"
#include "core/RoundFlow.h"
#include "core/SpacedPlan.h"
#include "core/SettingsRecord.h"
#include "media/AudioLoader.h"
#include "profiles/PlayerChoice.h"
#include "profiles/PlayingProfile.h"
#include "ui/BoardView.h"
#include "ui/FullScreenPage.h"
#include "ui/LinedText.h"
#include "ui/RoundDialogs.h"
#include "ui/StartIntro.h"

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

// What a game window is given when it is made; the defaults are the game's own run.
struct GameSetup {
  // The character service program: beside the game's executable, else the installed one. Empty: no
  // companion (tests).
  std::string companionServicePath = DefaultCompanionServicePath();
  // Plays this player file alone (--player-file), in the file's folder, with no profiles.
  // Empty: the family's profiles, one playing at once, several chosen on the start screen.
  QString onlyFile;
  // The modal dialogs the round opens. Empty: the game's own; tests answer them directly.
  std::function<int()> runRewardChoice;
  std::function<void()> runRewardWon;
  std::function<void(const char*)> runTip;
  // The sound layer of the run, with its one audio device, which the game's own players
  // sound through; it must outlive the window. None: the window loads one of its own.
  AudioLoader* audio = nullptr;
  // The sound and music players. Empty: the game's own, silent until started; tests
  // count what the round plays.
  std::unique_ptr<SoundEffects> sounds;
  std::unique_ptr<MusicPlayer> music;
  // A companion for the round before any run (tests write down what it is asked); a run
  // makes its own at start-up unless `keepCompanion` says to keep this one through it.
  std::unique_ptr<Companion> companion;
  bool keepCompanion = false;
  // Every pause the companion asks for lasts this long instead (none when negative): a test
  // plays many reactions in little time and finds the bee still acting when a pause is over.
  int companionPauseMs = -1;
  // Makes the practice plan on the run's cards, afresh for each record. Empty: the
  // flash-card plan (CardPicker).
  std::function<std::unique_ptr<PracticePlan>(const CardTable& cards)> makePlan;
  // What the run's generator seeds from: the time of day; a test pins it to replay a run.
  Random::Clock randomClock = &Random::TimeOfDay;

  static std::string DefaultCompanionServicePath();
};

class CGameDlg : public FullScreenPage {
  Q_OBJECT

 public:
  // Cheap: covers the screen, makes the shared pens and brush and the silent-until-started
  // sound and music players. Nothing else starts until RunGame, so tests can build one,
  // give it records and use it as the parent of a dialog.
  explicit CGameDlg(GameSetup setup = {}, QWidget* parent = nullptr);
  ~CGameDlg() override;

  const GameRecords& records() const { return records_; }
  // Replaces the records before the run, as start-up's reading does: tests start from
  // any record. The practice plan starts afresh on the new record.
  void SetRecords(const GameRecords& records);

  // The player of the run once taken; its profile's id is empty for one file.
  const PlayingProfile& player() const { return choice_.player(); }
  // The start ended before the game: another game plays the profile. Nothing was written.
  bool refusedStart() const { return choice_.refused(); }
  // The start screen was left by its Quit (Ctrl+Q, Alt+F4): the run ends unplayed.
  bool quitAtStart() const { return quitAtStart_; }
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

  // The start screen and the program settings (their own source file). A start screen
  // opened again after the intro has played shows its last picture and its buttons at once.
  void RunStartScreen(bool firstRun, bool introPlayed = false);
  // The start screen's intro, which plays once a run.
  IntroState& intro() { return intro_; }
  // The run's one random generator: the round, the players, the companion and the intro
  // draw from it.
  Random& random() { return random_; }
  // The program settings, behind the parent's PIN; what they hold is saved as they close. On
  // a first run the Players section asks for the first child's name.
  void RunSettingsDialog(bool firstRun = false);
  // The greeting of a child chosen on "Who is playing?", given once the board is up: the
  // start screen closes at the name, and a reward choice may cover the screen next.
  void GreetWhenDue();

  // Holds the game for `ms` milliseconds without freezing the window: no tick is
  // counted, no key or mouse input reaches the game's windows and no answer time
  // passes meanwhile.
  void PauseGame(int ms);
  QTimer& gameTimer() { return gameTimer_; }

  // The round flow; the painting reads its state.
  RoundFlow& roundFlow() { return round_; }
  // The practice plan the child follows (Rounds unless their settings say otherwise, from
  // when the player is taken), and the reward puzzle it shows.
  const PracticePlan& plan() const { return *plan_; }
  PuzzleView puzzle() const { return plan_->Puzzle(records_.player); }

  // The command buttons and the answer box (created by start-up).
  Rect buttonRect(int index) const { return board_.buttonRect(index); }
  QPushButton* commandButton(int index) const { return board_.commandButton(index); }
  QLineEdit* answerBox() const { return board_.answerBox(); }
  const QImage& faceImage(int index) const { return board_.faceImage(index); }
  // The buttons and the answer box with their faces, icon and font, all at once.
  void CreateCommandButtons() { board_.CreateCommandButtons(); }
  // The board's pictures: the icon, the faces and the answer box's font (done once).
  void FinishBoard() { board_.FinishBoard(); }

  // Shutdown saving as the window goes away: music files, timer, player file, settings.
  // The player file's saves of the play are waited for first, so this one is the last.
  void OnDestroy();

  // The keeping of the progress: after each counted answer and each change of round the
  // record, as a restart must read it, goes to the saver thread; nothing is saved before
  // start-up names the player file or after the shutdown saving.
  ProgressSaving& progress() { return progress_; }

 Q_SIGNALS:
  // Each record the keeping hands over, just before the saver gets it.
  void progressKept(const qb::PlayerRecord& record);

 protected:
  void OnInitDialog() override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Ctrl+Q and Alt+F4 press Save and Exit; in the seconds a fact or a right answer is on
  // show, as soon as the next card waits for its answer.
  bool OnQuitRequest() override;

 private:
  AudioLoader& audio() { return setup_.audio ? *setup_.audio : *ownAudio_; }
  std::unique_ptr<PracticePlan> MakePlan() const;
  // Hands the round flow the window, the players and the companion as they are now.
  void WireRound();
  // A player is taken (GameDlgPlayers.cpp): the record is read from the player's folder,
  // and the child's practice plan from the settings beside their player file.
  void ReadTakenPlayer(const std::string& directory, const std::string& fileName);
  void ChoosePlan();
  // The start screen's choice; the chosen child is greeted once the board is up.
  bool ChoosePlayer(int index);
  // The first start's program settings added children: "Who is playing?" before the first
  // round; the record of the child taken before them is saved with any new name first.
  void AskWhoIsPlayingAfterFirstRun();
  void GreetPlayer();
  void ShowRefusal();
  // Says what notices_ holds, once each, and empties it.
  void ShowNotices();
  // A save or an append failed on the saver thread: the parent is told once (UI thread).
  void TellSaveFailure(const std::string& path, bool append);
  // Another computer's game holds the profile: the parent may take it over.
  bool ConfirmTakeOver(const QString& name, const QString& host);
  void OnTimer();
  bool TicksCanBatch() const;
  void PaceTicks();

  GameSetup setup_;
  // The working directory once the player is taken: the music's track files go there.
  std::string startDirectory_;
  std::unique_ptr<AudioLoader> ownAudio_;  // when the setup gives none
  Random random_;
  GameRecords records_;
  LinedTextPens pens_;
  QBrush brushLightGrey_;
  std::unique_ptr<SoundEffects> sounds_;
  std::unique_ptr<MusicPlayer> music_;
  std::unique_ptr<Companion> companion_;
  RoundFlow round_;
  BoardView board_;  // the buttons and the answer box: the round's view
  RoundDialogs dialogs_;
  std::unique_ptr<PracticePlan> plan_;  // what a round is and which card comes next
  std::unique_ptr<SpacedPuzzleStore> puzzleStore_;  // spaced practice's, beside the player file
  ProgressSaving progress_;
  SystemClock clock_;
  QTimer gameTimer_;
  PlayerChoice choice_;
  IntroState intro_;
  bool exitWanted_ = false;   // Save and Exit asked for by the keys, not yet done
  bool quitAtStart_ = false;  // the start screen was left by its Quit: nothing is played
  // What the parent is told once the start screen has closed: a file set aside, a name that
  // cannot be used.
  QStringList notices_;
  bool saveFailureTold_ = false;
  bool logFailureTold_ = false;
  int pauseDepth_ = 0;
  bool destroyed_ = false;
  bool greetingDue_ = false;
  bool batchingTicks_ = false;   // five ticks a firing, at a fifth of the rate
  int singleTickMs_ = 0;         // the interval of single ticks, while batching
};

}  // namespace qb
