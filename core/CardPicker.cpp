// The flash-card plan: the next card, review questions, and the facts each round introduces.
#include "CardPicker.h"

#include <algorithm>

#include "SettingsRecord.h"

namespace qb {
namespace {

constexpr int MaxCandidates = 7;     // facts in progress that can be asked at a time
constexpr int32_t MaxWeight = 6;

bool InProgress(int32_t m) { return m > MasteryNew && m < MasteryMastered; }

// 6 - (timesCorrect * 5) / timesAsked for a mastered fact that was asked, else 0. Within
// the record's rules this is 1..6; the bounds only matter for a record never repaired.
int64_t ReviewWeight(const PlayerRecord& player, int32_t card) {
  const int64_t asked = player.timesAsked[card];
  if (player.mastery[card] < MasteryMastered || asked <= 0) return 0;
  const int64_t w = MaxWeight - (int64_t{player.timesCorrect[card]} * 5) / asked;
  return std::clamp<int64_t>(w, 0, MaxWeight);
}

struct Counts {
  int inProgress = 0;
  int fresh = 0;
};

Counts CountFacts(const PlayerRecord& player, int32_t count) {
  Counts c;
  for (int32_t k = 0; k < count; ++k) {
    if (InProgress(player.mastery[k])) ++c.inProgress;
    else if (player.mastery[k] == MasteryNew) ++c.fresh;
  }
  return c;
}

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

int32_t CardPicker::cardCount() const { return std::clamp(cards_.cardCount, 0, FactSlots); }

int32_t CardPicker::PickReviewCard(const PlayerRecord& player, Random& random) const {
  const int32_t count = cardCount();
  int64_t sum = 0;
  for (int32_t k = 0; k < count; ++k) sum += ReviewWeight(player, k);
  if (sum <= 0) return -1;
  int64_t r = random.Below(static_cast<int32_t>(sum));
  for (int32_t k = 0; k < count; ++k) {
    const int64_t w = ReviewWeight(player, k);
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
bool CardPicker::CanPickOtherThan(const PlayerRecord& player, int32_t card, int inProgress) const {
  const int32_t count = cardCount();
  const int asked = std::min(inProgress, MaxCandidates);
  if (asked >= 2) return true;
  if (asked == 1 && NthInRange(player.mastery, count, 0, 1, 3) != card) return true;

  int64_t sum = 0;
  for (int32_t k = 0; k < count; ++k) sum += ReviewWeight(player, k);
  int64_t before = 0;
  bool first = true;
  for (int32_t k = 0; k < count; ++k) {
    const int64_t w = ReviewWeight(player, k);
    if (w == 0) continue;
    if (k != card && (first || before < sum - 1)) return true;
    first = false;
    before += w;
  }
  return false;
}

CardPick CardPicker::NextCard(const PlayerRecord& player, const RoundState& state,
                              Random& random) const {
  const int32_t count = cardCount();
  const int inProgress = std::min(CountFacts(player, count).inProgress, MaxCandidates);
  const int32_t previous = state.previousCard;
  // Only a damaged record gets here; asking the same card again beats never returning.
  if (!CanPickOtherThan(player, previous, inProgress)) return CardPick{previous, false};

  for (;;) {
    const int32_t a = random.Below(inProgress + 1);
    if (a < inProgress) {
      const int32_t b = NthInRange(player.mastery, count, a, 1, 3);
      if (b >= 0 && b != previous) return CardPick{b, false};
      if (inProgress != 1) continue;
    }
    const int32_t b = PickReviewCard(player, random);
    if (b != -1 && b != previous) return CardPick{b, true};
  }
}

RoundDue CardPicker::RoundIsDue(const PlayerRecord& player) const {
  const int32_t count = cardCount();
  const Counts c = CountFacts(player, count);
  RoundDue due;
  if (c.inProgress != 0) return due;
  due.over = true;
  // The round that ended is credited once. With no fact left, the block after it stays
  // empty, and an empty block means there is nothing more to credit, across restarts too.
  const bool nothingLeft = c.fresh == 0;
  const int32_t round = std::clamp(player.roundIndex, 0, RoundBlockCount - 1);
  // An empty block after a finished one is a round credited whose reward choice is still to
  // come: saved the moment it was won (CreditWonRound), it is not credited again.
  const RoundBlock& current = player.rounds[round];
  const bool choicePending = round > 0 && current.factCount == 0 && current.rewardId == 0 &&
                             player.rounds[round - 1].factCount > 0;
  const bool alreadyCredited =
      choicePending || (nothingLeft && (lastRoundCredited_ || current.factCount == 0));
  due.credit = c.fresh < count && !alreadyCredited;
  due.start = !nothingLeft;
  return due;
}

void CardPicker::CreditRound(PlayerRecord& player) {
  if (CountFacts(player, cardCount()).fresh == 0) lastRoundCredited_ = true;
  if (player.roundIndex < RoundBlockCount - 1) ++player.roundIndex;
}

void CardPicker::StartRound(PlayerRecord& player, int32_t rewardIndex, Random& random) {
  const int32_t count = cardCount();
  int fresh = CountFacts(player, count).fresh;
  RoundBlock& block = player.rounds[player.roundIndex];
  block.rewardId = FirstRewardBitmap + rewardIndex;
  int j = 0;
  while (fresh > 0 && j < RoundFactLimit) {
    const int32_t limit = std::min(fresh, count / 2);
    const int32_t c = random.Below(limit);
    const int32_t f = NthInRange(player.mastery, count, c, 0, 0);
    if (f < 0) break;
    player.mastery[f] = MasteryIntroduced;
    block.facts[j] = f;
    --fresh;
    ++j;
  }
  // Block 9 is reused when a damaged record has run out of blocks; stale entries go.
  std::fill(block.facts + j, block.facts + RoundFactLimit, 0);
  block.factCount = j;
}

}  // namespace qb
