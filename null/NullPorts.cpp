// The null front end's ports: what each one writes down.
#include "null/NullPorts.h"

#include <memory>

namespace qb {

// Turns the calls made by the flow and the picker into plain lists, flags and counters that a
// caller can read afterwards. The view and the host take part in play as well: a hook can run
// while a tip is open, and a scripted function supplies the reward choices. The host reads the
// live player record at each call, so its lists show the record as it stood then.
std::string RecordingView::VisibleButtons() const {
  std::string s;
  for (int i = 0; i < CommandButtonCount; ++i)
    if (shown[i]) s += static_cast<char>('0' + i);
  return s;
}

void RecordingView::ShowCommandButton(int index, bool show) {
  if (index < 0 || index >= CommandButtonCount) {
    ++badCalls;
    return;
  }
  shown[index] = show;
}

void RecordingView::DrawButtonFace(int index, const char* text, FaceRole role) {
  if (index < 0 || index >= CommandButtonCount || text == nullptr) {
    ++badCalls;
    return;
  }
  faces.push_back({index, text, role});
  if (index == ButtonQuestion && role == FaceRole::Question) ++cardsShown;
}

void RecordingView::RunTipDialog(const char* tipText) {
  if (tipText == nullptr) {
    ++badCalls;
    return;
  }
  tips.emplace_back(tipText);
  // The hook runs after the tip is stored and before this call returns, so it already finds the
  // tip in the list.
  if (whileTipIsOpen) whileTipIsOpen();
}

std::function<int()> Cycle(std::vector<int> choices) {
  // The position lives on the heap, so copies of the returned function share one sequence: choices
  // 5 and 7 give 5, 7, 5 whichever copy is called. An empty list gives 0 and never reaches the
  // modulo.
  auto next = std::make_shared<size_t>(0);
  return [choices = std::move(choices), next] {
    return choices.empty() ? 0 : choices[(*next)++ % choices.size()];
  };
}

ScriptedHost::ScriptedHost(const PlayerRecord& player, std::function<int()> choose)
    : player_(player), choose_(std::move(choose)) {}

int ScriptedHost::RunRewardChoice() {
  choiceRoundIndex.push_back(player_.roundIndex);
  events.push_back('C');
  return choose_ ? choose_() : 0;
}

void ScriptedHost::RunRewardWon() {
  wonRoundIndex.push_back(player_.roundIndex);
  // A roundIndex outside the blocks is still logged, with reward 0, instead of indexing past the
  // array.
  const bool inRange = player_.roundIndex >= 0 && player_.roundIndex < RoundBlockCount;
  wonRewardId.push_back(inRange ? player_.rounds[player_.roundIndex].rewardId : 0);
  events.push_back('W');
}

void ScriptedHost::StartMusic(int track) {
  music.push_back(track);
  events.push_back(track == 0 ? '0' : 'T');
}

TimeStamp ScriptedClock::WallNow() const {
  TimeStamp now = start;
  // Integer division drops part seconds: a reading of 1999 ms adds 1 second.
  now.unixSeconds += nowMs_ / 1000;
  return now;
}

void RecordingCompanion::Greet(int asked, int correct) {
  calls.push_back("greet " + std::to_string(asked) + " " + std::to_string(correct));
}

void RecordingCompanion::SetScreenArea(int width, int height) {
  calls.push_back("screen " + std::to_string(width) + "x" + std::to_string(height));
}

void RecordingCompanion::ReactToMistake(const char* tipText) {
  calls.push_back(std::string("mistake ") + (tipText ? tipText : ""));
}

void RecordingCompanion::ReadAloud(const char* text, std::function<void()> whenSaid) {
  calls.push_back(std::string("say ") + (text ? text : ""));
  // The callback runs before ReadAloud returns, so the caller must be ready to be re-entered here.
  if (whenSaid) whenSaid();
}

}  // namespace qb
