// quillbee-driven: the real game, through the same application object, played by the scripted child, for the tests that end it from outside and the family's tests.
//
// Usage: quillbee-driven CARDS MODE [PLAYER]
// After CARDS cards answered right it writes the record it holds to expected.plr in the
// working directory, prints "ready" and stops answering. Then, by MODE:
//   wait     waits to be ended from outside (a signal);
//   exit     calls exit(3), as a platform plugin does when the display connection breaks;
//   session  ends the desktop session through the session guard in force;
//   stuck    blocks the UI thread for good, as a call that never returns would, and waits
//            to be ended from outside;
//   choice   instead of counting cards, stops at the reward choice after the first
//            round, with that dialog open, and waits to be ended from outside;
//   play     plays on until it is killed, printing "start HEX" with the record read at
//            start, "kept HEX" with each record the game hands to its saver (just before),
//            and "choice" whenever the reward choice is up, which the child then thinks
//            over for 100 ms. Each keeping first waits for the one before it to be
//            written, as the real game's timed states (two seconds between two answers)
//            give the saver time; here they last 20 ms. CARDS is not used.
// These five play Player.plr in the working directory alone, as --player-file does.
//   profile  plays the family's profiles, choosing the PLAYER-th name (from 0) when the
//            start screen asks who is playing, and presses Quit after "ready"; with CARDS
//            0 "ready" comes at the first card after the first round is complete.
// Every message the game shows is printed as "message: TEXT" and answered with OK.
// It lives in a folder without the companion service, so the game runs without one.
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/PlayerRecord.h"
#include "tests/harden/ScriptedChild.h"
#include "ui/GameApp.h"
#include "ui/GameDlg.h"
#include "ui/SessionGuard.h"

namespace {

std::string Hex(const qb::PlayerRecord& record) {
  static const char digits[] = "0123456789abcdef";
  const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
  std::string text;
  for (std::size_t i = 0; i < sizeof record; ++i) {
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) return 2;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillbee"));
  const int cards = std::atoi(argv[1]);
  const std::string mode = argv[2];
  qbtest::ScriptedChild::Habits habits;
  if (argc == 4) habits.player = std::atoi(argv[3]);
  // A family's child never peeks: a card peeked at first is not counted, and the tests of
  // whose file changed need every card played to leave its answer in the record and the log.
  if (mode == "profile") habits.peekPercent = 0;
  // A child killed at random moments still finishes rounds: mostly right, so the first
  // round's last fact is learnt within the few answers each run gets, and a wrong answer
  // (which puts a fact back) still comes now and then.
  if (mode == "play") habits.rightPercent = 90;

  std::unique_ptr<qbtest::ScriptedChild> child;
  QTimer finder;
  QObject::connect(&finder, &QTimer::timeout, [&] {
    qb::CGameDlg* game = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* g = qobject_cast<qb::CGameDlg*>(w)) game = g;
    }
    // The record is read right after the path is set; a family's child must be there to
    // choose a name before any record is read, and to answer a refusal.
    if (!game || (mode != "profile" && game->progress().playerFilePath().empty())) return;
    finder.stop();
    game->gameTimer().setInterval(1);  // the timed states pass in milliseconds
    child = std::make_unique<qbtest::ScriptedChild>(*game, habits);
    child->onMessage = [](const QString& text) {
      std::printf("message: %s\n", text.toUtf8().constData());
      std::fflush(stdout);
    };
    auto ready = [&, game] {
      child->Stop();
      qb::WritePlayerFile("expected.plr", game->records().player, qb::PlayerRecordSize, true);
      std::printf("ready %d cards %d answers %d won\n", child->cards, child->answers,
                  child->rewardsWon);
      std::fflush(stdout);
    };
    if (mode == "play") {
      Say("start " + Hex(game->records().player));
      QObject::connect(
          game, &qb::CGameDlg::progressKept, game,
          [game](const qb::PlayerRecord& record) {
            game->progress().saver().WaitUntilWritten();
            Say("kept " + Hex(record));
          },
          Qt::DirectConnection);
      auto thinking = std::make_shared<bool>(false);
      child->onRewardChoice = [&, thinking] {
        *thinking = !*thinking;
        if (!*thinking) return;  // thought over: the child picks now
        Say("choice");
        child->Stop();
        QTimer::singleShot(100, [&] { child->Resume(); });
      };
      return;
    }
    if (mode == "choice") {
      child->onRewardChoice = [&, ready, game] {
        if (game->records().player.roundIndex > 0) ready();
      };
      return;
    }
    child->onCard = [&, ready, game] {
      // A profile's game with CARDS 0 plays its first round through to the next round's card.
      const bool played = mode == "profile" && cards == 0 ? game->records().player.roundIndex > 0
                                                          : child->cards >= cards;
      if (!played) return;
      ready();
      if (mode == "profile") {
        child->QuitSoon();
        child->Resume();
      }
      if (mode == "exit") std::exit(3);
      if (mode == "stuck") {
        for (;;) ::pause();  // a signal's handler runs, and the loop never sees its pipe
      }
      if (mode == "session") {
        if (qb::SessionGuard* guard = qb::SessionGuard::Active()) guard->EndSession();
        std::_Exit(4);  // no guard: the session's end would not have saved
      }
    };
  });
  finder.start(0);

  qb::CGameApp game;
  if (mode != "profile") game.playerFile = QStringLiteral("Player.plr");
  return game.InitInstance(app);
}
