// What keeping the progress during play costs: the UI thread's part of each save request and of each answer logged in the real game window, and the time until the saver thread has them on disk.
//
// Usage: progress_save_bench [FOLDER] [CARDS]
// Plays CARDS cards (default 500) through the real game window (offscreen, no companion,
// the timed states passing in milliseconds) with the simulated child, in a scratch folder
// made inside FOLDER (default: the current folder, so the disk the game would be started
// on). The game keeps its progress as always; besides, each time a card waits for its
// answer the benchmark lets the saver finish, then times one keeping of the progress (what each
// counted answer and each change of round runs on the UI thread) and the wait until that
// record is on disk (the saver thread's write, and its wake-up), then the same for one
// answer handed over for the answer log, as each counted answer does. Prints the median,
// 90th and 99th percentiles and the maximum of each. The scratch folder is removed afterwards.
#include <stdlib.h>

#include <QApplication>
#include <QDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/AnswerLog.h"
#include "core/SettingsStore.h"
#include "tests/harden/ScriptedChild.h"
#include "ui/GameDlg.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void Report(const char* what, std::vector<double> us, double scale, const char* unit) {
  if (us.empty()) return;
  std::sort(us.begin(), us.end());
  const auto at = [&](double q) { return us[static_cast<std::size_t>(q * (us.size() - 1))] / scale; };
  std::printf("%-34s %5zu  median %8.3f  p90 %8.3f  p99 %8.3f  max %8.3f %s\n", what, us.size(),
              at(0.5), at(0.9), at(0.99), us.back() / scale, unit);
}

double Micros(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::micro>(to - from).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  const fs::path base = argc > 1 ? fs::absolute(argv[1]) : fs::current_path();
  const int cards = argc > 2 ? std::max(1, std::atoi(argv[2])) : 500;
  std::string pattern = (base / "progress-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("progress_save_bench: no scratch folder");
    return 1;
  }
  const fs::path scratch = pattern;
  setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
  QApplication app(argc, argv);
  QDir::setCurrent(QString::fromStdString(scratch.string()));
  qb::SettingsRecord settings{};
  qb::SetDefaults(settings);
  qb::SaveSettings(qb::SettingsStore::ForCurrentUser(), settings);  // not a first run

  std::vector<double> requestUs, writtenUs, appendUs, appendedUs;
  int kept = 0;
  {
    qb::GameSetup setup;
    setup.onlyFile = QStringLiteral("Player.plr");  // the scratch folder's, with no profiles
    setup.companionServicePath.clear();
    qb::CGameDlg game(std::move(setup));
    game.gameTimer().setInterval(1);
    QObject::connect(&game, &qb::CGameDlg::progressKept, &game,
                     [&](const qb::PlayerRecord&) { ++kept; }, Qt::DirectConnection);
    qbtest::ScriptedChild child(game, {70, 5});
    child.onWaiting = [&] {
      if (game.progress().playerFilePath().empty()) return;
      game.progress().saver().WaitUntilWritten();
      const auto start = Clock::now();
      game.progress().Save();
      const auto requested = Clock::now();
      game.progress().saver().WaitUntilWritten();
      const auto written = Clock::now();
      requestUs.push_back(Micros(start, requested));
      writtenUs.push_back(Micros(requested, written));

      qb::AnswerRecord answer;
      answer.time = qb::LocalTimeStamp(std::time(nullptr));
      answer.responseMs = 1500;
      const auto handing = Clock::now();
      game.progress().saver().Append(qb::AnswerLogPathFor(game.progress().playerFilePath()), answer);
      const auto handed = Clock::now();
      game.progress().saver().WaitUntilWritten();
      const auto appended = Clock::now();
      appendUs.push_back(Micros(handing, handed));
      appendedUs.push_back(Micros(handed, appended));
    };
    child.onCard = [&] {
      if (child.cards >= cards) child.QuitSoon();
    };
    game.RunGame();
    std::printf("%d cards, %d answers, %d keepings of the game's own and %zu of the benchmark's\n",
                child.cards, child.answers, kept - static_cast<int>(requestUs.size()), requestUs.size());
  }
  // The first request starts the saver thread.
  if (!requestUs.empty()) std::printf("first request (starts the saver thread): %.1f us\n", requestUs.front());
  Report("save request on the UI thread", requestUs, 1, "us");
  Report("request to written (saver thread)", writtenUs, 1000, "ms");
  Report("answer handed over on the UI thread", appendUs, 1, "us");
  Report("handed to appended (saver thread)", appendedUs, 1000, "ms");
  std::printf("disk of %s\n", base.c_str());

  std::error_code ec;
  fs::remove_all(scratch, ec);
  return 0;
}
