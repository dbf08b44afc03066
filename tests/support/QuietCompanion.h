// A companion as the game window holds it that does nothing, for tests to note the one part they look at.
#pragma once
#include "companion/Companion.h"
#include "tests/support/QuietActions.h"

namespace qbtest {

// Stands on no screen and in no window; its round's actions are Quiet's.
class QuietCompanion : public Quiet<qb::Companion> {
 public:
  void StandOnBoard(const qb::CompanionScreen&) override {}
  void EnterScreen(const qb::CompanionScreen&) override {}
  void LeaveScreen() override {}
};

}  // namespace qbtest
