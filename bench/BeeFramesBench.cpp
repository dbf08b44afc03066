// The companion's frames of the bee at rest: drawn from the vectors, drawn on one pool thread,
// or taken from those kept; the time and the thread wake-ups of one frame each way.
#include <sys/resource.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <functional>

#include "companion/service/BeeArt.h"
#include "companion/service/BeeFrames.h"
#include "companion/service/PaintAlone.h"
#include "companion/service/ShapedWindow.h"
#include "companion/service/Stage.h"

namespace {

using namespace qb::service;

long ContextSwitches() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);  // every thread of the process
  return usage.ru_nvcsw + usage.ru_nivcsw;
}

// Microseconds and context switches per frame over `loops` loops of the rest frames.
void Measure(const char* what, int loops, const std::function<void(int)>& frame) {
  for (int i = 0; i < RestFrames; ++i) frame(i);  // warm up: threads started, frames kept
  const long switches = ContextSwitches();
  const auto start = std::chrono::steady_clock::now();
  for (int loop = 0; loop < loops; ++loop)
    for (int i = 0; i < RestFrames; ++i) frame(i);
  const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  const double frames = double(loops) * RestFrames;
  std::printf("%-44s %9.1f us %8.2f switches\n", what, micros / frames, (ContextSwitches() - switches) / frames);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::printf("one frame of the hovering at rest, %d x %d pixels, with its shape\n", FrameSide, FrameSide);
  std::printf("%-44s %12s %17s\n", "", "time", "wake-ups");
  Measure("drawn from the vectors on this thread", 4, [](int i) {
    const QImage picture = RenderBee(RestState(i), FrameSide);
    (void)ShapeOf(picture);
  });
  BeeFrames drawn(FrameSide);
  Measure("drawn from the vectors on one pool thread", 4, [&drawn](int i) { (void)drawn.Draw(RestState(i)); });
  BeeFrames kept(FrameSide);
  Measure("kept", 400, [&kept](int i) { (void)kept.Rest(i); });
  std::printf("pictures kept: %d of %d frames, %.1f MB\n", kept.kept(), RestFrames,
              kept.kept() * double(FrameSide) * FrameSide * 4 / (1024 * 1024));
  return 0;
}
