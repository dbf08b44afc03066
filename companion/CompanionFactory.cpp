// Creates the run's companion (an absent one until the character service exists).
#include "companion/Companion.h"

namespace qb {
namespace {

class AbsentCompanion final : public CompanionActions {
 public:
  void Greet(int, int) override {}
  void SetScreenArea(int, int) override {}
  void Show() override {}
  void Hide() override {}
  void Congratulate() override {}
  void ReactToMistake(const char*) override {}
  void Farewell() override {}
};

}  // namespace

std::unique_ptr<CompanionActions> MakeCompanion(CompanionHooks) {
  return std::make_unique<AbsentCompanion>();
}

}  // namespace qb
