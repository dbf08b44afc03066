// The service at work: reads requests from the game, runs the queue, shows the bee.
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>
#include <string>

#include "companion/Protocol.h"
#include "companion/service/Director.h"
#include "companion/service/ShapedWindow.h"
#include "companion/service/Voice.h"

namespace qb::service {

inline constexpr int FrameSide = protocol::FrameSide;  // the bee's square frame, in pixels

class Stage final : public QObject {
 public:
  // Requests come from `input` and answers go to `output` (the game's socket: 0 and 1).
  Stage(std::unique_ptr<Voice> voice, int input, int output);
  ~Stage() override;

  // Acts on one request line; public so the line handling can be driven directly.
  void HandleLine(const std::string& line);
  const Director& director() const { return *director_; }

 private:
  void ReadInput();
  void Answer(const std::string& line);
  // Answers "spoken" for each say request the queue has finished since the last time.
  void ReportSaid();
  void NextFrame();
  void Draw();

  std::unique_ptr<Voice> voice_;
  std::unique_ptr<Director> director_;
  int input_, output_;
  QSocketNotifier* notifier_ = nullptr;
  QTimer frames_;
  QElapsedTimer clock_;
  std::string received_;
  int saidReported_ = 0;
  ShapedWindow bee_;
  ShapedWindow balloon_;
  QString balloonText_;
  QRect balloonFor_;
  QRect balloonRoom_;
};

}  // namespace qb::service
