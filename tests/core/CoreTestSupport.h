// Shared by the core tests: a scripted round host, first-try scoring and the record's rules.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "core/CardPicker.h"
#include "core/CardTable.h"
#include "core/PlayerRecord.h"

namespace qbtest {

// Answers the reward choice from a script (cycling), and notes what the picker asked of
// the screen and what the record held at that moment.
class ScriptedHost : public qb::RoundHost {
 public:
  explicit ScriptedHost(const qb::PlayerRecord& player, std::vector<int> choices = {0})
      : player_(player), choices_(std::move(choices)) {}

  int RunRewardChoice() override {
    choiceRoundIndex.push_back(player_.roundIndex);
    events.push_back('C');
    return choices_[(choiceRoundIndex.size() - 1) % choices_.size()];
  }
  void RunRewardWon() override {
    wonRoundIndex.push_back(player_.roundIndex);
    wonRewardId.push_back(player_.rounds[player_.roundIndex].rewardId);
    events.push_back('W');
  }
  void StartMusic(int track) override {
    music.push_back(track);
    events.push_back(track == 0 ? '0' : 'T');
  }
  int trackCount() const override { return 14; }

  std::vector<int> choiceRoundIndex;  // roundIndex at each reward choice
  std::vector<int> wonRoundIndex;     // roundIndex at each reward won
  std::vector<int> wonRewardId;       // the reward the reward won page showed
  std::vector<int> music;
  std::string events;                 // C choice, W won, T completion tune, 0 background

 private:
  const qb::PlayerRecord& player_;
  std::vector<int> choices_;
};

// How the round flow scores a right answer at the first try.
inline void AnswerRightFirstTime(qb::PlayerRecord& p, int card, bool isReview) {
  qb::CountUp(p.timesAsked[card]);
  qb::CountUp(p.timesCorrect[card]);
  if (p.mastery[card] < qb::MasteryMastered && !isReview) ++p.mastery[card];
}

// The rules every record the game writes keeps, whatever was played.
inline void ExpectSafeRecord(const qb::PlayerRecord& p) {
  for (int k = 0; k < qb::FactSlots; ++k) {
    ASSERT_GE(p.mastery[k], 0) << k;
    ASSERT_LE(p.mastery[k], 4) << k;
    ASSERT_GE(p.timesCorrect[k], 0) << k;
    ASSERT_LE(p.timesCorrect[k], p.timesAsked[k]) << k;
  }
  ASSERT_GE(p.roundIndex, 0);
  ASSERT_LE(p.roundIndex, 9);
  for (const qb::RoundBlock& b : p.rounds) {
    ASSERT_GE(b.factCount, 0);
    ASSERT_LE(b.factCount, 25);
  }
}

// The rules of a record that only ever saw ordinary play.
inline void ExpectPlayedRecord(const qb::PlayerRecord& p) {
  ExpectSafeRecord(p);
  if (testing::Test::HasFatalFailure()) return;
  for (int k = 169; k < qb::FactSlots; ++k) ASSERT_EQ(p.mastery[k], 0);
  for (int r = 0; r < qb::RoundBlockCount; ++r) {
    const qb::RoundBlock& b = p.rounds[r];
    if (r > p.roundIndex) {
      ASSERT_EQ(b.factCount, 0) << r;
      ASSERT_EQ(b.rewardId, 0) << r;
    }
    for (int i = 0; i < 25; ++i) {
      if (i < b.factCount) {
        ASSERT_GE(p.mastery[b.facts[i]], 1) << "round " << r << " fact " << i;
        // Facts of finished rounds are all mastered.
        if (r < p.roundIndex) {
          ASSERT_EQ(p.mastery[b.facts[i]], 4) << r;
        }
      } else {
        ASSERT_EQ(b.facts[i], 0) << r;
      }
    }
  }
}

inline qb::CardTable MakeCards() {
  qb::CardTable cards;
  qb::TipTable tips;
  qb::BuildCardTable(cards, tips);
  return cards;
}

}  // namespace qbtest
