// CAgentCompanion: the game's wrapper around the character service.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "companion/Companion.h"
#include "companion/CompanionScenes.h"
#include "companion/ScreenStack.h"
#include "companion/ServiceLink.h"
#include "core/Ports.h"

namespace qb {

// The wrapper holds every choice that makes the companion behave as it does (where it
// stands, what it plays and says, how long the game pauses) and hands plain requests
// to the service. Until the service has started and loaded its character, and again
// once it has gone, every operation does nothing and no pause is made.
class CAgentCompanion final : public Companion {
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

  // The screens shown, for the service to keep the bee on their free area.
  void StandOnBoard(const CompanionScreen& board) override;
  void EnterScreen(const CompanionScreen& screen) override;
  void LeaveScreen() override;

  bool isReady() const { return ready_; }
  int32_t lastPraiseRoll() const { return praiseRoll_; }
  int32_t lastWrongAnswerRoll() const { return wrongAnswerRoll_; }
  int32_t phraseListDue() const { return nextPhraseList_; }
  const ScreenArea& screenArea() const { return screen_; }

  // The visibility answer comes at once from a live service; this only bounds a stuck one.
  static constexpr int VisibleTimeoutMs = 1000;

 private:
  void Create();
  bool Request(const std::string& line);
  void MoveToPercent(int32_t xPercent, int32_t yPercent, int speed);
  void Pause(int milliseconds);
  bool Usable();
  void RequestScreen(const std::optional<std::string>& line);

  bool ready_ = false;
  int32_t visible_ = 0;
  std::string praisePhrases_[3];
  ScreenArea screen_;
  ScreenStack screens_;
  int32_t praiseRoll_ = 0;
  int32_t nextPhraseList_ = 0;
  int32_t wrongAnswerRoll_ = 0;
  std::unique_ptr<ServiceLink> service_;
  CompanionHooks hooks_;
};

}  // namespace qb
