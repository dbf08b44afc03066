// The six progress figures shown in the greeting and the progress report.
#pragma once
#include "PlayerRecord.h"

namespace qb {

struct Statistics {
  int roundMastered = 0;  // mastered facts of the current round
  int roundFacts = 0;     // facts of the current round
  int allMastered = 0;    // mastered facts of the whole table
  int allFacts = 0;       // cardCount
  int totalAsked = 0;     // sum of timesAsked (saturating)
  int totalCorrect = 0;   // sum of timesCorrect (saturating)
};

Statistics ComputeStatistics(const PlayerRecord& player, int cardCount);

}  // namespace qb
