// The null game: wiring the flow and the flash-card plan on the null ports, and answering as a player would.
#include "null/NullGame.h"

#include <utility>

namespace qb {

// Drives the round flow on ports held in this same object: a caller picks a plan, calls Start,
// ticks until an answer is awaited, then answers right or wrong. The flow first gets empty ports
// and receives the real set in the body, once every member exists.
NullGame::NullGame(PlayerRecord& player, std::function<int()> chooseReward, Random random)
    : host(player, std::move(chooseReward)),
      progress(player),
      player_(player),
      random_(random),
      picker_(cards_),
      flow_(player, cards_, tips_, random_, RoundPorts{}),
      ports_{&view, &sounds, &music, &companion, &picker_, &progress, &clock, &answers,
             [this](int32_t card) {
               // Read at each call, so the switch can change mid-game; `card` must be a valid
               // index.
               return readQuestionsAloud ? std::string(cards_.cards[card].question) : std::string();
             },
             &host} {
  flow_.SetPorts(ports_);
  BuildCardTable(cards_, tips_);
  flow_.SetScreenSize(640, 480);
}

void NullGame::UseSpacedPractice(const std::vector<AnswerRecord>& log, int32_t fluencyMs) {
  spaced_ = std::make_unique<SpacedPlan>(clock, puzzle, fluencyMs, log);
  ports_.plan = plan_ = spaced_.get();
  flow_.SetPorts(ports_);
}

void NullGame::UseRounds() {
  ports_.plan = plan_ = &picker_;
  flow_.SetPorts(ports_);
  // Freed last, after plan_ and the flow's ports have moved to the picker.
  spaced_.reset();
}

void NullGame::Start() {
  flow_.SetUp(RunStartState(random_));
  NameUnnamedPlayer(player_);
  flow_.ShowNextCard();
}

void AnswerShownCard(RoundFlow& flow, RecordingView& view, const CardTable& cards, bool right) {
  const RoundState& s = flow.state();
  if (s.gameState == StateTyping) {
    // The text must be in the box before OK is pressed.
    view.boxText = right ? cards.cards[s.currentCard].answer : "-1";
    flow.OnCommandButton(ButtonOk);
  } else {
    // The next slot is the wrong one; from the last slot it wraps to 0.
    flow.OnCommandButton(right ? s.correctSlot : (s.correctSlot + 1) % AnswerChoiceCount);
  }
}

bool NullGame::TickUntilAnswering(int limit) {
  for (int i = 0; i < limit && !AwaitsAnswer(flow_.state().gameState); ++i) flow_.OnTick();
  // Checked again so that a state reached on the very last tick still counts.
  return AwaitsAnswer(flow_.state().gameState);
}

}  // namespace qb
