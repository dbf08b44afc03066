// CAgentCompanion: the game's wrapper around the character service.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "companion/Companion.h"
#include "companion/CompanionScenes.h"
#include "companion/ServiceLink.h"
#include "core/Ports.h"

namespace qb {

// The wrapper holds every choice that makes the companion behave as it does (where it
// stands, what it plays and says, how long the game pauses) and hands plain requests
// to the service. Until the service has started and loaded its character, and again
// once it has gone, every operation does nothing and no pause is made.
class CAgentCompanion final : public CompanionActions {
 public:
  // Seeds the random generator from the clock, starts the service through `service`,
  // loads the character, sets its language and shows it.
  CAgentCompanion(CompanionHooks hooks, std::unique_ptr<ServiceLink> service);
  ~CAgentCompanion() override;
  CAgentCompanion(const CAgentCompanion&) = delete;
  CAgentCompanion& operator=(const CAgentCompanion&) = delete;

  void Greet(int asked, int correct) override;
  void SetScreenArea(int width, int height) override;
  void Show() override;
  void Hide() override;
  void Congratulate() override;
  void ReactToMistake(const char* tipText) override;
  void Farewell() override;

  bool isReady() const { return ready; }
  int32_t lastPraiseRoll() const { return praiseRoll; }
  int32_t lastWrongAnswerRoll() const { return wrongAnswerRoll; }
  int32_t phraseListDue() const { return nextPhraseList; }
  const ScreenArea& screenArea() const { return screen; }

  // The visibility answer comes at once from a live service; this only bounds a stuck one.
  static constexpr int VisibleTimeoutMs = 1000;

 private:
  void Create();
  bool Request(const std::string& line);
  void MoveToPercent(int32_t xPercent, int32_t yPercent, int speed);
  void Pause(int milliseconds);
  bool Usable();

  bool ready = false;
  int32_t characterId = 0;
  int32_t requestId = 0;   // numbers every request made; nothing reads it
  int32_t visible = 0;
  std::string praisePhrases[3];
  ScreenArea screen;
  int32_t praiseRoll = 0;
  int32_t nextPhraseList = 0;
  int32_t wrongAnswerRoll = 0;
  std::unique_ptr<ServiceLink> service;
  int lastResult = 0;      // 0 when the last creation step or request went through, -1 not

  CompanionHooks hooks_;
};

}  // namespace qb
