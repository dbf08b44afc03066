// The bee's frames at rest: kept pictures that are the vector drawing's, windows cut anew
// only when the shape changes, and a pace that slows while the bee waits; on a clock
// handed in, never the real one.
#include <QThread>
#include <QThreadPool>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "companion/service/BeeArt.h"
#include "companion/service/BeeFrames.h"
#include "companion/service/Director.h"
#include "companion/service/Pace.h"
#include "companion/service/PaintAlone.h"
#include "companion/service/Request.h"
#include "companion/service/ShapedWindow.h"
#include "companion/service/Stage.h"
#include "tests/companion/ListeningVoice.h"

namespace {

using namespace qb::service;

// Pixels of a and b (of one size) whose channels differ by more than `slack`.
int PixelsApart(const QImage& a, const QImage& b, int slack) {
  EXPECT_EQ(a.size(), b.size());
  int apart = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > slack || std::abs(qGreen(p) - qGreen(q)) > slack ||
          std::abs(qBlue(p) - qBlue(q)) > slack || std::abs(qAlpha(p) - qAlpha(q)) > slack)
        ++apart;
    }
  return apart;
}

// Every frame kept for the hovering is what the vectors draw at its moment of the loop,
// and at that moment of any later loop; each distinct picture is drawn once.
TEST(ServiceFrames, EachRestFrameIsTheVectorDrawingOfItsMoment) {
  BeeFrames frames(FrameSide);
  for (int frame = 0; frame < RestFrames; ++frame) {
    SCOPED_TRACE(frame);
    const BeePicture& kept = frames.Rest(frame);
    const QImage drawn = RenderBee(RestState(frame), FrameSide);
    // Frames drawn alike share a picture drawn a bob earlier: alike, if not to the bit,
    // the sines being worked out a bob apart.
    if (RestPicture(frame) == frame) {
      EXPECT_EQ(kept.picture, drawn);
    }
    EXPECT_LE(PixelsApart(kept.picture, drawn, 2), 0);
    EXPECT_EQ(kept.shape, ShapeOf(drawn));
    CharacterState later = RestState(frame);
    later.clockMs += 3 * RestLoopMs;
    EXPECT_LE(PixelsApart(kept.picture, RenderBee(later, FrameSide), 2), 0);
  }
  // The loop has its moments: the bob moves the bee, the blink is only in the first bob.
  EXPECT_NE(frames.Rest(0).picture, frames.Rest(RestFrames / 4).picture);
  EXPECT_NE(frames.Rest(0).picture, frames.Rest(RestFrames / 2).picture);
  EXPECT_EQ(frames.Rest(RestFrames / 2 + 5).picture, frames.Rest(5).picture);
  const int kept = frames.kept();
  EXPECT_LT(kept, RestFrames);
  EXPECT_EQ(frames.drawn(), kept);
  for (int loop = 0; loop < 3; ++loop)
    for (int frame = 0; frame < RestFrames; ++frame) frames.Rest(frame);
  EXPECT_EQ(frames.drawn(), kept);
}

// Only hovering is resting: not coming or going, gliding, speaking, nor off the screen.
TEST(ServiceFrames, OnlyTheBeeHoveringInPlaceIsAtRest) {
  const struct {
    std::vector<const char*> lines;
    double afterMs;
    bool resting;
  } cases[] = {
      {{}, 0, false},
      {{"show 0"}, ShowingMs / 2.0, false},
      {{"show 0"}, ShowingMs, true},
      {{"show 1", "play Greet"}, 100, false},
      {{"show 1", "play Greet"}, double(AnimationLength("Greet")), true},
      {{"show 1", "speak Hello!"}, 100, false},
      {{"show 1", "say Hello"}, 100, false},
      {{"show 1", "move 600 300 2"}, 100, false},
      {{"show 1", "screen 0 0 0 300 768"}, 100, false},  // gliding off what the screen shows
      {{"show 1", "screen 1 0 0 300 768"}, 0, true},     // off what is read at once
      {{"show 1", "screen 1 0 0 1024 768"}, 100, false},  // nowhere to stand
      {{"show 1", "hide 0"}, HidingMs, false},
  };
  for (const auto& c : cases) {
    ListeningVoice voice;
    Director director(voice, 1024, 768, FrameSide);
    std::string trace;
    for (const char* line : c.lines) {
      director.Receive(ParseRequest(line));
      trace += std::string(line) + "; ";
    }
    director.Advance(c.afterMs);
    EXPECT_EQ(director.Resting(), c.resting) << trace << c.afterMs << " ms";
  }
}

