// The settings defaults and the bounded reading of a reward description.
#include "SettingsRecord.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "Strings.h"

namespace qb {

void SetDefaults(SettingsRecord& settings) {
  settings.playSounds = 1;
  settings.playMusic = 1;
  for (int i = 0; i < RewardCount; ++i) {
    settings.offerReward[i] = 1;
    DefaultRewardDescription(settings, i);
  }
  settings.defaultsTime = static_cast<int32_t>(std::time(nullptr));
  settings.reserved[0] = 0;
}

void DefaultRewardDescription(SettingsRecord& settings, int i) {
  if (i < 0 || i >= RewardCount) return;
  char* field = settings.rewardDescription[i];
  if (const char* text = FindString(FirstRewardString + i)) {
    // Like loading a string into a buffer of 127: at most 126 characters and the
    // terminator; the bytes after it are left as they are.
    const std::size_t n = strnlen(text, RewardDescriptionLimit);
    std::memcpy(field, text, n);
    field[n] = '\0';
  } else {
    std::snprintf(field, RewardDescriptionSize, "reward %d", i + 1);
  }
}

std::string RewardDescriptionText(const SettingsRecord& settings, int i) {
  if (i < 0 || i >= RewardCount) return {};
  const char* field = settings.rewardDescription[i];
  return std::string(field, strnlen(field, RewardDescriptionSize));
}

}  // namespace qb
