// Reads the game's request lines, feeds the queue, and draws the bee and its balloon: about
// thirty frames a second while something happens, fewer while the bee only hovers, none
// while nothing is on the screen.
#include "companion/service/Stage.h"

#include <errno.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>

#include "companion/service/Balloon.h"
#include "companion/service/PaintAlone.h"

namespace qb::service {
namespace {

QRect ScreenRect() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// Whether the X server has a window `id`: the game's page may have closed before its name
// arrived. Asked on Qt's own connection, so it is in order with what Qt asks next.
bool X11WindowExists(unsigned id) {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection || id == 0) return false;
  xcb_get_geometry_reply_t* reply =
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
  const bool exists = reply != nullptr;
  free(reply);
  return exists;
}

// Waits until the X server has carried out everything sent on Qt's connection so far.
void SyncWithServer() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

std::optional<std::pair<QFont, BalloonLayout>> FitBalloon(const QString& text, const QRect& beeFrame,
                                                          const QRect& room) {
  if (room.isEmpty()) return std::nullopt;
  for (int pixels = BalloonFont().pixelSize(); pixels >= SmallestBalloonPixels; pixels -= 2) {
    const QFont font = BalloonFont(pixels);
    const BalloonLayout layout = LayOutBalloon(text, font, beeFrame, room);
    if (layout.fits) return std::make_pair(font, layout);
  }
  return std::nullopt;
}

Stage::Stage(std::unique_ptr<Voice> voice, int input, int output, Clock clock)
    : voice_(std::move(voice)), input_(input), output_(output), clock_(std::move(clock)) {
  if (!clock_) {
    elapsed_.start();
    clock_ = [this] { return static_cast<double>(elapsed_.nsecsElapsed()) / 1e6; };
  }
  const QRect screen = ScreenRect();
  director_ = std::make_unique<Director>(*voice_, screen.width(), screen.height(), FrameSide);
  director_->Advance(clock_());
  if (input_ >= 0) {
    notifier_ = new QSocketNotifier(input_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { ReadInput(); });
  }
  frameTimer_.setSingleShot(true);
  connect(&frameTimer_, &QTimer::timeout, this, [this] { Tick(); });
}

Stage::~Stage() { voice_->Silence(); }

void Stage::ReadInput() {
  char chunk[4096];
  const ssize_t got = read(input_, chunk, sizeof chunk);
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (got <= 0) {
    // The game has gone: so does its companion. Ended with exit, not quit: Qt's quit first
    // asks every window to close, and one inside the game's window refuses.
    notifier_->setEnabled(false);
    QCoreApplication::exit(0);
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
    case RequestKind::ClearQuery:
      // The screen acted when it came: this frame shows where it has put the bee, and the
      // round trip has the X server move the windows before the game paints its answers.
      Tick();
      SyncWithServer();
      Answer(std::string(protocol::ClearAnswer));
      break;
    case RequestKind::Stage:
      EnterWindow(static_cast<unsigned>(request.first));
      break;
    case RequestKind::Unload:
      bee_.Withdraw();
      balloon_.Withdraw();
      voice_->Silence();
      QCoreApplication::exit(0);
      break;
    default: {
      const bool wasResting = director_->Resting();
      // The request begins now, not at the last frame, which may be a while ago at rest.
      director_->Advance(clock_() - director_->state().clockMs);
      director_->Receive(request);
      ReportSaid();  // a say with nothing to say ends at once
      // Still only hovering (a language, a screen that leaves the bee where it is): the
      // frames go on as they were.
      if (!wasResting || !director_->Resting()) Tick();
      break;
    }
  }
}

void Stage::EnterWindow(unsigned id) {
  if (gameWindow_ && gameWindow_->winId() == id) return;
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !X11WindowExists(id)) return;
  std::unique_ptr<QWindow> window(QWindow::fromWinId(id));
  if (!window) return;
  bee_.EmbedIn(*window);
  balloon_.EmbedIn(*window);
  gameWindow_ = std::move(window);  // the window before, with no child left, goes
}

void Stage::Answer(const std::string& line) {
  if (output_ < 0) return;
  const std::string whole = line + "\n";
  size_t done = 0;
  while (done < whole.size()) {
    const ssize_t put = write(output_, whole.data() + done, whole.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      QCoreApplication::exit(0);  // nobody is listening any more
      return;
    }
    done += static_cast<size_t>(put);
  }
}

