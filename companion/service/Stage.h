// The service at work: reads requests from the game, runs the queue, shows the bee.
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <string>

#include "companion/Protocol.h"
#include "companion/service/Balloon.h"
#include "companion/service/BeeFrames.h"
#include "companion/service/Director.h"
#include "companion/service/Pace.h"
#include "companion/service/ShapedWindow.h"
#include "companion/service/Voice.h"

namespace qb::service {

inline constexpr int FrameSide = protocol::FrameSide;  // the bee's square frame, in pixels
// The voice lets its sound device go this long after the queue has run dry: its last words
// have been heard out by then.
inline constexpr int VoiceRestMs = 2000;

// The balloon for `text` beside the bee's frame inside `room`, in the largest type from
// the balloon's own down to the smallest that fits it there; none when none does.
std::optional<std::pair<QFont, BalloonLayout>> FitBalloon(const QString& text, const QRect& beeFrame,
                                                          const QRect& room);

class Stage final : public QObject {
 public:
  // Milliseconds since some start, never going back.
  using Clock = std::function<double()>;

  // Requests come from `input` and answers go to `output` (the game's socket: 0 and 1).
  // Time is read from `clock`, by default the real one.
  Stage(std::unique_ptr<Voice> voice, int input, int output, Clock clock = {});
  ~Stage() override;

  // Acts on one request line; public so the line handling can be driven directly.
  void HandleLine(const std::string& line);
  // One frame at the clock's time, as the frame timer runs it: the queue moved on, the
  // windows drawn, the next frame planned.
  void Tick();

  const Director& director() const { return *director_; }
  const Pace& pace() const { return pace_; }
  const BeeFrames& frames() const { return frames_; }
  const ShapedWindow& beeWindow() const { return bee_; }
  // In how many milliseconds the next frame comes; -1 when none is planned.
  int nextFrameInMs() const { return frameTimer_.isActive() ? frameTimer_.interval() : -1; }

 private:
  void ReadInput();
  void Answer(const std::string& line);
  // Answers "spoken" for each say request the queue has finished since the last time.
  void ReportSaid();
  void RestVoice(double now);
  void Draw(const Pace::Frame& frame);
  void Plan(const Pace::Frame& frame, double now);
  // Puts the bee and its balloon inside the game's X11 window `id`, when it has one.
  void EnterWindow(unsigned id);

  std::unique_ptr<Voice> voice_;
  std::unique_ptr<Director> director_;
  int input_, output_;
  Clock clock_;
  QElapsedTimer elapsed_;
  QSocketNotifier* notifier_ = nullptr;
  QTimer frameTimer_;
  double idleSinceMs_ = 0;  // when the queue last ran dry, on the clock; -1 while it runs
  bool voiceRested_ = true;
  Pace pace_;
  BeeFrames frames_{FrameSide};
  std::string received_;
  int saidReported_ = 0;
  // The game's window the bee is drawn in, none until the game names one. Made before the
  // bee's windows, and so gone after them: a window takes its child windows with it.
  std::unique_ptr<QWindow> gameWindow_;
  ShapedWindow bee_;
  ShapedWindow balloon_;
  QString balloonText_;
  QRect balloonFor_;
  QRect balloonRoom_;
};

}  // namespace qb::service
