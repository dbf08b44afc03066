// The player record: everything the game remembers about its one player, and its file.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "AtomicFile.h"

namespace qb {

static_assert(std::endian::native == std::endian::little,
              "the player file and the settings value are little-endian memory images");

inline constexpr int FactSlots = 250;        // per-fact arrays; cards 0..168 are used
inline constexpr int RoundFactLimit = 25;    // facts a round can introduce
inline constexpr int RoundBlockCount = 10;   // rounds the record has room for
// A round's reward is a square puzzle with a piece for each fact the round can introduce.
inline constexpr int PuzzleSide = [] {
  int side = 0;
  while ((side + 1) * (side + 1) <= RoundFactLimit) ++side;
  return side;
}();
static_assert(PuzzleSide * PuzzleSide == RoundFactLimit, "the puzzle is square");
inline constexpr int PlayerNameSize = 64;
inline constexpr std::size_t PlayerRecordSize = 4148;

struct RoundBlock {
  int32_t factCount;                 // facts introduced when the round started, 0..25
  int32_t facts[RoundFactLimit];     // their card indexes, in order of introduction
  int32_t rewardId;                  // 300 + the reward chosen for the round
};

struct PlayerRecord {
  int32_t mastery[FactSlots];        // 0 new, 1..3 in progress, 4 mastered
  int32_t timesAsked[FactSlots];
  int32_t timesCorrect[FactSlots];
  char playerName[PlayerNameSize];
  int32_t roundIndex;                // completed rounds; index of the current block
  RoundBlock rounds[RoundBlockCount];
};

// The file is the raw record: the layout below is the file format.
static_assert(sizeof(RoundBlock) == 108);
static_assert(sizeof(PlayerRecord) == PlayerRecordSize);
static_assert(offsetof(PlayerRecord, mastery) == 0);
static_assert(offsetof(PlayerRecord, timesAsked) == 1000);
static_assert(offsetof(PlayerRecord, timesCorrect) == 2000);
static_assert(offsetof(PlayerRecord, playerName) == 3000);
static_assert(offsetof(PlayerRecord, roundIndex) == 3064);
static_assert(offsetof(PlayerRecord, rounds) == 3068);
static_assert(offsetof(RoundBlock, facts) == 4);
static_assert(offsetof(RoundBlock, rewardId) == 104);

// Mastery levels: 0 new, 1 to 3 in progress, 4 mastered.
inline constexpr int MasteryNew = 0;
inline constexpr int MasteryIntroduced = 1;  // just introduced or just missed: shown whole first
inline constexpr int MasteryTyped = 3;       // from here on the answer is typed
inline constexpr int MasteryMastered = 4;

// Raises a per-fact count by one, stopping at the largest int32 so that a long-lived
// player file never wraps a count into the negative.
inline void CountUp(int32_t& count) {
  if (count < std::numeric_limits<int32_t>::max()) ++count;
}

// Sets all bytes of the record to zero.
void ResetPlayerRecord(PlayerRecord& record);

// The name a record plays under when it has none: a new player file's, once the game starts.
inline constexpr char DefaultPlayerName[] = "player";
// Gives a record with an empty name the default one.
void NameUnnamedPlayer(PlayerRecord& record);


// What reading a player file found.
enum class PlayerFileState {
  Read,      // a player record: read, and repaired where the format allows
  Missing,   // no file of that name: a new player
  Unusable,  // a link, a file with other names, a folder, FIFO or device: not read, never written
  Damaged,   // not a player record at all (LooksLikePlayerRecord): not read; set it aside
};

// Zeroes `size` bytes of the record and, when the file at `path` is a player record,
// reads it over the record's start and repairs values the game never writes
// (RepairPlayerRecord). Returns 0 when it was read, -1 otherwise, and the record is then
// zero; `state`, when given, says what was found. Only a regular file of its own is
// opened (OpenRegularFile): a link is never followed.
int ReadPlayerFile(const std::string& path, PlayerRecord& record, std::size_t size,
                   PlayerFileState* state = nullptr);

// The most answers a record can hold: some 1,000 a day for 27 years. More is no child's play.
inline constexpr long long LifetimeAnswerLimit = 10'000'000;

// Whether `fileSize` bytes holding `record` can be a player file the game wrote, damaged
// at most in the small ways RepairPlayerRecord mends: at least the record's size (a save
// without create keeps the bytes beyond it); no count below
// zero, no fact answered right more often than it was asked, no more answers in all than
// LifetimeAnswerLimit; a name that is UTF-8 text without control characters.
bool LooksLikePlayerRecord(const PlayerRecord& record, std::size_t fileSize);

// Writes `size` bytes of the record. With `create` a missing file is created and an
// existing one replaced; without it a missing file is not created and bytes of an
// existing file beyond `size` are kept. The old file stays whole until the new one
// is complete on disk (see WriteFileAtomically for the folder that takes no new file).
// Returns 0 on success, -1 otherwise; `why`, when given, says why it failed.
int WritePlayerFile(const std::string& path, const PlayerRecord& record, std::size_t size,
                    bool create, SaveFailure* why = nullptr);

// Moves a damaged player file out of the way, to `path`.damaged-<YYYY-MM-DD> (the local
// date, then -2, -3, ... when that is taken), never replacing anything. Returns the new
// name without its folder, or an empty string when it could not be moved.
std::string SetAsideDamagedFile(const std::string& path);

// Brings every value of a damaged record into the range the game writes, keeping
// each value that is already in range exactly as it is. Returns true if it changed
// anything.
bool RepairPlayerRecord(PlayerRecord& record);

}  // namespace qb
