// CAgentCompanion: the game's wrapper around the character service.
#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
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
// to the service. The game does not wait for the service to load its character: the
// requests made meanwhile are held, in order, and handed over once it has answered
// "ready". A service that cannot start, goes away, or has not answered within the
// hooks' readyTimeoutMs turns the companion off: every operation then does nothing,
// held requests are dropped and no pause is made.
class CAgentCompanion final : public Companion {
 public:
  // Seeds the random generator from the clock, starts the service through `service`
  // (unless it is alive already, started by StartCompanionService, which asked for the
  // character), asks it to load the character, and holds the language and the show for
  // when it has. Without hooks.callLater there is no later to hear "ready" in, and the
  // constructor waits for it as long as the hooks allow.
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
  void ReadAloud(const char* text, std::function<void()> whenSaid) override;

  // The screens shown, for the service to keep the bee on their free area.
  void StandOnBoard(const CompanionScreen& board) override;
  void EnterScreen(const CompanionScreen& screen) override;
  void LeaveScreen() override;
  void StandIn(uint32_t window) override;
  void AwaitClear() override;

  bool isReady() const { return link_ == Link::Ready; }
  // Started and not yet answered: requests are held for it.
  bool isStarting() const { return link_ == Link::Starting; }
  int32_t lastPraiseRoll() const { return praiseRoll_; }
  int32_t lastWrongAnswerRoll() const { return wrongAnswerRoll_; }
  int32_t phraseListDue() const { return nextPhraseList_; }
  const ScreenArea& screenArea() const { return screen_; }

  // The visibility answer comes at once from a live service; this only bounds a stuck one.
  static constexpr int VisibleTimeoutMs = 1000;
  // The service answers a clear? in a frame's time; a busy machine may take longer, and
  // the game goes on without the answer after this.
  static constexpr int ClearTimeoutMs = 250;
  // How often the service's "spoken" is looked for while a text is being read aloud, and
  // how long a text may wait behind the character's other requests and be said before a
  // service that never answers is taken to have said it.
  static constexpr int SpokenPollMs = 50;
  static constexpr int SpokenTimeoutMs = 20000;
  // How often the service's "ready" is looked for while it starts.
  static constexpr int ReadyPollMs = 20;

 private:
  void Create();
  // Takes in the service's "ready", or its failure to give one in time, without waiting.
  void Settle();
  // Waits out the rest of the start when the companion is still starting; true once ready.
  bool AwaitReady();
  void BecomeReady();
  void TurnOff();
  void WatchForReady();
  bool Request(const std::string& line);
  void MoveToPercent(int32_t xPercent, int32_t yPercent, int speed);
  void Pause(int milliseconds);
  bool Usable();
  void RequestScreen(const std::optional<std::string>& line);
  // Runs the `whenSaid` of each text the service has said (or will never say), and looks
  // again later while any is left.
  void CollectSpoken();
  void WatchForSpoken();

  enum class Link { Off, Starting, Ready };
  Link link_ = Link::Off;
  std::chrono::steady_clock::time_point readyBy_;
  std::deque<std::string> held_;     // requests made before "ready", in order
  bool lookingForReady_ = false;     // a look for "ready" is due from callLater
  int32_t visible_ = 0;
  std::string praisePhrases_[3];
  ScreenArea screen_;
  ScreenStack screens_;
  uint32_t window_ = 0;  // the window the service was last told to draw in
  int32_t praiseRoll_ = 0;
  int32_t nextPhraseList_ = 0;
  int32_t wrongAnswerRoll_ = 0;
  std::unique_ptr<ServiceLink> service_;
  CompanionHooks hooks_;
  Random ownRandom_;  // when the hooks bring none
  Random& random_;

  struct BeingSaid {
    std::chrono::steady_clock::time_point giveUpAt;
    std::function<void()> whenSaid;
  };
  std::deque<BeingSaid> beingSaid_;  // in the order the service says them
  bool watching_ = false;            // a look for "spoken" is due from callLater
  // Expires with the companion, so a look that comes after it has gone does nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qb
