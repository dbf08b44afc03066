// A simulated child who plays the real game window through its buttons, answering right and wrong at random.
#pragma once
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace qb {
class CGameDlg;
}

namespace qbtest {

// Every turn of the event loop (also inside the game's modal dialogs) it looks at what
// the game shows and answers it as a child would: Enter on the start screen (when it asks
// who is playing: the arrow keys down to its own name, then Enter), OK on a message, a random
// offered reward, Done on the reward page, OK on a tip, and on a card the right or a
// wrong answer, now and then a peek. Its choices come from the game's one generator,
// so a seeded run replays exactly.
class ScriptedChild : public QObject {
 public:
  struct Habits {
    int rightPercent = 70;  // of answers
    int peekPercent = 5;    // of turns on a card
    int player = 0;         // which name, from the top, is the child's when the start screen asks
  };

  ScriptedChild(qb::CGameDlg& game, Habits habits);

  // Called when a card has been answered right and the next one is up, and when the
  // game waits for an answer (after any card, right or wrong); the game is settled then.
  std::function<void()> onCard;
  std::function<void()> onWaiting;
  // Called when the reward choice is up, before the child picks (it can stop the child).
  std::function<void()> onRewardChoice;
  // Called with the text of a message before the child presses its first button.
  std::function<void(const QString&)> onMessage;

  // Stops answering (the game then waits, as for a child who walked away).
  void Stop() { timer_.stop(); }
  // Answers again after a Stop.
  void Resume() { timer_.start(0); }
  // Presses Quit at the next chance.
  void QuitSoon() { quitSoon_ = true; }

  int cards = 0;     // answered right, so the next card came
  int answers = 0;   // answer clicks and typed answers
  int peeks = 0;
  int rewardChoices = 0, rewardsWon = 0, tips = 0;

 private:
  void Step();
  void Act();
  void PlayCard();

  qb::CGameDlg& game_;
  Habits habits_;
  QTimer timer_;
  bool answeredRight_ = false;
  bool quitSoon_ = false;
  bool pending_ = false;
};

}  // namespace qbtest
