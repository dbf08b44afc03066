// Keeps the screens shown in order and spells the one on top as a screen request.
#include "companion/ScreenStack.h"

#include "companion/Protocol.h"

namespace qb {

std::optional<std::string> ScreenStack::StandOnBoard(const CompanionScreen& board) {
  board_ = board;
  return TopChanged();
}

std::optional<std::string> ScreenStack::Enter(const CompanionScreen& screen) {
  over_.push_back(screen);
  return TopChanged();
}

std::optional<std::string> ScreenStack::Leave() {
  if (over_.empty()) return std::nullopt;
  over_.pop_back();
  return TopChanged();
}

std::optional<std::string> ScreenStack::TopChanged() {
  const CompanionScreen* top = !over_.empty() ? &over_.back() : board_ ? &*board_ : nullptr;
  if (!top) return std::nullopt;
  std::string line = protocol::ScreenRequest(*top);
  if (line == sent_) return std::nullopt;
  sent_ = line;
  return line;
}

}  // namespace qb