// A frame of a scene is drawn afresh, exactly as on the caller's own thread.
TEST(ServiceFrames, AScenesFrameIsDrawnAsTheVectorsHaveIt) {
  CharacterState state;
  state.onScreen = true;
  state.presence = 1;
  state.animation = "Uncertain";  // its question mark is text
  state.animationTime = 0.4;
  state.clockMs = 777;
  BeeFrames frames(FrameSide);
  const BeePicture drawn = frames.Draw(state);
  EXPECT_EQ(drawn.picture, RenderBee(state, FrameSide));
  EXPECT_EQ(drawn.shape, ShapeOf(drawn.picture));
  EXPECT_EQ(frames.drawn(), 1);
  EXPECT_EQ(frames.kept(), 0);
}

// The drawing happens on one of the pool's threads, where Qt's fills stay on it; from a
// pool thread it stays there, even with the pool down to that one thread.
TEST(ServiceFrames, PicturesAreDrawnOnOnePoolThread) {
  QThreadPool* pool = QThreadPool::globalInstance();
  const int threads = pool->maxThreadCount();
  pool->setMaxThreadCount(1);
  QThread* outer = nullptr;
  QThread* inner = nullptr;
  const QImage picture = PaintAlone([&] {
    outer = QThread::currentThread();
    return PaintAlone([&] {
      inner = QThread::currentThread();
      QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::red);
      return image;
    });
  });
  pool->setMaxThreadCount(threads);
  EXPECT_EQ(picture.pixel(3, 3), QColor(Qt::red).rgba());
  EXPECT_NE(outer, QThread::currentThread());
  EXPECT_TRUE(pool->contains(outer));
  EXPECT_EQ(inner, outer);
}

// The window is cut only when the shape changes: a blink changes the picture, not the
// shape; a wing beat changes both.
TEST(ServiceFrames, AWindowIsCutAnewOnlyWhenItsShapeChanges) {
  BeeFrames frames(FrameSide);
  const BeePicture& blinking = frames.Rest(0);
  const BeePicture& open = frames.Rest(RestFrames / 2);
  const BeePicture& beat = frames.Rest(1);
  ASSERT_NE(blinking.picture, open.picture);
  ASSERT_EQ(blinking.shape, open.shape);
  ASSERT_NE(blinking.shape, beat.shape);

  ShapedWindow window;
  window.ShowPicture(blinking.picture, blinking.shape, QPoint(50, 60));
  EXPECT_EQ(window.shapesSet(), 1);
  ASSERT_NE(window.windowHandle(), nullptr);
  EXPECT_EQ(window.windowHandle()->mask(), blinking.shape);
  EXPECT_EQ(window.geometry(), QRect(50, 60, FrameSide, FrameSide));
  window.ShowPicture(blinking.picture, blinking.shape, QPoint(50, 60));
  window.ShowPicture(open.picture, open.shape, QPoint(50, 60));
  window.ShowPicture(open.picture, open.shape, QPoint(90, 60));  // moved, same shape
  EXPECT_EQ(window.shapesSet(), 1);
  window.ShowPicture(beat.picture, beat.shape, QPoint(90, 60));
  EXPECT_EQ(window.shapesSet(), 2);
  EXPECT_EQ(window.windowHandle()->mask(), beat.shape);
  // Hidden and shown again with the shape it kept: no new cut.
  window.Withdraw();
  EXPECT_FALSE(window.isVisible());
  window.ShowPicture(beat.picture, beat.shape, QPoint(90, 60));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.shapesSet(), 2);
}

