// Creates the run's companion: the wrapper around the character service program.
#include "companion/Companion.h"

#include "companion/AgentCompanion.h"
#include "companion/ServiceProcess.h"

namespace qb {

std::unique_ptr<Companion> MakeCompanion(CompanionHooks hooks) {
  auto service = std::make_unique<ServiceProcess>(hooks.servicePath);
  return std::make_unique<CAgentCompanion>(std::move(hooks), std::move(service));
}

}  // namespace qb
