// The program's resources by name; the numbers are the ones the resource table, the picture files and the dialog layouts hold.
#pragma once
#include "core/Ports.h"           // the sound groups: PraiseSoundFirst, WrongSoundFirst, DealSoundFirst
#include "core/SettingsRecord.h"  // FirstRewardBitmap: the twelve rewards' pictures, 300..311

namespace qb {

// Pictures.
inline constexpr int TipBoardBitmap = 138;     // the board the tip is written on
inline constexpr int TitleBannerBitmap = 144;  // the title banner: the board's corner, the start screen
inline constexpr int QuitBitmap = 145;         // the Quit button's face
inline constexpr int ReviewBitmap = 350;       // the sign over the puzzle on a review question
inline constexpr int PrizeBoxBitmap = 351;     // the start screen's prize box
inline constexpr int RewardWonBitmap = 352;    // the background of the reward won page
inline constexpr int CinemaTicketBitmap = FirstRewardBitmap + 11;  // the last reward

// The window's icon.
inline constexpr int AppIcon = 128;

// Dialog layouts.
inline constexpr int AboutTemplate = 100;
inline constexpr int SettingsTemplate = 131;
inline constexpr int StartTemplate = 132;
inline constexpr int TipTemplate = 139;
inline constexpr int ProgressTemplate = 711;

}  // namespace qb
