// CAgentCompanion: the companion's scenes, turned into requests to the character service.
#include "companion/AgentCompanion.h"

#include <cstdio>
#include <cstdlib>

#include "companion/Protocol.h"
#include "core/Random.h"

namespace qb {

CAgentCompanion::CAgentCompanion(CompanionHooks hooks, std::unique_ptr<ServiceLink> link)
    : service(std::move(link)), hooks_(std::move(hooks)) {
  SeedRandomFromClock();
  Create();
  praisePhrases[0] = PraisePhraseList0;
  praisePhrases[1] = PraisePhraseList1;
  praisePhrases[2] = PraisePhraseList2;
  praiseRoll = 0;
  nextPhraseList = 0;
  wrongAnswerRoll = 0;
}

void CAgentCompanion::Create() {
  ready = false;
  lastResult = -1;
  if (!service || !service->Start()) return;
  // Load the character: the service answers "ready ID" once it has it.
  std::string answer;
  if (!service->Send(protocol::LoadRequest()) ||
      !service->WaitForAnswer(protocol::ReadyAnswer, hooks_.readyTimeoutMs, answer)) {
    service->Stop();
    return;
  }
  characterId = static_cast<int32_t>(std::atoi(answer.c_str() + protocol::ReadyAnswer.size()));
  if (!Request(protocol::LanguageRequest(CompanionLanguage)) ||
      !Request(protocol::ShowRequest(false))) {
    service->Stop();
    return;
  }
  lastResult = 0;
  ready = true;
}

CAgentCompanion::~CAgentCompanion() {
  if (!service) return;
  if (ready) Request(protocol::UnloadRequest());
  // Even a companion that never got ready may have a child to collect.
  service->Stop();
}

bool CAgentCompanion::Request(const std::string& line) {
  ++requestId;
  const bool sent = service->Send(line);
  lastResult = sent ? 0 : -1;
  // A service that has gone takes the companion with it; the game goes on without one
  // and without its pauses. A request dropped because the service is busy is just lost.
  if (!sent && !service->Alive()) ready = false;
  return sent;
}

bool CAgentCompanion::Usable() {
  if (ready && !service->Alive()) ready = false;
  return ready;
}

void CAgentCompanion::Pause(int milliseconds) {
  if (ready && hooks_.pause) hooks_.pause(milliseconds);
}

void CAgentCompanion::MoveToPercent(int32_t xPercent, int32_t yPercent, int speed) {
  const ScreenPoint at = PercentOfScreen(screen, xPercent, yPercent);
  Request(protocol::MoveRequest(at.x, at.y, speed));
}

void CAgentCompanion::Greet(int asked, int correct) {
  if (!Usable()) return;
  char text[160];
  std::snprintf(text, sizeof text, GreetingFormat, asked, correct);
  Request(protocol::PlayRequest("Greet"));
  Request(protocol::SpeakRequest(text));
  Request(protocol::PlayRequest("GreetReturn"));
}

void CAgentCompanion::SetScreenArea(int width, int height) {
  screen = ScreenArea{0, 0, width, height};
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
  praiseRoll = NextRandom() % 100 + 1;
  const PraiseScene scene = ChoosePraiseScene(praiseRoll);
  MoveToPercent(scene.xPercent, scene.yPercent, CompanionMoveSpeed);
  Request(protocol::PlayRequest(scene.animation));
  Request(protocol::SpeakRequest(praisePhrases[nextPhraseList]));
  Request(protocol::PlayRequest(scene.returnAnimation));
  nextPhraseList += 1;
  if (nextPhraseList > 2) nextPhraseList = 0;
  Pause(CompanionReactionPause);
}

void CAgentCompanion::ReactToMistake(const char* tipText) {
  if (!Usable()) return;
  wrongAnswerRoll = NextRandom() % 100 + 1;
  const MistakeScene scene = ChooseMistakeScene(wrongAnswerRoll);
  MoveToPercent(MistakeStandX, MistakeStandY, CompanionMoveSpeed);
  Request(protocol::PlayRequest(scene.animation));
  Request(protocol::SpeakRequest(tipText ? tipText : ""));
  Request(protocol::PlayRequest(scene.returnAnimation));
  MoveToPercent(MistakeRestX, MistakeRestY, CompanionMoveSpeed);
  Pause(CompanionReactionPause);
}

void CAgentCompanion::Farewell() {
  if (!Usable()) return;
  // The answer arrives at once; without one the last known value stands.
  std::string answer;
  if (Request(protocol::VisibleQuery()) &&
      service->WaitForAnswer(protocol::VisibleAnswer, VisibleTimeoutMs, answer)) {
    visible = std::atoi(answer.c_str() + protocol::VisibleAnswer.size()) != 0 ? 1 : 0;
  }
  if (!Usable()) return;
  if (!visible) Request(protocol::ShowRequest(true));
  Request(protocol::PlayRequest("Wave"));
  Request(protocol::SpeakRequest(FarewellText));
  Request(protocol::PlayRequest("WaveReturn"));
  Request(protocol::HideRequest(false));
  Pause(CompanionFarewellPause);
}

}  // namespace qb
