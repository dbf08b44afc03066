// Reads the game's request lines, feeds the queue, and draws the bee and its balloon
// about thirty times a second.
#include "companion/service/Stage.h"

#include <errno.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "companion/service/Balloon.h"
#include "companion/service/BeeArt.h"

namespace qb::service {
namespace {

QRect ScreenRect() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

constexpr int BusyFrameMs = 33;   // animations, glides and speech: about 30 frames a second
constexpr int IdleFrameMs = 66;   // hovering in place: still three frames to a wing beat

}  // namespace

Stage::Stage(std::unique_ptr<Voice> voice, int input, int output)
    : voice_(std::move(voice)), input_(input), output_(output) {
  const QRect screen = ScreenRect();
  director_ = std::make_unique<Director>(*voice_, screen.width(), screen.height(), FrameSide);
  if (input_ >= 0) {
    notifier_ = new QSocketNotifier(input_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { ReadInput(); });
  }
  clock_.start();
  frames_.setTimerType(Qt::PreciseTimer);
  connect(&frames_, &QTimer::timeout, this, [this] { NextFrame(); });
  frames_.start(BusyFrameMs);
}

Stage::~Stage() { voice_->Silence(); }

void Stage::ReadInput() {
  char chunk[4096];
  const ssize_t got = read(input_, chunk, sizeof chunk);
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (got <= 0) {
    // The game has gone: so does its companion.
    notifier_->setEnabled(false);
    QCoreApplication::quit();
    return;
  }
  received_.append(chunk, static_cast<size_t>(got));
  size_t end;
  while ((end = received_.find('\n')) != std::string::npos) {
    const std::string line = received_.substr(0, end);
    received_.erase(0, end + 1);
    HandleLine(line);
  }
}

void Stage::HandleLine(const std::string& line) {
  const Request request = ParseRequest(line);
  switch (request.kind) {
    case RequestKind::Load:
      Answer("ready 1");
      break;
    case RequestKind::VisibleQuery:
      Answer(director_->VisibleAfterQueue() ? "visible 1" : "visible 0");
      break;
    case RequestKind::Unload:
      bee_.Withdraw();
      balloon_.Withdraw();
      voice_->Silence();
      QCoreApplication::quit();
      break;
    default:
      director_->Receive(request);
      ReportSaid();  // a say with nothing to say ends at once
      Draw();
      break;
  }
}

void Stage::Answer(const std::string& line) {
  if (output_ < 0) return;
  const std::string whole = line + "\n";
  size_t done = 0;
  while (done < whole.size()) {
    const ssize_t put = write(output_, whole.data() + done, whole.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      QCoreApplication::quit();  // nobody is listening any more
      return;
    }
    done += static_cast<size_t>(put);
  }
}

void Stage::ReportSaid() {
  for (; saidReported_ < director_->saidCount(); ++saidReported_) Answer("spoken");
}

void Stage::NextFrame() {
  const double now = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
  director_->Advance(now - director_->state().clockMs);
  ReportSaid();
  Draw();
  // While the bee only hovers, waiting for the game, a slower frame rate keeps its
  // gentle bobbing and spares the child's computer most of the drawing.
  const int interval = director_->Idle() && !director_->state().speaking ? IdleFrameMs : BusyFrameMs;
  if (frames_.interval() != interval) frames_.setInterval(interval);
}

void Stage::Draw() {
  const CharacterState& state = director_->state();
  if (!state.onScreen || state.away) {
    bee_.Withdraw();
    balloon_.Withdraw();
    return;
  }
  const QRect frame(int(state.x), int(state.y), FrameSide, FrameSide);
  bee_.ShowPicture(RenderBee(state, FrameSide), frame.topLeft());

  const QString text = QString::fromStdString(state.balloon);
  const QRect screen = ScreenRect();
  const Rect r = director_->balloonRoom();
  const QRect room = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top) & screen;
  if (text.isEmpty() || state.presence < 1) {
    balloon_.Withdraw();
    balloonText_.clear();
  } else if (text != balloonText_ || frame != balloonFor_ || room != balloonRoom_ ||
             !balloon_.isVisible()) {
    const QFont font = BalloonFont();
    const BalloonLayout layout = LayOutBalloon(text, font, frame, room.isEmpty() ? screen : room);
    balloon_.ShowPicture(RenderBalloon(text, font, layout), layout.window.topLeft());
    balloonText_ = text;
    balloonFor_ = frame;
    balloonRoom_ = room;
  }
  // Every dialog the game opens is stacked above the bee; raised again at each frame,
  // the bee is hidden behind it for one frame at most instead of blinking out. Raising
  // a window that is already on top changes nothing on the screen.
  if (bee_.isVisible()) bee_.raise();
  if (balloon_.isVisible()) balloon_.raise();
}

}  // namespace qb::service
