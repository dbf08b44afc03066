// quillbee-null: plays the whole game through the core alone, right at every first try, and prints one line per round.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/PlayerRecord.h"
#include "core/Random.h"
#include "core/SettingsRecord.h"
#include "core/Statistics.h"
#include "null/NullGame.h"
#include "null/RecordRules.h"

// Exits with 0 only when the run ends with the expected totals, and with 1 as soon as a check
// fails, so a script can rely on the status.
int main(int argc, char** argv) {
  // Without an argument the seed is 1; text that does not start with a number gives 0.
  const uint32_t seed = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1;
  const int reviewsAfterTheEnd = 200;

  // The game keeps a reference to this record, so it must outlive the game, and the checks below
  // see each change at once.
  qb::PlayerRecord player;
  qb::ResetPlayerRecord(player);
  std::vector<int> everyReward;
  for (int i = 0; i < qb::RewardCount; ++i) everyReward.push_back(i);
  // The rewards in turn.
  qb::NullGame game(player, qb::Cycle(everyReward), qb::Random::Seeded(seed));
  game.Start();

  int cards_in_round = 0, reviews_in_round = 0, total = 0, after_end = 0;
  int round = player.roundIndex;
  // Reads the running counters, so it must be called before they are reset for the next round.
  auto report = [&](int r) {
    const qb::RoundBlock& b = player.rounds[r];
    std::printf("round %d: reward %d, %d facts, %d cards, %d reviews\n", r, b.rewardId,
                b.factCount, cards_in_round, reviews_in_round);
  };
  while (after_end < reviewsAfterTheEnd) {
    if (!game.TickUntilAnswering()) {
      std::printf("the game stopped waiting for answers after %d cards\n", total);
      return 1;
    }
    const qb::RoundState& s = game.state();
    if (s.currentCard < 0 || s.currentCard >= game.cards().cardCount) {
      std::printf("bad card %d\n", s.currentCard);
      return 1;
    }
    // The card on show already belongs to the new round, so the old one is reported before this
    // card is counted.
    if (player.roundIndex != round) {  // the pick credited a round
      report(round);
      round = player.roundIndex;
      cards_in_round = reviews_in_round = 0;
    }
    // Copied before the answer, because `s` refers to the flow's live state, which answering may
    // change.
    const bool review = s.isReview;
    game.Answer(true);
    ++cards_in_round;
    reviews_in_round += review;
    ++total;
    if (player.roundIndex == 7) {
      if (!review) {
        std::printf("a card after the last round was no review question\n");
        return 1;
      }
      ++after_end;
    }
    const std::string broken = qb::BrokenPlayRule(player);
    // The card limit ends a run that would otherwise never reach round index 7.
    if (!broken.empty() || total > 100000) {
      std::printf("the record broke its rules after %d cards: %s\n", total, broken.c_str());
      return 1;
    }
  }
  std::printf("after the last round: %d cards, all review questions\n", cards_in_round);
  const qb::Statistics stats = qb::ComputeStatistics(player, game.cards().cardCount);
  const int won = static_cast<int>(game.host.wonRoundIndex.size());
  std::printf("%d of %d facts mastered, %d asked, %d right, %d rewards won\n", stats.allMastered,
              stats.allFacts, stats.totalAsked, stats.totalCorrect, won);
  // Round indexes 0 to 6 each bring one reward, hence 7.
  return stats.allMastered == 169 && won == 7 ? 0 : 1;
}
