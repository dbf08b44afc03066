// CAgentCompanion: the companion's scenes, turned into requests to the character service.
#include "companion/AgentCompanion.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cstdlib>

#include "companion/Protocol.h"
#include "core/Random.h"

namespace qb {
namespace {

// A text in the player's language: the translation installed in the application, or the
// English text itself when it has none.
std::string Translated(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

// A list of alternatives with each one looked up on its own, so a translation keeps every
// choice; the English list comes back as it was.
std::string TranslatedAlternatives(std::string_view list) {
  const std::string_view separator = PhraseSeparator;
  std::string said;
  for (;;) {
    const size_t end = list.find(separator);
    said += Translated("Companion", std::string(list.substr(0, end)).c_str());
    if (end == std::string_view::npos) break;
    said += separator;
    list.remove_prefix(end + separator.size());
  }
  return said;
}

}  // namespace

CAgentCompanion::CAgentCompanion(CompanionHooks hooks, std::unique_ptr<ServiceLink> link)
    : service_(std::move(link)),
      hooks_(std::move(hooks)),
      random_(hooks_.random ? *hooks_.random : ownRandom_) {
  random_.SeedFromClock();
  Create();
  praisePhrases_[0] = TranslatedAlternatives(PraisePhraseList0);
  praisePhrases_[1] = TranslatedAlternatives(PraisePhraseList1);
  praisePhrases_[2] = TranslatedAlternatives(PraisePhraseList2);
}

void CAgentCompanion::Create() {
  link_ = Link::Off;
  if (!service_) return;
  if (!service_->Alive() && !(service_->Start() && service_->Send(protocol::LoadRequest()))) {
    service_->Stop();
    return;
  }
  link_ = Link::Starting;
  readyBy_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(hooks_.readyTimeoutMs);
  held_.push_back(protocol::LanguageRequest(CompanionLanguageFor(hooks_.language)));
  held_.push_back(protocol::ShowRequest(false));
  if (!hooks_.callLater) {
    AwaitReady();
    return;
  }
  Settle();
  WatchForReady();
}

void CAgentCompanion::Settle() {
  if (link_ != Link::Starting) return;
  std::string answer;
  if (service_->WaitForAnswer(protocol::ReadyAnswer, 0, answer)) {
    BecomeReady();
  } else if (!service_->Alive() || std::chrono::steady_clock::now() >= readyBy_) {
    TurnOff();
  }
}

bool CAgentCompanion::AwaitReady() {
  if (link_ == Link::Starting) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        readyBy_ - std::chrono::steady_clock::now());
    std::string answer;
    if (service_->WaitForAnswer(protocol::ReadyAnswer,
                                std::max(0, static_cast<int>(left.count())), answer)) {
      BecomeReady();
    } else {
      TurnOff();
    }
  }
  return link_ == Link::Ready;
}

void CAgentCompanion::BecomeReady() {
  link_ = Link::Ready;
  // Handed over in the order they were made; a service that goes meanwhile takes the rest.
  while (!held_.empty() && link_ == Link::Ready) {
    const std::string line = std::move(held_.front());
    held_.pop_front();
    Request(line);
  }
  held_.clear();
}

void CAgentCompanion::TurnOff() {
  link_ = Link::Off;
  held_.clear();
  service_->Stop();
}

void CAgentCompanion::WatchForReady() {
  if (link_ != Link::Starting || lookingForReady_ || !hooks_.callLater) return;
  lookingForReady_ = true;
  hooks_.callLater(ReadyPollMs, [this, still = std::weak_ptr<bool>(alive_)] {
    if (still.expired()) return;
    lookingForReady_ = false;
    Settle();
    WatchForReady();
  });
}

CAgentCompanion::~CAgentCompanion() {
  if (!service_) return;
  if (link_ == Link::Ready) Request(protocol::UnloadRequest());
  // Even a companion that never got ready may have a child to collect.
  service_->Stop();
}

bool CAgentCompanion::Request(const std::string& line) {
  if (link_ == Link::Starting) {
    held_.push_back(line);
    return true;
  }
  if (link_ != Link::Ready) return false;
  const bool sent = service_->Send(line);
  // A service that has gone takes the companion with it; the game goes on without one
  // and without its pauses. A request dropped because the service is busy is just lost.
  if (!sent && !service_->Alive()) link_ = Link::Off;
  return sent;
}

bool CAgentCompanion::Usable() {
  Settle();
  if (link_ == Link::Ready && !service_->Alive()) link_ = Link::Off;
  return link_ != Link::Off;
}

// A pause is the time the character needs for its reaction: only a character that is
// really there gets it, so a start still under way is waited out first.
void CAgentCompanion::Pause(int milliseconds) {
  if (AwaitReady() && hooks_.pause) hooks_.pause(milliseconds);
}

void CAgentCompanion::MoveToPercent(int32_t xPercent, int32_t yPercent, int speed) {
  const ScreenPoint at = PercentOfScreen(screen_, xPercent, yPercent);
  Request(protocol::MoveRequest(at.x, at.y, speed));
}

void CAgentCompanion::Greet(int asked, int correct) {
  if (!Usable()) return;
  const std::string text = QCoreApplication::translate("Companion", GreetingFormat)
                               .arg(QString::number(asked), QString::number(correct))
                               .toStdString();
  Request(protocol::PlayRequest("Greet"));
  Request(protocol::SpeakRequest(text));
  Request(protocol::PlayRequest("GreetReturn"));
}

