// How long one save of the player file and of the settings value, and one line appended to the answer log, take on the thread that calls it, on the disk of a given folder.
//
// Usage: save_bench [FOLDER] [SAVES]
// Saves a record SAVES times (default 1000) in a scratch folder made inside FOLDER
// (default: the current folder, so the disk the game would be started on), each save
// exactly as the game makes it: a new file, flushed to disk, renamed over the old one,
// the folder flushed; the answer log's line is appended and flushed as after every
// counted answer. Prints the median, 90th and 99th percentiles and the maximum, in
// milliseconds, and how many took longer than a frame at 60 Hz. The scratch folder is removed afterwards.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/AnswerLog.h"
#include "core/PlayerRecord.h"
#include "core/SettingsStore.h"

namespace {

using namespace qb;
namespace fs = std::filesystem;

constexpr double FrameMs = 1000.0 / 60;

void Report(const char* what, int saves, const std::function<bool(int)>& save) {
  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(saves));
  int failed = 0;
  for (int i = 0; i < saves; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (!save(i)) ++failed;
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  const auto overAFrame = ms.end() - std::upper_bound(ms.begin(), ms.end(), FrameMs);
  const auto at = [&](double q) { return ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
  std::printf("%-23s %5d saves  median %6.3f  p90 %6.3f  p99 %6.3f  max %7.3f ms  over a frame: %d%s\n",
              what, saves, at(0.5), at(0.9), at(0.99), ms.back(), static_cast<int>(overAFrame),
              failed ? "  (some failed)" : "");
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path base = argc > 1 ? fs::path(argv[1]) : fs::current_path();
  const int saves = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
  std::string pattern = (base / "save-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("save_bench: no scratch folder");
    return 1;
  }
  const fs::path scratch = pattern;

  PlayerRecord player{};
  ResetPlayerRecord(player);
  std::strcpy(player.playerName, "player");
  const std::string playerPath = (scratch / "Player.plr").string();
  Report("player file (4148 B)", saves, [&](int i) {
    player.timesAsked[i % FactSlots] += 1;  // every save writes something new
    return WritePlayerFile(playerPath, player, PlayerRecordSize, true) == 0;
  });

  SettingsRecord settings{};
  SetDefaults(settings);
  const SettingsStore store((scratch / "key").string());
  Report("settings value (1628 B)", saves, [&](int i) {
    settings.playMusic = i % 2;
    return SaveSettings(store, settings);
  });
  AnswerRecord answer;
  answer.time = LocalTimeStamp(std::time(nullptr));
  const std::string logPath = AnswerLogPathFor(playerPath);
  Report("answer log line", saves, [&](int i) {
    answer.a = i % 13;
    answer.responseMs = 1000 + i;
    return AppendAnswer(logPath, answer);
  });
  std::printf("a frame at 60 Hz: %.3f ms; disk of %s\n", FrameMs, base.c_str());

  std::error_code ec;
  fs::remove_all(scratch, ec);
  return 0;
}