void Stage::ReportSaid() {
  for (; saidReported_ < director_->saidCount(); ++saidReported_) Answer("spoken");
}

void Stage::Tick() {
  const double now = clock_();
  director_->Advance(now - director_->state().clockMs);
  ReportSaid();
  RestVoice(now);
  const Pace::Frame frame = pace_.Next(director_->Resting(), now);
  Draw(frame);
  Plan(frame, now);
}

void Stage::RestVoice(double now) {
  if (!director_->Idle()) {
    idleSinceMs_ = -1;
    voiceRested_ = false;
    return;
  }
  if (idleSinceMs_ < 0) idleSinceMs_ = now;
  if (!voiceRested_ && now - idleSinceMs_ >= VoiceRestMs) {
    voice_->Rest();
    voiceRested_ = true;
  }
}

void Stage::Plan(const Pace::Frame& frame, double now) {
  const CharacterState& state = director_->state();
  int next = -1;
  // The frames of the hovering and the voice's rest need no precision, and may be
  // bunched with other wake-ups.
  bool precise = false;
  if (state.onScreen && !state.away) {
    next = frame.nextInMs;
    precise = frame.restFrame < 0;
  } else if (!director_->Idle()) {
    // Nothing to draw: the queue only needs waking when the request under way is over,
    next = static_cast<int>(std::ceil(director_->RemainingMs()));
    precise = true;
  } else if (!voiceRested_) {
    // and the voice when it may rest.
    next = static_cast<int>(std::ceil(idleSinceMs_ + VoiceRestMs - now));
  }
  if (next < 0) {
    frameTimer_.stop();
    return;
  }
  frameTimer_.setTimerType(precise ? Qt::PreciseTimer : Qt::CoarseTimer);
  frameTimer_.start(std::max(1, next));
}

void Stage::Draw(const Pace::Frame& at) {
  const CharacterState& state = director_->state();
  if (!state.onScreen || state.away) {
    bee_.Withdraw();
    balloon_.Withdraw();
    balloonText_.clear();
    return;
  }
  const QRect frame(int(state.x), int(state.y), FrameSide, FrameSide);
  if (at.restFrame >= 0) {
    const BeePicture& rest = frames_.Rest(at.restFrame);
    bee_.ShowPicture(rest.picture, rest.shape, frame.topLeft());
  } else {
    CharacterState drawn = state;
    drawn.clockMs = at.artMs;
    const BeePicture live = frames_.Draw(drawn);
    bee_.ShowPicture(live.picture, live.shape, frame.topLeft());
  }

  const QString text = QString::fromStdString(state.balloon);
  const QRect screen = ScreenRect();
  const Rect r = director_->balloonRoom();
  const QRect room = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top) & screen;
  if (text.isEmpty() || state.presence < 1) {
    balloon_.Withdraw();
    balloonText_.clear();
  } else if (text != balloonText_ || frame != balloonFor_ || room != balloonRoom_) {
    // A balloon that does not fit in its room, even in a smaller type, is not shown: the
    // words are still heard, and nothing the screen shows is hidden under them.
    std::optional<std::pair<QFont, BalloonLayout>> fitted = FitBalloon(text, frame, room);
    if (fitted) {
      // Named, not bound: clang 14 cannot capture a structured binding in a lambda.
      const QFont& font = fitted->first;
      const BalloonLayout& layout = fitted->second;
      balloon_.ShowPicture(PaintAlone([&] { return RenderBalloon(text, font, layout); }),
                           layout.window.topLeft());
    } else {
      balloon_.Withdraw();
    }
    balloonText_ = text;
    balloonFor_ = frame;
    balloonRoom_ = room;
  }
  // A window of its own, the bee is covered by every window the game opens; raised again
  // at each frame, it is hidden behind one for one frame at most instead of blinking out.
  // Inside the game's window it keeps above the other windows in there; the game's own
  // windows over that one stay in front of it. Raising a window that is already on top
  // changes nothing on the screen.
  if (bee_.isVisible()) bee_.raise();
  if (balloon_.isVisible()) balloon_.raise();
}

}  // namespace qb::service
