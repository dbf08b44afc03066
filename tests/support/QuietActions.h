// Companions that do nothing, for tests to note the one part they look at: the round's actions alone, or as the game window holds them.
#pragma once
#include <functional>

#include "core/Ports.h"

namespace qbtest {

// The round's actions over `Port` (CompanionActions, or a port built on it): each shows, says
// and moves nothing, and a text read aloud is said at once.
template <class Port>
class Quiet : public Port {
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
};

}  // namespace qbtest