// At rest the frames step through the loop one a step, however late the step; after a
// while at rest they come slower; anything else brings the full pace back at once.
TEST(ServicePace, TheHoveringSlowsAfterAWhileAndPicksUpWhenSomethingHappens) {
  Pace pace;
  double now = 1000;
  Pace::Frame frame = pace.Next(false, now);
  EXPECT_EQ(frame.restFrame, -1);
  EXPECT_EQ(frame.nextInMs, BusyFrameMs);
  now += 700;
  frame = pace.Next(false, now);
  EXPECT_DOUBLE_EQ(frame.artMs, 700);  // with real time while busy
  // Into the loop at the frame nearest the art clock.
  now += 10;
  frame = pace.Next(true, now);
  EXPECT_EQ(frame.restFrame, static_cast<int>(std::lround(700.0 / RestFrameMs)));
  EXPECT_NEAR(frame.artMs, 700, RestFrameMs / 2.0);
  EXPECT_EQ(frame.nextInMs, RestFrameMs);
  const double restBegan = now;
  int expected = frame.restFrame;
  while (now - restBegan < DrowsyAfterMs - RestFrameMs) {
    now += frame.nextInMs;
    frame = pace.Next(true, now);
    expected = (expected + 1) % RestFrames;
    ASSERT_EQ(frame.restFrame, expected);
    ASSERT_DOUBLE_EQ(frame.artMs, expected * double(RestFrameMs));
    ASSERT_EQ(frame.nextInMs, RestFrameMs) << now - restBegan;
    ASSERT_FALSE(pace.drowsy());
  }
  now = restBegan + DrowsyAfterMs + 900;  // a late step still shows the next frame
  frame = pace.Next(true, now);
  EXPECT_EQ(frame.restFrame, (expected + 1) % RestFrames);
  EXPECT_TRUE(pace.drowsy());
  EXPECT_EQ(frame.nextInMs, DrowsyFrameMs);
  EXPECT_GT(DrowsyFrameMs, RestFrameMs);
  // Something happens: the art clock runs on from the frame shown, at the full pace.
  const double shownArt = frame.artMs;
  now += 40;
  frame = pace.Next(false, now);
  EXPECT_FALSE(pace.drowsy());
  EXPECT_EQ(frame.restFrame, -1);
  EXPECT_DOUBLE_EQ(frame.artMs, shownArt + 40);
  EXPECT_EQ(frame.nextInMs, BusyFrameMs);
  // Resting again, it is awake at first.
  now += 33;
  frame = pace.Next(true, now);
  EXPECT_FALSE(pace.drowsy());
  EXPECT_EQ(frame.nextInMs, RestFrameMs);
}

// The service's stage on a clock of the test's own: a frame is drawn at each Tick, as the
// frame timer would run it.
class StageAtRest : public ::testing::Test {
 protected:
  // Runs the frames the stage plans until `ms` of its clock have gone by.
  void Run(double ms) {
    const double until = now + ms;
    while (now < until) {
      const int next = stage.nextFrameInMs();
      ASSERT_GT(next, 0);
      now += next;
      stage.Tick();
    }
  }

  double now = 5000;
  ListeningVoice* voice = new ListeningVoice;
  Stage stage{std::unique_ptr<Voice>(voice), -1, -1, [this] { return now; }};
};

