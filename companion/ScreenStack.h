// The screens the game shows one over another, and the request that tells the service the one on top.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/FreePlace.h"

namespace qb {

// The board lies under everything; pages and dialogs open over it and close in turn.
// Each change answers the screen request for the screen now on top, or nothing when the
// service has that one already.
class ScreenStack {
 public:
  // The board shows something new; it takes the place of the board before.
  std::optional<std::string> StandOnBoard(const CompanionScreen& board);
  // `screen` opens over what is shown; Leave closes the last one opened.
  std::optional<std::string> Enter(const CompanionScreen& screen);
  std::optional<std::string> Leave();

 private:
  std::optional<std::string> TopChanged();

  std::optional<CompanionScreen> board_;
  std::vector<CompanionScreen> over_;
  std::string sent_;
};

}  // namespace qb
