// Creates the run's companion: the wrapper around the character service program.
#include "companion/Companion.h"

#include "companion/AgentCompanion.h"
#include "companion/Protocol.h"
#include "companion/ServiceProcess.h"

namespace qb {

// Starts the service process ahead of the companion and then wraps it, or a process not yet
// started, in the CAgentCompanion that owns it.
std::unique_ptr<ServiceLink> StartCompanionService(const std::string& servicePath) {
  auto service = std::make_unique<ServiceProcess>(servicePath);
  // When the request fails after a start, the destructor of service stops the child.
  if (!service->Start() || !service->Send(protocol::LoadRequest())) return nullptr;
  return service;
}

std::unique_ptr<Companion> MakeCompanion(CompanionHooks hooks, std::unique_ptr<ServiceLink> started) {
  std::unique_ptr<ServiceLink> service =
      started ? std::move(started) : std::make_unique<ServiceProcess>(hooks.servicePath);
  return std::make_unique<CAgentCompanion>(std::move(hooks), std::move(service));
}

}  // namespace qb
