// The animated companion the game window creates for the run.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/Ports.h"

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
};

std::unique_ptr<CompanionActions> MakeCompanion(CompanionHooks hooks);

}  // namespace qb
