// The settings record: offered rewards, their descriptions, and the sound and music switches.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace qb {

inline constexpr int RewardCount = 12;
inline constexpr int RewardDescriptionSize = 128;  // bytes per description field
inline constexpr int RewardDescriptionLimit = 126; // characters kept before the terminator
inline constexpr int FirstRewardBitmap = 300;
inline constexpr int FirstRewardString = 1010;
inline constexpr std::size_t SettingsRecordSize = 1628;

struct SettingsRecord {
  int32_t playSounds;
  int32_t offerReward[RewardCount];
  char rewardDescription[RewardCount][RewardDescriptionSize];
  int32_t playMusic;
  int32_t defaultsTime;   // seconds since 1970 when the defaults were first applied
  char reserved[32];
};

static_assert(sizeof(SettingsRecord) == SettingsRecordSize);
static_assert(offsetof(SettingsRecord, offerReward) == 4);
static_assert(offsetof(SettingsRecord, rewardDescription) == 52);
static_assert(offsetof(SettingsRecord, playMusic) == 1588);
static_assert(offsetof(SettingsRecord, defaultsTime) == 1592);
static_assert(offsetof(SettingsRecord, reserved) == 1596);

// Sound and music on, every reward offered with its default description, the
// current time, the first reserved byte 0. Bytes it does not set are left alone.
void SetDefaults(SettingsRecord& settings);

// Puts the default description of reward i (string 1010 + i, or "reward %d").
void DefaultRewardDescription(SettingsRecord& settings, int i);

// The description of reward i as text: up to its terminator, never past its field,
// so a stored value without a terminator is read bounded. Empty for i outside 0..11.
std::string RewardDescriptionText(const SettingsRecord& settings, int i);

}  // namespace qb
