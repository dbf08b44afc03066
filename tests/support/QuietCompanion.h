// A companion as the game window holds it that does nothing, for tests to note the one part they look at.
#pragma once
#include <functional>

#include "companion/Companion.h"

namespace qbtest {

// Shows, says and moves nothing; a text read aloud is said at once.
class QuietCompanion : public qb::Companion {
 public:
  void Greet(int, int) override {}
  void SetScreenArea(int, int) override {}
  void Show() override {}
  void Hide() override {}
  void Congratulate() override {}
  void ReactToMistake(const char*) override {}
  void Farewell() override {}
  void ReadAloud(const char*, std::function<void()> whenSaid) override {
    if (whenSaid) whenSaid();
  }
  void StandOnBoard(const qb::CompanionScreen&) override {}
  void EnterScreen(const qb::CompanionScreen&) override {}
  void LeaveScreen() override {}
};

}  // namespace qbtest
