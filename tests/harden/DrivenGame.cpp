// quillbee-driven: the real game, through the same application object, played by the scripted child, for the tests that end it from outside.
//
// Usage: quillbee-driven CARDS MODE
// After CARDS cards answered right it writes the record it holds to expected.plr in the
// working directory, prints "ready" and stops answering. Then, by MODE:
//   wait     waits to be ended from outside (a signal);
//   exit     calls exit(3), as a platform plugin does when the display connection breaks;
//   session  ends the desktop session through the session guard in force;
//   choice   instead of counting cards, stops at the reward choice after the first
//            round, with that dialog open, and waits to be ended from outside.
// It lives in a folder without the companion service, so the game runs without one.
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

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillbee"));
  const int cards = std::atoi(argv[1]);
  const std::string mode = argv[2];

  std::unique_ptr<qbtest::ScriptedChild> child;
  QTimer finder;
  QObject::connect(&finder, &QTimer::timeout, [&] {
    qb::CGameDlg* game = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* g = qobject_cast<qb::CGameDlg*>(w)) game = g;
    }
    if (!game) return;
    finder.stop();
    game->gameTimer().setInterval(1);  // the timed states pass in milliseconds
    child = std::make_unique<qbtest::ScriptedChild>(*game, qbtest::ScriptedChild::Habits{});
    auto ready = [&, game] {
      child->Stop();
      qb::WritePlayerFile("expected.plr", game->records().player, qb::PlayerRecordSize, true);
      std::printf("ready %d cards %d answers %d won\n", child->cards, child->answers,
                  child->rewardsWon);
      std::fflush(stdout);
    };
    if (mode == "choice") {
      child->onRewardChoice = [&, ready, game] {
        if (game->records().player.roundIndex > 0) ready();
      };
      return;
    }
    child->onCard = [&, ready] {
      if (child->cards < cards) return;
      ready();
      if (mode == "exit") std::exit(3);
      if (mode == "session") {
        if (qb::SessionGuard* guard = qb::SessionGuard::Active()) guard->EndSession();
        std::_Exit(4);  // no guard: the session's end would not have saved
      }
    };
  });
  finder.start(0);

  qb::CGameApp game;
  return game.InitInstance(app);
}
