// The animated companion the game window creates for the run.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "companion/ServiceLink.h"
#include "core/FreePlace.h"
#include "core/Ports.h"
#include "core/Random.h"

namespace qb {

struct CompanionHooks {
  // Holds the game for that many milliseconds after a reaction, while the character
  // finishes on its own: no tick is counted and no input is taken meanwhile.
  std::function<void(int milliseconds)> pause;
  // The character service program; an empty or missing path means no companion.
  std::string servicePath;
  // How long the service may take to start and load its character before the game
  // gives up on it and goes on without a companion.
  int readyTimeoutMs = 3000;
  // Calls `callback` once, `milliseconds` from now, from the game's event loop: how the
  // companion looks for the service's word that a text read aloud has been said. Without
  // it, a text is taken as said as soon as it has been handed over.
  std::function<void(int milliseconds, std::function<void()> callback)> callLater;
  // The language the game's texts are in (an ISO 639 code such as "de"; empty for English):
  // the companion speaks it, and says its texts as the installed translation has them.
  std::string language;
  // The run's generator, which the companion seeds from the clock when it is made and draws
  // its scenes from. None: a generator of its own.
  Random* random = nullptr;
};

// The round's reactions, and the screens the companion stands on, as the game window
// shows them: the board under everything, and the pages and dialogs opened over it. On
// each the companion keeps to the free area, or keeps away while it has none.
class Companion : public CompanionActions {
 public:
  virtual void StandOnBoard(const CompanionScreen& board) = 0;
  virtual void EnterScreen(const CompanionScreen& screen) = 0;
  virtual void LeaveScreen() = 0;  // the last screen entered has closed
  // The full-screen page on top, by its X11 window (0 for none known): the character is drawn
  // inside it from now on, as part of the game's own picture. A companion that draws nothing
  // has no use for it.
  virtual void StandIn(uint32_t window) { (void)window; }
  // Returns once nothing of the character is over what the screen shown last has to be
  // read, as far as a character drawn by another program can say so in a short while: the
  // game asks before a card takes answers. A companion that draws nothing returns at once.
  virtual void AwaitClear() {}
};

// Starts the character service program and asks it for the character at once, so it
// loads while the game starts up; nullptr when `servicePath` is empty or cannot be run.
// Hand it to MakeCompanion.
std::unique_ptr<ServiceLink> StartCompanionService(const std::string& servicePath);

// The companion on `started` when given, or on a service started now from hooks.servicePath.
std::unique_ptr<Companion> MakeCompanion(CompanionHooks hooks,
                                         std::unique_ptr<ServiceLink> started = nullptr);

}  // namespace qb
