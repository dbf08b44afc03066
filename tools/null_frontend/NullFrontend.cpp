// quillbee-null: plays the whole game through the core alone and prints one line per round.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/CardPicker.h"
#include "core/CardTable.h"
#include "core/PlayerRecord.h"
#include "core/Random.h"
#include "core/SettingsRecord.h"
#include "core/Statistics.h"

namespace {

// Stands in for the reward dialogs and the music: picks the rewards in turn.
class ScriptedHost : public qb::RoundHost {
 public:
  int RunRewardChoice() override { return choices_++ % qb::RewardCount; }
  void RunRewardWon() override { ++won; }
  void StartMusic(int) override {}
  int trackCount() const override { return 14; }
  int won = 0;

 private:
  int choices_ = 0;
};

bool RecordKeepsItsRules(const qb::PlayerRecord& p) {
  if (p.roundIndex < 0 || p.roundIndex > 9) return false;
  for (int k = 0; k < qb::FactSlots; ++k) {
    if (p.mastery[k] < 0 || p.mastery[k] > 4) return false;
    // No fact may have been answered correctly more often than it was asked.
    if (p.timesCorrect[k] < 0 || p.timesCorrect[k] > p.timesAsked[k]) return false;
  }
  return true;
}

}  // namespace

// Plays a perfect player: every card picked counts as answered correctly, until 200 cards have
// followed the last round. The optional argument is the random seed, so a run can be repeated.
int main(int argc, char** argv) {
  const uint32_t seed = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1;
  const int reviewsAfterTheEnd = 200;
  qb::ResetRandomForTesting(seed);

  qb::CardTable cards;
  qb::TipTable tips;
  qb::BuildCardTable(cards, tips);
  qb::PlayerRecord player;
  qb::ResetPlayerRecord(player);
  qb::SharedRoundState state;
  ScriptedHost host;
  qb::CardPicker picker(player, cards, state, host);

  int cards_in_round = 0, reviews_in_round = 0, total = 0, after_end = 0;
  int round = player.roundIndex;
  // Captures the counters by reference, so it must run before they are reset for the next round.
  auto report = [&](int r) {
    const qb::RoundBlock& b = player.rounds[r];
    std::printf("round %d: reward %d, %d facts, %d cards, %d reviews\n", r, b.rewardId,
                b.factCount, cards_in_round, reviews_in_round);
  };
  while (after_end < reviewsAfterTheEnd) {
    // Cleared before each pick, so a true value afterwards was set during that pick.
    state.isReview = false;
    const int32_t card = picker.PickCard();
    // The card indexes the player's arrays below, so it is checked first.
    if (card < 0 || card >= cards.cardCount) {
      std::printf("bad card %d\n", card);
      return 1;
    }
    // Reported before this card is counted, so the card that came with the change falls into the
    // new round.
    if (player.roundIndex != round) {  // the pick credited a round
      report(round);
      round = player.roundIndex;
      cards_in_round = reviews_in_round = 0;
    }
    qb::CountUp(player.timesAsked[card]);
    qb::CountUp(player.timesCorrect[card]);
    // Review questions leave mastery alone, and it stops rising at MasteryMastered.
    if (player.mastery[card] < qb::MasteryMastered && !state.isReview) ++player.mastery[card];
    ++cards_in_round;
    reviews_in_round += state.isReview;
    ++total;
    // Index 7 means that all the rounds, 0 to 6, are done.
    if (player.roundIndex == 7) {
      if (!state.isReview) {
        std::printf("a card after the last round was no review question\n");
        return 1;
      }
      ++after_end;
    }
    // The card limit ends a run that would otherwise never reach the last round.
    if (!RecordKeepsItsRules(player) || total > 100000) {
      std::printf("the record broke its rules after %d cards\n", total);
      return 1;
    }
  }
  std::printf("after the last round: %d cards, all review questions\n", cards_in_round);
  const qb::Statistics s = qb::ComputeStatistics(player, cards.cardCount);
  std::printf("%d of %d facts mastered, %d asked, %d right, %d rewards won\n", s.allMastered,
              s.allFacts, s.totalAsked, s.totalCorrect, host.won);
  // Success needs every one of the 169 facts mastered and one reward won for each of the seven
  // rounds.
  return s.allMastered == 169 && host.won == 7 ? 0 : 1;
}
