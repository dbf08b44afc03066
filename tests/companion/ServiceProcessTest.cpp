// The wrapper with real service processes: a missing one, one that leaves at once or
// mid-game, one that never answers, and the real quillbee-companion.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "companion/AgentCompanion.h"
#include "companion/Companion.h"
#include "companion/ServiceProcess.h"
#include "tests/support/TempDir.h"

namespace {

using qb::CAgentCompanion;

// The built programs sit together, so the services are found beside this test program.
std::string BinDir() {
  if (const char* dir = std::getenv("QB_BIN_DIR")) return dir;
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct GameRun {
  std::vector<int> pauses;
  std::unique_ptr<CAgentCompanion> companion;

  explicit GameRun(const std::string& program, int readyTimeoutMs = 3000) {
    qb::CompanionHooks hooks;
    hooks.pause = [this](int ms) { pauses.push_back(ms); };
    hooks.readyTimeoutMs = readyTimeoutMs;
    companion = std::make_unique<CAgentCompanion>(hooks, std::make_unique<qb::ServiceProcess>(program));
  }

  void PlayAGame() {
    companion->Greet(3, 2);
    companion->SetScreenArea(1024, 768);
    companion->Congratulate();
    companion->ReactToMistake("tip");
    companion->Hide();
    companion->Farewell();
  }
};

// Every service the wrapper started has been collected: no child, running or zombie,
// is left to this test program (each case runs as a process of its own).
void ExpectNoChildren() {
  int status;
  EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST(ServiceProcess, NoServiceMeansNoCompanionAndNoPauses) {
  for (const std::string& program : {std::string("/nonexistent/quillbee-companion"), std::string(""),
                                    std::string("/bin/true")}) {
    SCOPED_TRACE(program);
    GameRun run(program);
    EXPECT_FALSE(run.companion->isReady());
    run.PlayAGame();
    EXPECT_TRUE(run.pauses.empty());
    run.companion.reset();
    ExpectNoChildren();
  }
}

TEST(ServiceProcess, ASilentServiceIsGivenUpAndEnded) {
  setenv("QB_FAKE_SERVICE", "mute", 1);
  GameRun run(BinDir() + "/fake-companion-service", 200);
  EXPECT_FALSE(run.companion->isReady());
  run.PlayAGame();
  EXPECT_TRUE(run.pauses.empty());
  // Given up on in the constructor: killed and collected already.
  ExpectNoChildren();
}

TEST(ServiceProcess, RequestsArriveOneALine) {
  qbtest::TempDir dir;
  const std::string log = dir.file("requests.log");
  setenv("QB_FAKE_SERVICE", ("log=" + log).c_str(), 1);
  GameRun run(BinDir() + "/fake-companion-service");
  ASSERT_TRUE(run.companion->isReady());
  run.companion->SetScreenArea(1024, 768);
  run.companion->ReactToMistake("Two lines\nof tip");
  run.companion->Farewell();  // the fake answers "visible 0"
  run.companion.reset();
  ExpectNoChildren();
  const std::string seen = ReadAll(log);
  EXPECT_NE(seen.find("load\nlanguage 0x409\nshow 0\nmove 200 280 2\n"), std::string::npos) << seen;
  EXPECT_NE(seen.find("speak Two lines of tip\n"), std::string::npos) << seen;
  EXPECT_NE(seen.find("visible?\nshow 1\nplay Wave\n"), std::string::npos) << seen;
  EXPECT_NE(seen.find("hide 0\nunload\n"), std::string::npos) << seen;
  EXPECT_EQ(run.pauses, (std::vector<int>{8000, 11500}));
}

TEST(ServiceProcess, AServiceThatDiesMidGameTurnsTheCompanionOffWithoutASignal) {
  // SIGPIPE at its default would end this test program on the first write to the gone service.
  signal(SIGPIPE, SIG_DFL);
  // Takes language and show, then hangs up but stays around: the wrapper must notice
  // the broken line, and kill and collect the process.
  setenv("QB_FAKE_SERVICE", "hang-up-after=2", 1);
  GameRun run(BinDir() + "/fake-companion-service");
  ASSERT_TRUE(run.companion->isReady());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (run.companion->isReady() && std::chrono::steady_clock::now() < deadline) {
    run.companion->Greet(1, 1);  // no pause: keeps writing until the loss is noticed
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(run.companion->isReady());
  ExpectNoChildren();
  run.PlayAGame();
  EXPECT_TRUE(run.pauses.empty());
}

TEST(ServiceProcess, AServiceThatStopsReadingNeverHoldsUpTheGame) {
  // Its line fills up; later requests are dropped instead of waited for, and the
  // companion stays on, pauses and all.
  setenv("QB_FAKE_SERVICE", "stall", 1);
  GameRun run(BinDir() + "/fake-companion-service");
  ASSERT_TRUE(run.companion->isReady());
  run.companion->SetScreenArea(1024, 768);
  for (int i = 0; i < 20000; ++i) run.companion->Greet(i, i);
  run.companion->Congratulate();
  EXPECT_TRUE(run.companion->isReady());
  EXPECT_EQ(run.pauses, (std::vector<int>{8000}));
  run.companion.reset();  // not answering its closed line either: killed and collected
  ExpectNoChildren();
}

// The game's own event loop, reduced to the calls the companion asks for later.
struct LaterCalls {
  std::vector<std::function<void()>> due;
  qb::CompanionHooks Hooks() {
    qb::CompanionHooks hooks;
    hooks.callLater = [this](int, std::function<void()> callback) { due.push_back(std::move(callback)); };
    return hooks;
  }
  // Runs what is due, again and again, until `done` or a generous while has passed.
  bool RunUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    for (auto end = std::chrono::steady_clock::now() + limit;
         !done() && std::chrono::steady_clock::now() < end;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      std::vector<std::function<void()>> now;
      now.swap(due);
      for (auto& call : now) call();
    }
    return done();
  }
};

// Started before anything else, the service loads while the game goes on; the companion
// made later takes it over and hears its "ready" from the event loop.
TEST(ServiceProcess, AServiceStartedFirstIsReadyLaterWithoutTheGameWaiting) {
  qbtest::TempDir dir;
  const std::string log = dir.file("requests.log");
  setenv("QB_FAKE_SERVICE", ("log=" + log).c_str(), 1);
  std::unique_ptr<qb::ServiceLink> started = qb::StartCompanionService(BinDir() + "/fake-companion-service");
  ASSERT_TRUE(started);
  LaterCalls loop;
  auto companion = qb::MakeCompanion(loop.Hooks(), std::move(started));
  auto* agent = static_cast<CAgentCompanion*>(companion.get());
  companion->Greet(4, 3);
  ASSERT_TRUE(loop.RunUntil([&] { return agent->isReady(); }));
  companion.reset();
  ExpectNoChildren();
  const std::string seen = ReadAll(log);
  EXPECT_EQ(seen.rfind("load\nlanguage 0x409\nshow 0\nplay Greet\n", 0), 0u) << seen;
}

// An answer read while the companion waits for another is kept for its own turn: the text
// read aloud before the farewell's visibility question is still heard as said.
TEST(ServiceProcess, AnAnswerReadWhileWaitingForAnotherIsNotLost) {
  setenv("QB_FAKE_SERVICE", "", 1);
  LaterCalls loop;
  qb::CompanionHooks hooks = loop.Hooks();
  hooks.pause = [](int) {};
  auto companion = qb::MakeCompanion(hooks, qb::StartCompanionService(BinDir() + "/fake-companion-service"));
  auto* agent = static_cast<CAgentCompanion*>(companion.get());
  ASSERT_TRUE(loop.RunUntil([&] { return agent->isReady(); }));
  int said = 0;
  companion->ReadAloud("seven times eight", [&] { ++said; });
  companion->Farewell();  // "spoken" comes back before "visible 0"
  // Well before the wrapper would give up on a "spoken" that never came.
  static_assert(CAgentCompanion::SpokenTimeoutMs >= 20000);
  EXPECT_TRUE(loop.RunUntil([&] { return said == 1; }, std::chrono::seconds(10)));
  companion.reset();
  ExpectNoChildren();
}

TEST(ServiceProcess, TheRealServiceLoadsAndEndsWithTheGame) {
  GameRun run(BinDir() + "/quillbee-companion");
  ASSERT_TRUE(run.companion->isReady());
  run.companion->Greet(10, 8);
  run.companion->Farewell();  // asks the service whether the bee is up: it is
  EXPECT_EQ(run.pauses, (std::vector<int>{11500}));
  EXPECT_TRUE(run.companion->isReady());
  run.companion.reset();
  ExpectNoChildren();
}

// The game under SDL's disk driver writes what it plays to SDL_DISKAUDIOFILE; the
// service inherits both variables, and its voice must not open (and so empty) that file.
TEST(ServiceProcess, TheRealServiceLeavesTheGamesDiskAudioFileAlone) {
  qbtest::TempDir dir;
  for (const char* drivers : {"disk", "DISK,dummy"}) {
    SCOPED_TRACE(drivers);
    const std::string file = dir.file(std::string("out-") + drivers + ".raw");
    setenv("SDL_AUDIODRIVER", drivers, 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    GameRun run(BinDir() + "/quillbee-companion");
    ASSERT_TRUE(run.companion->isReady());  // the voice is set up before the service answers
    run.companion->Greet(10, 8);
    run.companion.reset();
    ExpectNoChildren();
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

}  // namespace
