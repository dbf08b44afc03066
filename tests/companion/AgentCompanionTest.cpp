// The companion wrapper's scenes, rolls, pauses and failures, seen as the requests it makes.
#include "companion/AgentCompanion.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Random.h"
#include "tests/companion/RecordingLink.h"

namespace {

using qb::CAgentCompanion;
using Lines = std::vector<std::string>;

uint32_t pinnedTime = 0;
uint32_t PinnedClock() { return pinnedTime; }

// A clock reading whose first roll of 1..100 after the companion seeds from it is `roll`.
uint32_t ClockForRoll(int roll) {
  for (uint32_t t = 1;; ++t) {
    qb::Random random;
    random.Seed(t);
    if (random.Next() % 100 + 1 == roll) return t;
  }
}

class CompanionTest : public ::testing::Test {
 protected:
  std::unique_ptr<CAgentCompanion> Make(uint32_t clock = 1,
                                        std::unique_ptr<qbtest::RecordingLink> link = nullptr) {
    pinnedTime = clock;
    randoms.push_back(std::make_unique<qb::Random>(&PinnedClock));
    if (!link) link = std::make_unique<qbtest::RecordingLink>(script);
    qb::CompanionHooks hooks;
    hooks.readyTimeoutMs = readyTimeoutMs;
    hooks.pause = [this](int ms) { pauses.push_back(ms); };
    hooks.language = language;
    hooks.random = randoms.back().get();
    if (withCallLater)
      hooks.callLater = [this](int ms, std::function<void()> callback) {
        later.push_back({ms, std::move(callback)});
      };
    auto companion = std::make_unique<CAgentCompanion>(hooks, std::move(link));
    startRequests = script.requests.size();
    return companion;
  }

  // The requests made since the companion was created.
  Lines Made() const { return Lines(script.requests.begin() + startRequests, script.requests.end()); }

  // Runs the calls asked for later, as the game's event loop would when their time comes.
  void RunLater() {
    std::vector<std::pair<int, std::function<void()>>> due;
    due.swap(later);
    for (auto& [ms, callback] : due) callback();
  }