TEST_F(StageAtRest, HoversFromKeptFramesCutOnlyWhenTheirShapeChanges) {
  stage.HandleLine("show 1");
  ASSERT_TRUE(stage.director().Resting());
  EXPECT_EQ(stage.nextFrameInMs(), RestFrameMs);
  const int drawnAtStart = stage.frames().drawn();
  const int cutsAtStart = stage.beeWindow().shapesSet();
  // Two loops of the hovering: the shapes of its frames one after another, as drawn.
  BeeFrames reference(FrameSide);
  int restFrame = -1;
  for (int frame = 0; frame < RestFrames; ++frame)
    if (stage.beeWindow().windowHandle()->mask() == reference.Rest(frame).shape) restFrame = frame;
  ASSERT_GE(restFrame, 0);
  int changes = 0;
  for (int step = 0; step < 2 * RestFrames; ++step) {
    const int next = (restFrame + 1) % RestFrames;
    if (reference.Rest(next).shape != reference.Rest(restFrame).shape) ++changes;
    restFrame = next;
    now += stage.nextFrameInMs();
    stage.Tick();
    ASSERT_EQ(stage.beeWindow().windowHandle()->mask(), reference.Rest(restFrame).shape) << step;
  }
  EXPECT_GT(changes, RestFrames);  // the bob and the wings move the outline
  EXPECT_EQ(stage.beeWindow().shapesSet() - cutsAtStart, changes);
  // Nothing was drawn past the first loop.
  EXPECT_LE(stage.frames().drawn() - drawnAtStart, reference.kept());
  EXPECT_EQ(stage.frames().drawn(), stage.frames().kept());
}

TEST_F(StageAtRest, SlowsWhileWaitingAndTakesUpAScenesPaceWhenItComes) {
  stage.HandleLine("show 1");
  Run(DrowsyAfterMs - 2 * RestFrameMs);
  EXPECT_FALSE(stage.pace().drowsy());
  EXPECT_EQ(stage.nextFrameInMs(), RestFrameMs);
  Run(4 * RestFrameMs);
  EXPECT_TRUE(stage.pace().drowsy());
  EXPECT_EQ(stage.nextFrameInMs(), DrowsyFrameMs);
  // A scene comes between two slow frames: it begins when it comes, at the full pace.
  now += DrowsyFrameMs / 2;
  const double came = now;
  stage.HandleLine("play Pleased");
  EXPECT_FALSE(stage.pace().drowsy());
  EXPECT_EQ(stage.nextFrameInMs(), BusyFrameMs);
  EXPECT_DOUBLE_EQ(stage.director().performed().back().beganMs, came);
  EXPECT_EQ(stage.director().state().animation, "Pleased");
  Run(AnimationLength("Pleased") + BusyFrameMs);
  EXPECT_DOUBLE_EQ(stage.director().performed().back().endedMs, came + AnimationLength("Pleased"));
  // At rest again: awake first, slow again later.
  EXPECT_TRUE(stage.director().Resting());
  EXPECT_EQ(stage.nextFrameInMs(), RestFrameMs);
  Run(DrowsyAfterMs + RestFrameMs);
  EXPECT_EQ(stage.nextFrameInMs(), DrowsyFrameMs);
  // A request that leaves the bee hovering where it is changes nothing of that.
  stage.HandleLine("language 0x407");
  EXPECT_EQ(stage.nextFrameInMs(), DrowsyFrameMs);
}

// With nothing on the screen the stage wakes only when the queue needs it: at the end of
// what is being said, and not at all when nothing is; the voice rests once all is said.
TEST_F(StageAtRest, OffTheScreenItWakesOnlyForTheQueue) {
  stage.HandleLine("show 1");
  stage.HandleLine("hide 1");
  EXPECT_FALSE(stage.director().state().onScreen);
  EXPECT_EQ(stage.nextFrameInMs(), -1);
  voice->lengthMs = 1500;
  stage.HandleLine("say seven times eight");
  EXPECT_EQ(stage.nextFrameInMs(), 1500);
  now += 1500;
  stage.Tick();
  EXPECT_EQ(stage.director().saidCount(), 1);
  EXPECT_FALSE(stage.beeWindow().isVisible());
  EXPECT_EQ(voice->rests, 0);
  EXPECT_EQ(stage.nextFrameInMs(), VoiceRestMs);
  now += VoiceRestMs;
  stage.Tick();
  EXPECT_EQ(voice->rests, 1);
  EXPECT_EQ(stage.nextFrameInMs(), -1);
}

}  // namespace