void CAgentCompanion::SetScreenArea(int width, int height) {
  screen_ = ScreenArea{0, 0, width, height};
}

void CAgentCompanion::Show() {
  if (!Usable()) return;
  Request(protocol::ShowRequest(false));
}

void CAgentCompanion::Hide() {
  if (!Usable()) return;
  Request(protocol::HideRequest(false));
}

void CAgentCompanion::Congratulate() {
  if (!Usable()) return;
  praiseRoll_ = random_.Next() % 100 + 1;
  const PraiseScene scene = ChoosePraiseScene(praiseRoll_);
  MoveToPercent(scene.xPercent, scene.yPercent, CompanionMoveSpeed);
  Request(protocol::PlayRequest(scene.animation));
  Request(protocol::SpeakRequest(praisePhrases_[nextPhraseList_]));
  Request(protocol::PlayRequest(scene.returnAnimation));
  nextPhraseList_ += 1;
  if (nextPhraseList_ > 2) nextPhraseList_ = 0;
  Pause(CompanionReactionPause);
}

void CAgentCompanion::ReactToMistake(const char* tipText) {
  if (!Usable()) return;
  wrongAnswerRoll_ = random_.Next() % 100 + 1;
  const MistakeScene scene = ChooseMistakeScene(wrongAnswerRoll_);
  MoveToPercent(MistakeStandX, MistakeStandY, CompanionMoveSpeed);
  Request(protocol::PlayRequest(scene.animation));
  // The tips are the core's, in English; the child hears the one the tip dialog shows.
  Request(protocol::SpeakRequest(tipText ? Translated("Tips", tipText) : std::string()));
  Request(protocol::PlayRequest(scene.returnAnimation));
  MoveToPercent(MistakeRestX, MistakeRestY, CompanionMoveSpeed);
  Pause(CompanionReactionPause);
}

void CAgentCompanion::Farewell() {
  if (!Usable() || !AwaitReady()) return;
  // The answer arrives at once; without one the last known value stands.
  std::string answer;
  if (Request(protocol::VisibleQuery()) &&
      service_->WaitForAnswer(protocol::VisibleAnswer, VisibleTimeoutMs, answer)) {
    visible_ = std::atoi(answer.c_str() + protocol::VisibleAnswer.size()) != 0 ? 1 : 0;
  }
  if (!Usable()) return;
  if (!visible_) Request(protocol::ShowRequest(true));
  Request(protocol::PlayRequest("Wave"));
  Request(protocol::SpeakRequest(Translated("Companion", FarewellText)));
  Request(protocol::PlayRequest("WaveReturn"));
  Request(protocol::HideRequest(false));
  Pause(CompanionFarewellPause);
}

// The screens are followed even without a character: only the requests are left out.
void CAgentCompanion::StandOnBoard(const CompanionScreen& board) {
  RequestScreen(screens_.StandOnBoard(board));
}

void CAgentCompanion::EnterScreen(const CompanionScreen& screen) {
  RequestScreen(screens_.Enter(screen));
}

void CAgentCompanion::LeaveScreen() { RequestScreen(screens_.Leave()); }

void CAgentCompanion::StandIn(uint32_t window) {
  if (window == 0 || window == window_ || !Usable()) return;
  if (Request(protocol::StageRequest(window))) window_ = window;
}

void CAgentCompanion::AwaitClear() {
  // A character still starting is not on the screen yet.
  if (link_ != Link::Ready || !Usable()) return;
  std::string answer;
  if (Request(protocol::ClearQuery()))
    service_->WaitForAnswer(protocol::ClearAnswer, ClearTimeoutMs, answer);
}

void CAgentCompanion::RequestScreen(const std::optional<std::string>& line) {
  if (line && Usable()) Request(*line);
}

void CAgentCompanion::ReadAloud(const char* text, std::function<void()> whenSaid) {
  const bool handedOver = Usable() && Request(protocol::SayRequest(text ? text : ""));
  if (!handedOver || !hooks_.callLater) {
    if (whenSaid) whenSaid();
    return;
  }
  beingSaid_.push_back({std::chrono::steady_clock::now() +
                            std::chrono::milliseconds(SpokenTimeoutMs),
                        std::move(whenSaid)});
  WatchForSpoken();
}

void CAgentCompanion::CollectSpoken() {
  // Each runs after it has left the queue: a `whenSaid` may ask the companion for more.
  auto sayFirst = [this] {
    std::function<void()> whenSaid = std::move(beingSaid_.front().whenSaid);
    beingSaid_.pop_front();
    if (whenSaid) whenSaid();
  };
  std::string answer;
  while (!beingSaid_.empty() && Usable() && link_ == Link::Ready &&
         service_->WaitForAnswer(protocol::SpokenAnswer, 0, answer))
    sayFirst();
  // A service that has gone says nothing more; one that is silent past the time is stuck.
  while (!beingSaid_.empty() &&
         (!Usable() || beingSaid_.front().giveUpAt <= std::chrono::steady_clock::now()))
    sayFirst();
}

void CAgentCompanion::WatchForSpoken() {
  if (beingSaid_.empty() || watching_ || !hooks_.callLater) return;
  watching_ = true;
  hooks_.callLater(SpokenPollMs, [this, still = std::weak_ptr<bool>(alive_)] {
    if (still.expired()) return;
    watching_ = false;
    CollectSpoken();
    WatchForSpoken();
  });
}

}  // namespace qb