  qbtest::LinkScript script;
  std::string language;  // the texts' language, as the game hands it over
  std::vector<int> pauses;
  std::vector<std::unique_ptr<qb::Random>> randoms;  // each companion's, on the pinned clock
  size_t startRequests = 0;
  bool withCallLater = true;
  int readyTimeoutMs = 3000;
  std::vector<std::pair<int, std::function<void()>>> later;
};

TEST_F(CompanionTest, CreationLoadsSetsEnglishAndShowsAnimated) {
  auto companion = Make();
  EXPECT_TRUE(companion->isReady());
  EXPECT_EQ(script.requests, (Lines{"load", "language 0x409", "show 0"}));
  companion.reset();
  EXPECT_EQ(script.requests.back(), "unload");
  EXPECT_TRUE(script.stopped);
}

TEST_F(CompanionTest, GreetPlaysSpeaksTheTotalsAndReturnsWithoutPause) {
  auto companion = Make();
  companion->Greet(120, 97);
  EXPECT_EQ(Made(), (Lines{"play Greet",
                           "speak Quillbee when you learn math! You have been asked: 120 questions and "
                           "got: 97 correct!",
                           "play GreetReturn"}));
  EXPECT_TRUE(pauses.empty());
}

TEST_F(CompanionTest, EachRollChoosesTheSceneOfItsReaction) {
  // On a 1024 x 768 screen each percent is the truncated hundredth: 10 across, 7 down.
  // Praise moves to a stand the roll chooses; a mistake plays between two fixed stands.
  const std::string praise = std::string("speak ") + qb::PraisePhraseList0;
  const std::string tip = "speak Six times seven: think of 6 x 6 = 36, then add six.";
  struct Case {
    bool praised;
    int roll;
    Lines made;
  };
  const Case cases[] = {
      {true, 15, {"move 600 35 2", "play Congratulate", praise, "play CongratulateReturn"}},
      {true, 14, {"move 800 315 2", "play Pleased", praise, "play PleasedReturn"}},
      {true, 49, {"move 50 210 2", "play Read", praise, "play ReadReturn"}},
      {true, 11, {"move 600 210 2", "play Read", praise, "play ReadReturn"}},
      {true, 30, {"move 600 35 2", "play Congratulate", praise, "play CongratulateReturn"}},
      {false, 9, {"move 200 280 2", "play Uncertain", tip, "play UncertainReturn", "move 50 70 2"}},
      {false, 8, {"move 200 280 2", "play Confused", tip, "play ConfusedReturn", "move 50 70 2"}},
      {false, 7, {"move 200 280 2", "play Write", tip, "play WriteReturn", "move 50 70 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    script = {};
    pauses.clear();
    auto companion = Make(ClockForRoll(c.roll));
    companion->SetScreenArea(1024, 768);
    if (c.praised) {
      companion->Congratulate();
      EXPECT_EQ(companion->lastPraiseRoll(), c.roll);
    } else {
      companion->ReactToMistake("Six times seven:\nthink of 6 x 6 = 36, then add six.");
      EXPECT_EQ(companion->lastWrongAnswerRoll(), c.roll);
    }
    EXPECT_EQ(Made(), c.made);
    EXPECT_EQ(pauses, (std::vector<int>{8000}));
  }
}

TEST_F(CompanionTest, TheScreenOnTopIsToldOnceEachTimeItChangesAndTheRotationTurnsOn) {
  auto companion = Make();
  const auto after = [&](auto step) {
    startRequests = script.requests.size();
    step();
    return Made();
  };
  const qb::CompanionScreen board{1024, 768, {{48, 54, 784, 390}}, {{812, 68, 981, 237}}};
  const qb::CompanionScreen covered = qb::CompanionScreen::Full(1024, 768);
  EXPECT_EQ(after([&] { companion->StandOnBoard(board); }),
            Lines{"screen 1 48 54 784 390 812 68 981 237"});
  EXPECT_EQ(after([&] { companion->StandOnBoard(board); }), Lines{});  // nothing new
  EXPECT_EQ(after([&] { companion->EnterScreen(covered); }), Lines{"screen 1 0 0 1024 768"});
  EXPECT_EQ(after([&] { companion->EnterScreen(covered); }), Lines{});  // a dialog over it
  // The round's rotation goes on as ever, whatever the screen.
  EXPECT_EQ(after([&] { companion->Hide(), companion->Show(); }), (Lines{"hide 0", "show 0"}));
  // The board changes under the pages: the service hears of it when they have closed.
  const qb::CompanionScreen celebrating{1024, 768, {{48, 54, 784, 390}}, {}};
  EXPECT_EQ(after([&] { companion->StandOnBoard(celebrating); }), Lines{});
  EXPECT_EQ(after([&] { companion->LeaveScreen(); }), Lines{});
  EXPECT_EQ(after([&] { companion->LeaveScreen(); }), Lines{"screen 1 48 54 784 390"});
  EXPECT_EQ(after([&] { companion->LeaveScreen(); }), Lines{});  // nothing left open
}

// The page on top is named by its X11 window, in the hexadecimal xwininfo shows.
TEST_F(CompanionTest, TheWindowToBeDrawnInIsToldOnceEachTimeItChanges) {
  auto companion = Make();
  const auto after = [&](uint32_t window) {
    startRequests = script.requests.size();
    companion->StandIn(window);
    return Made();
  };
  EXPECT_EQ(after(0x1a00009), Lines{"stage 0x1a00009"});
  EXPECT_EQ(after(0x1a00009), Lines{});
  EXPECT_EQ(after(0), Lines{});  // no window known: the bee stays where it is drawn
  EXPECT_EQ(after(0x1a00006), Lines{"stage 0x1a00006"});
  EXPECT_EQ(after(0x1a00009), Lines{"stage 0x1a00009"});
}

TEST_F(CompanionTest, PraisesSpeakThePhraseListsInRotation) {
  auto companion = Make();
  companion->SetScreenArea(800, 600);
  const char* lists[] = {qb::PraisePhraseList0, qb::PraisePhraseList1, qb::PraisePhraseList2,
                         qb::PraisePhraseList0};
  for (const char* list : lists) {
    script.requests.clear();
    companion->Congratulate();
    ASSERT_EQ(script.requests.size(), 4u);
    EXPECT_EQ(script.requests[2], std::string("speak ") + list);
  }
  EXPECT_EQ(companion->phraseListDue(), 1);
}

TEST_F(CompanionTest, FarewellShowsAtOnceOnlyWhenTheServiceSaysHidden) {
  for (const char* answer : {"visible 0", "visible 1"}) {
    SCOPED_TRACE(answer);
    script = {};
    script.visibleAnswer = answer;
    pauses.clear();
    auto companion = Make();
    companion->Farewell();
    Lines expected{"visible?"};
    if (std::string(answer) == "visible 0") expected.push_back("show 1");
    for (const char* line : {"play Wave",
                             "speak This just doesn't add up! Why would you want to leave? Come back "
                             "soon to finish the game!",
                             "play WaveReturn", "hide 0"})
      expected.push_back(line);
    EXPECT_EQ(Made(), expected);
    EXPECT_EQ(pauses, (std::vector<int>{11500}));
  }
}

// Everything the game asks of the companion in a run, in the order it can come.
void PlayEveryScene(CAgentCompanion& companion) {
  companion.StandIn(0x1a00009);
  companion.Greet(1, 1);
  companion.SetScreenArea(1024, 768);
  companion.StandIn(0x1a00006);
  companion.Show();
  companion.Congratulate();
  companion.ReactToMistake("tip");
  companion.Hide();
  companion.ReadAloud("seven times eight", nullptr);
  companion.Farewell();
}

TEST_F(CompanionTest, EachReactionPausesForItsOwnLength) {
  auto companion = Make();
  PlayEveryScene(*companion);
  EXPECT_EQ(pauses, (std::vector<int>{8000, 8000, 11500}));
}

TEST_F(CompanionTest, WithoutAServiceNothingIsRequestedAndNothingPauses) {
  struct Failure {
    const char* what;
    bool starts;
    bool answersReady;
  };
  for (const Failure& failure : {Failure{"cannot start", false, true}, Failure{"never ready", true, false}}) {
    SCOPED_TRACE(failure.what);
    script = {};
    script.starts = failure.starts;
    script.answersReady = failure.answersReady;
    pauses.clear();
    auto companion = Make();
    EXPECT_FALSE(companion->isReady());
    const size_t creation = script.requests.size();
    PlayEveryScene(*companion);
    EXPECT_EQ(script.requests.size(), creation);
    EXPECT_TRUE(pauses.empty());
    // The screen area is stored whether or not there is a character to move.
    EXPECT_EQ(companion->screenArea().right, 1024);
    EXPECT_EQ(companion->screenArea().bottom, 768);
    companion.reset();
    EXPECT_TRUE(script.stopped);  // a started service that never got ready is ended too
    EXPECT_EQ(script.requests.size(), creation);  // and is not asked to unload
  }
}

TEST_F(CompanionTest, AServiceThatGoesAwayMidGameTurnsTheCompanionOff) {
  script.diesAfterRequests = 5;  // load, language, show, then two of the praise's four
  auto companion = Make();
  companion->SetScreenArea(1024, 768);
  companion->Congratulate();
  EXPECT_FALSE(companion->isReady());
  EXPECT_TRUE(pauses.empty());
  companion->ReactToMistake("tip");
  companion->Farewell();
  EXPECT_TRUE(pauses.empty());
  EXPECT_EQ(script.requests.size(), 5u);
}

// The words go to the service as they are, on one line; the game hears they were said
// only from the service's "spoken" for them, in order, or once nothing more can be said.
TEST_F(CompanionTest, ReadAloudIsSaidWhenTheServiceSaysSo) {
  auto companion = Make();
  int first = 0, second = 0;
  companion->ReadAloud("seven times\neight", [&] { ++first; });
  companion->ReadAloud("twelve times zero", [&] { ++second; });
  EXPECT_EQ(Made(), (Lines{"say seven times eight", "say twelve times zero"}));
  EXPECT_TRUE(pauses.empty());
  ASSERT_EQ(later.size(), 1u);  // one look is due, however many texts wait
  EXPECT_EQ(later[0].first, CAgentCompanion::SpokenPollMs);
  RunLater();
  EXPECT_EQ(first + second, 0);
  script.spokenAnswers = 1;
  RunLater();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  script.gone = true;  // the service ends before the second is said
  RunLater();
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(later.empty());  // nothing left to look for
  EXPECT_FALSE(companion->isReady());
}

TEST_F(CompanionTest, ReadAloudWithNothingToWaitForIsSaidAtOnce) {
  struct Case {
    const char* what;
    bool starts;
    bool callLater;
    Lines made;
  };
  for (const Case& c : {Case{"no service", false, true, {}},
                        Case{"no way to look later", true, false, {"say seven times eight"}}}) {
    SCOPED_TRACE(c.what);
    script = {};
    script.starts = c.starts;
    withCallLater = c.callLater;
    auto companion = Make();
    int said = 0;
    companion->ReadAloud("seven times eight", [&] { ++said; });
    EXPECT_EQ(said, 1);
    EXPECT_EQ(Made(), c.made);
    EXPECT_TRUE(later.empty());
  }
}

// The game does not wait for the character: what it asks before "ready" is held and
// handed over once the service has answered, in the order it was asked, with nothing lost.
TEST_F(CompanionTest, RequestsBeforeReadyAreHeldAndHandedOverInOrder) {
  script.answersReady = false;
  auto companion = Make();
  EXPECT_TRUE(companion->isStarting());
  EXPECT_EQ(script.requests, Lines{"load"});
  const qb::CompanionScreen board{1024, 768, {{48, 54, 784, 390}}, {}};
  int said = 0;
  companion->Greet(3, 2);
  companion->StandOnBoard(board);
  companion->Hide();
  companion->ReadAloud("seven times eight", [&] { ++said; });
  EXPECT_EQ(script.requests, Lines{"load"}) << "nothing goes before the character is in";
  EXPECT_TRUE(pauses.empty());
  RunLater();  // still loading: looked for again later
  EXPECT_EQ(script.requests, Lines{"load"});
  ASSERT_FALSE(later.empty());
  EXPECT_EQ(later[0].first, CAgentCompanion::ReadyPollMs);

  script.answersReady = true;
  RunLater();
  EXPECT_TRUE(companion->isReady());
  EXPECT_EQ(script.requests,
            (Lines{"load", "language 0x409", "show 0", "play Greet",
                   "speak Quillbee when you learn math! You have been asked: 3 questions and got: 2 "
                   "correct!",
                   "play GreetReturn", "screen 1 48 54 784 390", "hide 0", "say seven times eight"}));
  EXPECT_EQ(said, 0) << "said only once the service says so";
  script.spokenAnswers = 1;
  while (!later.empty()) RunLater();
  EXPECT_EQ(said, 1);
}

// A reaction that comes while the character is still loading waits for it, so the child
// still gets its pause with the character, and the reaction goes after what was held.
TEST_F(CompanionTest, AReactionDuringTheStartWaitsForTheCharacter) {
  script.readyOnlyWhenWaitedFor = true;
  auto companion = Make(ClockForRoll(14));
  EXPECT_TRUE(companion->isStarting());
  companion->SetScreenArea(1024, 768);
  companion->Congratulate();
  EXPECT_TRUE(companion->isReady());
  EXPECT_EQ(script.requests, (Lines{"load", "language 0x409", "show 0", "move 800 315 2",
                                    "play Pleased", std::string("speak ") + qb::PraisePhraseList0,
                                    "play PleasedReturn"}));
  EXPECT_EQ(pauses, (std::vector<int>{8000}));
}

// A service that goes, or never answers in time, leaves the game as if it had none:
// everything held is dropped, no pause is made and a text read aloud counts as said.
TEST_F(CompanionTest, AStartThatNeverEndsInReadyTurnsTheCompanionOff) {
  struct Case {
    const char* what;
    bool gone;
    int timeoutMs;
  };
  for (const Case& c : {Case{"the service ends", true, 3000}, Case{"no answer in time", false, 0}}) {
    SCOPED_TRACE(c.what);
    script = {};
    script.answersReady = false;
    pauses.clear();
    later.clear();
    readyTimeoutMs = c.timeoutMs;
    auto companion = Make();
    int said = 0;
    companion->Greet(1, 1);
    companion->ReadAloud("nine times nine", [&] { ++said; });
    script.gone = c.gone;
    while (!later.empty()) RunLater();
    EXPECT_FALSE(companion->isReady());
    EXPECT_FALSE(companion->isStarting());
    EXPECT_EQ(said, 1);
    companion->SetScreenArea(1024, 768);
    companion->Congratulate();
    companion->Farewell();
    EXPECT_TRUE(pauses.empty());
    EXPECT_EQ(script.requests, Lines{"load"});
    EXPECT_TRUE(script.stopped);
  }
}

// The service started at the very beginning of the run, before the window, is taken over
// as it is: not started again and not asked for the character a second time.
TEST_F(CompanionTest, AServiceStartedEarlierIsTakenOverAsItIs) {
  auto link = std::make_unique<qbtest::RecordingLink>(script);
  ASSERT_TRUE(link->Start());
  ASSERT_TRUE(link->Send("load"));
  auto companion = Make(1, std::move(link));
  EXPECT_TRUE(companion->isReady());
  EXPECT_EQ(script.startCalls, 1);
  EXPECT_EQ(script.requests, (Lines{"load", "language 0x409", "show 0"}));
}

// A translation of a few of the companion's texts, in their contexts.
class SomeGerman : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    const std::string c = context, s = source;
    if (c == "Companion" && s == "Awesome!") return QStringLiteral("Klasse!");
    if (c == "Companion" && s == qb::GreetingFormat) return QStringLiteral("%2 von %1 richtig!");
    if (c == "Companion" && s == qb::FarewellText) return QStringLiteral("Tschüss!");
    if (c == "Tips" && s == "Mal 0 ist 0.") return QStringLiteral("Alles mal 0 ist 0.");
    return {};
  }
};

TEST_F(CompanionTest, SpeaksTheLanguageOfTheTextsAndSaysEachTextAsTheTranslationHasIt) {
  const struct {
    const char* language;
    const char* request;
  } voices[] = {{"", "language 0x409"}, {"de", "language 0x407"}, {"fr", "language 0x40c"},
                {"es", "language 0xc0a"}, {"ja", "language 0x409"}};
  for (const auto& v : voices) {
    SCOPED_TRACE(v.language);
    script = {};
    language = v.language;
    auto companion = Make();
    EXPECT_EQ(script.requests, (Lines{"load", v.request, "show 0"}));
  }

  SomeGerman german;
  QCoreApplication::installTranslator(&german);
  script = {};
  language = "de";
  auto companion = Make();
  companion->SetScreenArea(800, 600);
  companion->Greet(120, 97);
  companion->Congratulate();
  companion->ReactToMistake("Mal 0 ist 0.");
  companion->ReactToMistake("A tip no translation has.");
  companion->Farewell();
  QCoreApplication::removeTranslator(&german);
  const Lines made = Made();
  auto said = [&](const std::string& text) {
    return std::find(made.begin(), made.end(), "speak " + text) != made.end();
  };
  EXPECT_TRUE(said("97 von 120 richtig!"));  // the translation puts the totals where it likes
  // Each alternative is looked up alone; those without a translation stay as they are.
  EXPECT_TRUE(said("You have the magic touch! | The right answer again, good job! | Klasse! | "
                   "You are learning quickly!"));
  EXPECT_TRUE(said("Alles mal 0 ist 0."));
  EXPECT_TRUE(said("A tip no translation has."));
  EXPECT_TRUE(said("Tschüss!"));
}

TEST_F(CompanionTest, TheConstructorSeedsTheGeneratorFromTheClock) {
  auto first = Make(4242);
  first->SetScreenArea(1024, 768);
  first->Congratulate();
  auto second = Make(4242);
  second->SetScreenArea(1024, 768);
  second->Congratulate();
  qb::Random expected;
  expected.Seed(4242);
  EXPECT_EQ(first->lastPraiseRoll(), expected.Next() % 100 + 1);
  EXPECT_EQ(second->lastPraiseRoll(), first->lastPraiseRoll());
}

}  // namespace
