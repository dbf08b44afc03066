// The rules a player record keeps, checked after every step by the tests, the fuzzers, the soak and quillbee-null.
#pragma once
#include <string>

#include "core/PlayerRecord.h"

namespace qb {

// The rules of every record the game holds, whatever file it was read from: each value
// in the range the game writes. Empty when they hold, otherwise the first rule broken.
std::string BrokenRule(const PlayerRecord& p);

// Those, and the rules of a record that only ordinary play made: the cards past 12 x 12
// never asked, every block above roundIndex unused and every one below it started, the
// facts of each block introduced (mastered in a finished round) and the block's unused
// places zero.
std::string BrokenPlayRule(const PlayerRecord& p);

}  // namespace qb
