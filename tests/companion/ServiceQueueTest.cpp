// The character service's queue, request reading, speech choices and pictures, in-process
// on the queue's own clock (no waiting for real time).
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "companion/CompanionScenes.h"
#include "companion/service/Alternatives.h"
#include "companion/service/Balloon.h"
#include "companion/service/BeeArt.h"
#include "companion/service/Director.h"
#include "companion/service/Request.h"
#include "companion/service/Stage.h"
#include "companion/service/Voice.h"
#include "core/Random.h"
#include "tests/companion/ListeningVoice.h"

namespace {

using namespace qb::service;

void Feed(Director& director, std::initializer_list<const char*> lines) {
  for (const char* line : lines) director.Receive(ParseRequest(line));
}

void RunDry(Director& director) {
  for (int step = 0; step < 2000 && !director.Idle(); ++step) director.Advance(40);
}

std::vector<std::string> What(const Director& director) {
  std::vector<std::string> what;
  for (const Performance& p : director.performed()) what.push_back(p.what);
  return what;
}

// A queue on a 1024 x 768 screen with a frame of 160, speaking through a voice that listens.
class ServiceQueue : public ::testing::Test {
 protected:
  ListeningVoice voice;
  Director director{voice, 1024, 768, 160};
};

TEST_F(ServiceQueue, CarriesOutRequestsInOrderEachAfterTheLastHasFinished) {
  Feed(director, {"show 0", "play Greet", "speak Hello there!", "move 600 35 2", "play GreetReturn", "hide 0"});
  // Queued, not done: only the showing animation has begun.
  EXPECT_EQ(What(director), (std::vector<std::string>{"show 0"}));
  RunDry(director);
  EXPECT_EQ(What(director), (std::vector<std::string>{"show 0", "play Greet", "speak Hello there!",
                                                      "move 600 35 2", "play GreetReturn", "hide 0"}));
  const std::vector<Performance>& done = director.performed();
  for (size_t i = 1; i < done.size(); ++i) {
    SCOPED_TRACE(done[i].what);
    EXPECT_GE(done[i].beganMs, done[i - 1].endedMs);
    EXPECT_GT(done[i].endedMs, done[i].beganMs);
  }
  EXPECT_DOUBLE_EQ(done[1].endedMs - done[1].beganMs, AnimationLength("Greet"));
  EXPECT_DOUBLE_EQ(done[2].endedMs - done[2].beganMs, 1000 + BalloonHoldMs);
  EXPECT_EQ(voice.said, (std::vector<std::string>{"Hello there!"}));
  EXPECT_FALSE(director.state().onScreen);
}

TEST_F(ServiceQueue, AGlideEndsAtItsPointAtTheRequestedSpeed) {
  Feed(director, {"show 1", "move 600 35 2"});
  const double fromX = director.state().x, fromY = director.state().y;
  RunDry(director);
  EXPECT_EQ(director.state().x, 600);
  EXPECT_EQ(director.state().y, 35);
  const Performance& glide = director.performed().back();
  const double seconds = (glide.endedMs - glide.beganMs) / 1000;
  EXPECT_NEAR(std::hypot(600 - fromX, 35 - fromY) / seconds, 2 * GlidePixelsPerSecondPerSpeed, 1);
  // A point off the screen is brought back so that the whole frame stays visible.
  Feed(director, {"move 2000 -40 2"});
  RunDry(director);
  EXPECT_EQ(director.state().x, 1024 - 160);
  EXPECT_EQ(director.state().y, 0);
}

TEST_F(ServiceQueue, AnUnknownAnimationIsIgnoredAndTakesNoTime) {
  Feed(director, {"show 1", "play Greet", "play Moonwalk", "play wave", "frobnicate 3"});
  RunDry(director);
  EXPECT_EQ(What(director), (std::vector<std::string>{"show 1", "play Greet", "play Wave"}));
  const std::vector<Performance>& done = director.performed();
  EXPECT_DOUBLE_EQ(done[2].beganMs, done[1].endedMs);
}

TEST_F(ServiceQueue, ATextWithAlternativesIsSaidAsExactlyOneOfThem) {
  const std::string text = "You are a Math Master! | Awesome! | We're learning math today!";
  const std::set<std::string> choices = {"You are a Math Master!", "Awesome!", "We're learning math today!"};
  std::set<std::string> heard;
  for (uint32_t run = 0; run < 30; ++run) {
    ListeningVoice listener;
    Director fresh(listener, 1024, 768, 160, qb::Random::Seeded(5 + run));
    Feed(fresh, {"show 1"});
    fresh.Receive(ParseRequest("speak " + text));
    ASSERT_EQ(listener.said.size(), 1u);
    EXPECT_TRUE(choices.count(listener.said[0])) << listener.said[0];
    EXPECT_EQ(fresh.state().balloon, listener.said[0]);  // the balloon shows what is said
    heard.insert(listener.said[0]);
  }
  EXPECT_GT(heard.size(), 1u);  // chosen at random, not always the same one
  EXPECT_EQ(SplitAlternatives("  Just one  "), (std::vector<std::string>{"Just one"}));
  EXPECT_EQ(SplitAlternatives("a || b |"), (std::vector<std::string>{"a", "b"}));
}

// Each praise a child can hear, word for word: a lost separator would run two together.
TEST_F(ServiceQueue, ThePraiseListsSplitIntoThePhrasesAChildHears) {
  using Phrases = std::vector<std::string>;
  EXPECT_EQ(SplitAlternatives(qb::PraisePhraseList0),
            (Phrases{"You have the magic touch!", "The right answer again, good job!", "Awesome!",
                     "You are learning quickly!"}));
  EXPECT_EQ(SplitAlternatives(qb::PraisePhraseList1),
            (Phrases{"No problem is too difficult for you!", "Math rocks 98.5% of the time!",
                     "You are improving!", "You should be proud of yourself!"}));
  EXPECT_EQ(SplitAlternatives(qb::PraisePhraseList2),
            (Phrases{"You are a Math Master!", "Do you know how great you are? Sooooo, GREAT!",
                     "We're learning math today!", "Quillbee, when you learn math."}));
}

// A question read aloud waits its turn, is only heard, and counts as said once it has
// been: the bee keeps its pose and opens no balloon, shown or not.
TEST_F(ServiceQueue, ASayIsOnlyHeardAfterWhatCameBeforeItAndIsCountedWhenDone) {
  Feed(director, {"show 1", "play Read", "say seven times eight"});
  EXPECT_TRUE(voice.said.empty());
  director.Advance(AnimationLength("Read"));
  EXPECT_EQ(voice.said, (std::vector<std::string>{"seven times eight"}));
  EXPECT_EQ(director.state().animation, "Read");
  EXPECT_DOUBLE_EQ(director.state().animationTime, 1);
  EXPECT_TRUE(director.state().balloon.empty());
  EXPECT_FALSE(director.state().speaking);
  EXPECT_EQ(director.saidCount(), 0);
  director.Advance(999);
  EXPECT_EQ(director.saidCount(), 0);
  director.Advance(1);  // the voice's second is over
  EXPECT_EQ(director.saidCount(), 1);
  EXPECT_EQ(What(director).back(), "say seven times eight");
  // Off the screen it is still heard; a say with nothing in it is done at once.
  Feed(director, {"hide 1", "say twelve times zero", "say"});
  RunDry(director);
  EXPECT_FALSE(director.state().onScreen);
  EXPECT_EQ(voice.said.back(), "twelve times zero");
  EXPECT_EQ(director.saidCount(), 3);
}

TEST_F(ServiceQueue, VisibilityIsWhatTheQueueLeavesAndLanguageActsAtOnce) {
  EXPECT_FALSE(director.VisibleAfterQueue());
  Feed(director, {"show 0", "play Greet", "language 0x409"});
  EXPECT_TRUE(director.VisibleAfterQueue());
  EXPECT_EQ(voice.languages, (std::vector<int>{0x409}));
  Feed(director, {"hide 0"});
  EXPECT_FALSE(director.VisibleAfterQueue());
  EXPECT_TRUE(director.state().onScreen);  // still on its way out
}

// The farewell of a hidden bee asks for it "at once": fully there before the wave, with
// no showing animation; "at once" leaves just as suddenly.
TEST_F(ServiceQueue, AtOnceShowsAndHidesWithoutAnimation) {
  Feed(director, {"show 1", "play Wave"});
  EXPECT_TRUE(director.state().onScreen);
  EXPECT_EQ(director.state().presence, 1);
  EXPECT_EQ(director.state().animation, "Wave");
  RunDry(director);
  Feed(director, {"hide 1"});
  EXPECT_FALSE(director.state().onScreen);

  Feed(director, {"show 0"});
  director.Advance(ShowingMs / 2.0);
  EXPECT_GT(director.state().presence, 0);
  EXPECT_LT(director.state().presence, 1);
}

// A screen whose right-hand column is free, bar a box at its top: what the queue's
// screens below are made of.
const char* const LeftTaken = "screen 1 0 0 784 768";
const char* const BoxTopRight = "screen 1 700 0 1024 400";

TEST_F(ServiceQueue, AMoveEndsOnTheFreePlaceNearestItsPointOnTheScreenShown) {
  Feed(director, {LeftTaken, "show 1", "move 600 35 2", "move 900 35 2"});
  RunDry(director);
  // The game's moves as it sent them; the frame beside what is in use, kept on screen.
  EXPECT_EQ(What(director), (std::vector<std::string>{"show 1", "move 600 35 2", "move 900 35 2"}));
  EXPECT_EQ(director.state().x, 1024 - 160);
  EXPECT_EQ(director.state().y, 35);
  Feed(director, {"move 600 35 2"});
  RunDry(director);
  EXPECT_EQ(director.state().x, 784);
}

TEST_F(ServiceQueue, ANewScreenTakesTheBeeOffItAtOnceWhileItSpeaks) {
  Feed(director, {"show 1", "move 800 300 0", "speak Hello there!"});
  director.Advance(10);
  ASSERT_TRUE(director.state().speaking);
  // The box covers the bee: it glides down under it, still speaking, and its balloon
  // keeps below the box.
  Feed(director, {BoxTopRight});
  director.Advance(500);
  EXPECT_TRUE(director.state().speaking);
  EXPECT_EQ(director.state().x, 800);
  EXPECT_EQ(director.state().y, 400);
  EXPECT_EQ(director.balloonRoom(), (qb::Rect{0, 400, 1024, 768}));
  // A screen with no free place: away at once, the speech goes on; back where it was.
  Feed(director, {"screen 1 0 0 1024 768"});
  EXPECT_TRUE(director.state().away);
  director.Advance(100);
  EXPECT_TRUE(director.state().speaking);
  Feed(director, {BoxTopRight});
  EXPECT_FALSE(director.state().away);
  EXPECT_EQ(director.state().y, 400);
  EXPECT_TRUE(director.VisibleAfterQueue());
}

TEST_F(ServiceQueue, AGlideUnderWayEndsOnTheNewScreensFreePlace) {
  Feed(director, {"show 1", "move 800 300 1"});
  director.Advance(200);
  Feed(director, {BoxTopRight});
  RunDry(director);
  EXPECT_EQ(director.state().x, 800);
  EXPECT_EQ(director.state().y, 400);
  // Unseen, a new place is taken at once.
  Feed(director, {"hide 1", "screen 1 0 300 850 768"});
  EXPECT_EQ(director.state().x, 850);
  EXPECT_EQ(director.state().y, 400);
}

// The voice follows the language the game asks for, of whatever country.
TEST(ServiceVoice, EachLanguageIdHasItsVoice) {
  const struct {
    int id;
    const char* voice;
  } cases[] = {{0x409, "en-us"}, {0x809, "en"},  {0x407, "de"},  {0xc07, "de"},
               {0x40c, "fr"},    {0xc0c, "fr"},  {0xc0a, "es"},  {0x40a, "es"},
               {0x80a, "es"},    {0x411, nullptr}, {0, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const char* voice = VoiceNameFor(c.id);
    EXPECT_EQ(voice ? std::string(voice) : std::string("none"),
              c.voice ? std::string(c.voice) : std::string("none"));
  }
}

TEST(ServiceRequests, LinesAreReadStrictly) {
  struct Case {
    const char* line;
    RequestKind kind;
    int first, second, third;
    const char* text;
  };
  const Case cases[] = {
      {"load", RequestKind::Load, 0, 0, 0, ""},
      {"language 0x409", RequestKind::Language, 0x409, 0, 0, ""},
      {"show 1", RequestKind::Show, 1, 0, 0, ""},
      {"hide 0", RequestKind::Hide, 0, 0, 0, ""},
      {"move 600 35 2", RequestKind::Move, 600, 35, 2, ""},
      {"play CongratulateReturn", RequestKind::Play, 0, 0, 0, "CongratulateReturn"},
      {"speak Math rocks 98.5% of the time! | Awesome!", RequestKind::Speak, 0, 0, 0,
       "Math rocks 98.5% of the time! | Awesome!"},
      {"say seven times eight", RequestKind::Say, 0, 0, 0, "seven times eight"},
      {"visible?", RequestKind::VisibleQuery, 0, 0, 0, ""},
      {"stage 0x1a00006", RequestKind::Stage, 0x1a00006, 0, 0, ""},
      {"stage 27262982", RequestKind::Stage, 27262982, 0, 0, ""},
      {"unload\r", RequestKind::Unload, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Request request = ParseRequest(c.line);
    EXPECT_EQ(request.kind, c.kind);
    EXPECT_EQ(request.first, c.first);
    EXPECT_EQ(request.second, c.second);
    EXPECT_EQ(request.third, c.third);
    EXPECT_EQ(request.text, c.text);
  }
  // A screen: how many are read, then whole rectangles.
  const Request screen = ParseRequest("screen 1 0 0 784 768 812 68 981 237");
  ASSERT_EQ(screen.kind, RequestKind::Screen);
  EXPECT_EQ(screen.screen.read, (std::vector<qb::Rect>{{0, 0, 784, 768}}));
  EXPECT_EQ(screen.screen.seen, (std::vector<qb::Rect>{{812, 68, 981, 237}}));
  EXPECT_EQ(ParseRequest("screen 0").kind, RequestKind::Screen);
  // A number missing or malformed, a flag out of range, a rectangle cut short or fewer
  // than the count read, a window that cannot be one, a name missing, a word unknown.
  for (const char* line : {"move 600 35", "move 6x0 35 2", "show 2", "screen", "screen 0 0 0 10",
                           "screen 2 0 0 10 10", "screen -1", "stage", "stage 0", "stage -5",
                           "stage 0x1a00006 1", "stage 0x", "stage window", "play", "dance"})
    EXPECT_EQ(ParseRequest(line).kind, RequestKind::Unknown) << line;
}

std::string ReadAll(int fd) {
  std::string got;
  char chunk[256];
  ssize_t n;
  while ((n = read(fd, chunk, sizeof chunk)) > 0) got.append(chunk, static_cast<size_t>(n));
  return got;
}

TEST(ServiceStage, AnswersLoadAndVisibilityOnItsOutput) {
  int answers[2];
  ASSERT_EQ(pipe(answers), 0);
  {
    Stage stage(std::make_unique<ListeningVoice>(), -1, answers[1]);
    stage.HandleLine("load");
    stage.HandleLine("visible?");
    stage.HandleLine("show 0");
    stage.HandleLine("play Pleased");
    stage.HandleLine("visible?");
    EXPECT_EQ(stage.director().performed().size(), 1u);  // the rest waits its turn
    // A screen that covers the bee, then clear?: answered at once, the bee off it by then.
    stage.HandleLine("screen 1 0 0 600 768");
    stage.HandleLine("clear?");
    EXPECT_GE(stage.director().state().x, 600);
  }
  close(answers[1]);
  EXPECT_EQ(ReadAll(answers[0]), "ready 1\nvisible 0\nvisible 1\nclear\n");
  close(answers[0]);
}


// The game learns from "spoken" that its question has been heard: one line for each say,
// once the voice is through with it, never before.
TEST(ServiceStage, AnswersSpokenForEachSayOnceItHasBeenHeard) {
  int answers[2];
  ASSERT_EQ(pipe(answers), 0);
  {
    auto voice = std::make_unique<ListeningVoice>();
    voice->lengthMs = 60;
    Stage stage(std::move(voice), -1, answers[1]);
    stage.HandleLine("say seven times eight");
    stage.HandleLine("say");
    EXPECT_EQ(stage.director().saidCount(), 0);
    QElapsedTimer waited;
    waited.start();
    while (stage.director().saidCount() < 2 && waited.elapsed() < 3000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(stage.director().saidCount(), 2);
    EXPECT_GE(waited.elapsed(), 60);
  }
  close(answers[1]);
  EXPECT_EQ(ReadAll(answers[0]), "spoken\nspoken\n");
  close(answers[0]);
}

// The picture of an animation halfway through, on a fixed clock.
QImage Frame(const std::string& animation, double t = 0.5) {
  CharacterState state;
  state.onScreen = true;
  state.presence = 1;
  state.animation = animation;
  state.animationTime = t;
  state.clockMs = 1234;
  return RenderBee(state, 160);
}

TEST(ServiceArt, EveryAnimationLooksDifferentFromRestAndFromTheOthers) {
  const char* scenes[] = {"Greet", "Wave", "Congratulate", "Pleased", "Read", "Uncertain", "Confused", "Write"};
  const QImage rest = Frame("");
  std::vector<QImage> seen;
  for (const char* scene : scenes) {
    SCOPED_TRACE(scene);
    ASSERT_GT(AnimationLength(scene), 0);
    ASSERT_GT(AnimationLength(std::string(scene) + "Return"), 0);
    const QImage middle = Frame(scene);
    EXPECT_NE(middle, rest);
    for (const QImage& other : seen) EXPECT_NE(middle, other);
    seen.push_back(middle);
    // The return animation ends where the bee rests.
    EXPECT_EQ(Frame(std::string(scene) + "Return", 1.0), rest);
  }
}

// The window is cut to the frame, so paint on its edge means a bee chopped off there:
// every pose of every animation, glide and coming and going must stay inside.
TEST(ServiceArt, NoPoseReachesTheEdgeOfTheFrame) {
  std::vector<std::string> names{""};
  for (const char* scene : {"Greet", "Wave", "Congratulate", "Pleased", "Read", "Uncertain", "Confused", "Write"}) {
    names.push_back(scene);
    names.push_back(std::string(scene) + "Return");
  }
  const auto touchesEdge = [](const QImage& frame) {
    const int last = frame.width() - 1;
    for (int i = 0; i <= last; ++i)
      for (const QPoint at : {QPoint(i, 0), QPoint(i, last), QPoint(0, i), QPoint(last, i)})
        if (qAlpha(frame.pixel(at)) != 0) return true;
    return false;
  };
  const auto render = [](const std::string& name, double t, double presence, double heading) {
    CharacterState state;
    state.onScreen = true;
    state.presence = presence;
    state.heading = heading;
    state.animation = name;
    state.animationTime = t;
    state.clockMs = 1000 + 770 * t;  // the wings' beat moves on with the time
    return RenderBee(state, FrameSide);
  };
  for (const std::string& name : names)
    for (double heading : {-1.0, 0.0, 1.0})
      for (int step = 0; step <= 20; ++step)
        ASSERT_FALSE(touchesEdge(render(name, step / 20.0, 1, heading)))
            << "'" << name << "' at " << step / 20.0 << ", heading " << heading;
  // Showing and hiding spin the bee at rest through every turn.
  for (int turn = 1; turn < 40; ++turn)
    for (int beat = 0; beat < 8; ++beat)
      ASSERT_FALSE(touchesEdge(render("", beat / 8.0, turn / 40.0, 0)))
          << "presence " << turn / 40.0 << ", beat " << beat;
}

TEST(ServiceArt, TheBeeComesFromNothingAndTheBalloonStaysOnScreen) {
  CharacterState state;
  state.onScreen = true;
  state.presence = 0;
  const QImage gone = RenderBee(state, 160);
  for (int y = 0; y < gone.height(); ++y)
    for (int x = 0; x < gone.width(); ++x) ASSERT_EQ(qAlpha(gone.pixel(x, y)), 0);

  const QRect screen(0, 0, 1024, 768);
  const QString text = "This just doesn't add up! Why would you want to leave? Come back soon to finish the game!";
  for (const QRect bee : {QRect(50, 35, 160, 160), QRect(864, 400, 160, 160), QRect(0, 608, 160, 160)}) {
    const BalloonLayout layout = LayOutBalloon(text, BalloonFont(), bee, screen);
    EXPECT_TRUE(screen.contains(layout.window)) << bee.x() << "," << bee.y();
    // Above the bee when there is room, else below it, never over its face.
    EXPECT_TRUE(layout.window.bottom() < bee.top() + bee.height() / 4 ||
                layout.window.top() > bee.bottom() - bee.height() / 4);
  }
}

TEST(ServiceArt, InANarrowRoomTheBalloonWrapsItsTextAndKeepsInside) {
  const QString text = "Anytime you multiply a number by 1 the answer is that number. (6 times 1 = 6)";
  const QRect bee(784, 278, FrameSide, FrameSide);
  const QRect column(784, 0, 240, 549);  // beside the question, above Quit
  const BalloonLayout narrow = LayOutBalloon(text, BalloonFont(), bee, column);
  EXPECT_TRUE(column.contains(narrow.window));
  EXPECT_LT(narrow.window.bottom(), bee.top() + bee.height() / 4);  // above the bee
  const BalloonLayout wide = LayOutBalloon(text, BalloonFont(), bee, QRect(0, 0, 1024, 768));
  EXPECT_GT(narrow.window.height(), wide.window.height());  // more lines, not cut off
  EXPECT_FALSE(column.contains(wide.window));
}

}  // namespace
