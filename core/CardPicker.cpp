// Card picking and rounds: the next card, review questions, starting and completing rounds.
#include "CardPicker.h"

#include <algorithm>

#include "Random.h"

namespace qb {
namespace {

constexpr int MaxCandidates = 7;     // facts in progress that can be asked at a time
constexpr int32_t MaxWeight = 6;
constexpr int32_t LastRewardIndex = 11;

bool InProgress(int32_t m) { return m > MasteryNew && m < MasteryMastered; }

}  // namespace

int32_t NthInRange(const int32_t* values, int32_t count, int32_t n, int32_t low, int32_t high) {
  if (values == nullptr || n < 0) return -1;
  for (int32_t i = 0; i < count; ++i) {
    if (values[i] < low || values[i] > high) continue;
    if (n == 0) return i;
    --n;
  }
  return -1;
}

CardPicker::CardPicker(PlayerRecord& player, const CardTable& cards, RoundHost& host,
                       ProgressKeeper* progress)
    : player_(player), cards_(cards), host_(host), progress_(progress) {}

int32_t CardPicker::cardCount() const { return std::clamp(cards_.cardCount, 0, FactSlots); }

// 6 - (timesCorrect * 5) / timesAsked for a mastered fact that was asked, else 0. Within
// the record's rules this is 1..6; the bounds only matter for a record never repaired.
int64_t CardPicker::ReviewWeight(int32_t card) const {
  const int64_t asked = player_.timesAsked[card];
  if (player_.mastery[card] < MasteryMastered || asked <= 0) return 0;
  const int64_t w = MaxWeight - (int64_t{player_.timesCorrect[card]} * 5) / asked;
  return std::clamp<int64_t>(w, 0, MaxWeight);
}

int32_t CardPicker::PickReviewCard() {
  const int32_t count = cardCount();
  int64_t sum = 0;
  for (int32_t k = 0; k < count; ++k) sum += ReviewWeight(k);
  if (sum <= 0) return -1;
  int64_t r = RandomBelow(static_cast<int32_t>(sum));
  for (int32_t k = 0; k < count; ++k) {
    const int64_t w = ReviewWeight(k);
    if (w == 0) continue;
    r -= w;
    if (r <= 0) return k;
  }
  return -1;
}

// Whether the pick loop can ever end on a card other than `card`: a second fact in
// progress among those asked, or a review question the weighted walk can return. The
// walk returns its first fact for r = 0 and a later one only if the facts before it
// weigh less than sum - 1.
bool CardPicker::CanPickOtherThan(int32_t card, int inProgress) const {
  const int32_t count = cardCount();
  const int asked = std::min(inProgress, MaxCandidates);
  if (asked >= 2) return true;
  if (asked == 1 && NthInRange(player_.mastery, count, 0, 1, 3) != card) return true;

  int64_t sum = 0;
  for (int32_t k = 0; k < count; ++k) sum += ReviewWeight(k);
  int64_t before = 0;
  bool first = true;
  for (int32_t k = 0; k < count; ++k) {
    const int64_t w = ReviewWeight(k);
    if (w == 0) continue;
    if (k != card && (first || before < sum - 1)) return true;
    first = false;
    before += w;
  }
  return false;
}

int32_t CardPicker::PickCard(RoundState& state) {
  const int32_t count = cardCount();
  int inProgress = 0, fresh = 0;
  for (int32_t k = 0; k < count; ++k) {
    if (InProgress(player_.mastery[k])) ++inProgress;
    else if (player_.mastery[k] == MasteryNew) ++fresh;
  }
  if (inProgress == 0) StartRound(state, inProgress, fresh);

  const int32_t previous = state.previousCard;
  if (!CanPickOtherThan(previous, inProgress)) {
    // Only a damaged record gets here; asking the same card again beats never returning.
    state.isReview = false;
    return previous;
  }

  int32_t chosen = -1;
  for (;;) {
    inProgress = std::min(inProgress, MaxCandidates);
    const int32_t a = RandomBelow(inProgress + 1);
    if (a < inProgress) {
      const int32_t b = NthInRange(player_.mastery, count, a, 1, 3);
      if (b >= 0 && b != previous) {
        chosen = b;
        break;
      }
      if (inProgress != 1) continue;
    }
    const int32_t b = PickReviewCard();
    if (b != -1 && b != previous) {
      state.isReview = true;
      chosen = b;
      break;
    }
  }
  state.previousCard = chosen;
  return chosen;
}

void CardPicker::StartRound(RoundState& state, int& inProgress, int& fresh) {
  const int32_t count = cardCount();
  state.gameState = StateStartingRound;
  // A damaged record that was never repaired must still not index past the blocks.
  player_.roundIndex = std::clamp(player_.roundIndex, 0, RoundBlockCount - 1);

  // The round that ended is credited once. With no fact left, the block after it stays
  // empty, and an empty block means there is nothing more to credit, across restarts too.
  const bool nothingLeft = fresh == 0;
  const bool alreadyCredited =
      nothingLeft && (lastRoundCredited_ || player_.rounds[player_.roundIndex].factCount == 0);
  bool changed = false;
  if (fresh < count && !alreadyCredited) {
    CompleteRound();
    if (nothingLeft) lastRoundCredited_ = true;
    changed = true;
  }

  if (!nothingLeft) {
    changed = true;
    RoundBlock& block = player_.rounds[player_.roundIndex];
    const int32_t choice = std::clamp(host_.RunRewardChoice(), 0, LastRewardIndex);
    block.rewardId = 300 + choice;
    int j = 0;
    while (fresh > 0 && j < RoundFactLimit) {
      const int32_t limit = std::min(fresh, count / 2);
      const int32_t c = RandomBelow(limit);
      const int32_t f = NthInRange(player_.mastery, count, c, 0, 0);
      if (f < 0) break;
      player_.mastery[f] = MasteryIntroduced;
      block.facts[j] = f;
      ++inProgress;
      --fresh;
      ++j;
    }
    // Block 9 is reused when a damaged record has run out of blocks; stale entries go.
    std::fill(block.facts + j, block.facts + RoundFactLimit, 0);
    block.factCount = j;
  }
  state.gameState = StateChoosing;
  // Told once the round start is whole. Kept between the credit and the reward choice,
  // the record would hold the credit taken back (SettleRoundStart), which is what the
  // last answer's keeping already holds.
  if (changed && progress_) progress_->RoundChanged();
}

void CardPicker::CompleteRound() {
  host_.StartMusic(host_.trackCount());
  host_.RunRewardWon();
  host_.StartMusic(0);
  if (player_.roundIndex < RoundBlockCount - 1) ++player_.roundIndex;
}

bool SettleRoundStart(PlayerRecord& player, GameState gameState) {
  if (gameState != StateStartingRound) return false;
  if (player.roundIndex <= 0 || player.roundIndex >= RoundBlockCount) return false;
  const RoundBlock& started = player.rounds[player.roundIndex];
  if (started.factCount != 0 || started.rewardId != 0) return false;
  if (player.rounds[player.roundIndex - 1].factCount == 0) return false;
  --player.roundIndex;
  return true;
}

}  // namespace qb
