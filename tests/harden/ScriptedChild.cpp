// The simulated child: reads what the game window and its dialogs show and clicks as a child would.
#include "tests/harden/ScriptedChild.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "core/Random.h"
#include "platform/BitmapButton.h"
#include "ui/GameDlg.h"
#include "ui/MessageDialog.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/RewardWonDlg.h"
#include "ui/SettingsDlg.h"
#include "ui/StartScreenDlg.h"
#include "ui/TipDlg.h"

namespace qbtest {

using namespace qb;

ScriptedChild::ScriptedChild(CGameDlg& game, Habits habits) : game_(game), habits_(habits) {
  connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
  timer_.start(0);
}

// Each action runs from a posted event, not from the timer: an answer can open a modal
// dialog (a tip, the round's dialogs) whose loop only returns once the child has
// answered it, and a timer does not fire again while its own slot is still running.
void ScriptedChild::Step() {
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        pending_ = false;
        Act();
      },
      Qt::QueuedConnection);
}

void ScriptedChild::Act() {
  QWidget* top = QApplication::activeModalWidget();
  if (!top) return;
  if (auto* start = qobject_cast<CStartScreenDlg*>(top)) {
    // Asked who is playing, the first Enter brings the names; then down to the child's own.
    const bool namesShown =
        start->asksWhoIsPlaying() && start->playerButtons().first()->isVisible();
    for (int i = 0; namesShown && i < habits_.player; ++i) QTest::keyClick(start, Qt::Key_Down);
    QTest::keyClick(start, Qt::Key_Return);
  } else if (auto* message = qobject_cast<MessageDialog*>(top)) {
    if (onMessage) onMessage(message->textLabel()->text());
    QTest::mouseClick(message->button(0), Qt::LeftButton);
  } else if (auto* won = qobject_cast<CRewardWonDlg*>(top)) {
    ++rewardsWon;
    QTest::mouseClick(won->doneButton(), Qt::LeftButton);
  } else if (auto* choice = qobject_cast<CRewardChoiceDlg*>(top)) {
    ++rewardChoices;
    if (onRewardChoice) onRewardChoice();
    if (!timer_.isActive()) return;
    const int k = game_.random().Below(choice->offeredCount());
    QTest::mouseClick(choice->choiceButton(k), Qt::LeftButton);
  } else if (auto* tip = qobject_cast<CTipDlg*>(top)) {
    ++tips;
    QTest::mouseClick(tip->okButton(), Qt::LeftButton);
  } else if (auto* settings = qobject_cast<CSettingsDlg*>(top)) {
    QTest::mouseClick(settings->doneButton(), Qt::LeftButton);
  } else if (top == &game_) {
    PlayCard();
  }
}

void ScriptedChild::PlayCard() {
  const RoundState& round = game_.roundFlow().state();
  const GameState state = round.gameState;
  if (!AwaitsAnswer(state)) return;
  if (answeredRight_) {
    answeredRight_ = false;
    ++cards;
    if (onCard) onCard();
  }
  if (onWaiting) onWaiting();
  if (!timer_.isActive()) return;  // a callback stopped the child
  if (quitSoon_) {
    quitSoon_ = false;
    QTest::mouseClick(game_.commandButton(ButtonQuit), Qt::LeftButton);
    return;
  }

  if (game_.random().Below(100) < habits_.peekPercent) {
    ++peeks;
    QTest::mouseClick(game_.commandButton(ButtonQuestion), Qt::LeftButton);
    return;
  }
  const bool right = game_.random().Below(100) < habits_.rightPercent;
  ++answers;
  answeredRight_ = right;
  if (state == StateTyping) {
    const int answer = std::stoi(game_.records().cards.cards[round.currentCard].answer);
    const int typed = right ? answer : answer + 1 + game_.random().Below(20);
    QLineEdit* box = game_.answerBox();
    box->clear();
    QTest::keyClicks(box, QString::number(typed));
    QTest::mouseClick(game_.commandButton(ButtonOk), Qt::LeftButton);
  } else {
    const int slot = right ? round.correctSlot : (round.correctSlot + 1 + game_.random().Below(3)) % 4;
    QTest::mouseClick(game_.commandButton(slot), Qt::LeftButton);
  }
}

}  // namespace qbtest
