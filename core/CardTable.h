// The 169 flash cards, 0 x 0 to 12 x 12, and the tip sentences that explain them.
#pragma once
#include <cstdint>

namespace qb {

inline constexpr int CardSlots = 250;
inline constexpr int TipSlots = 20;
inline constexpr int TipTextSize = 256;
inline constexpr int NoTip = -1;

struct FlashCard {
  char question[32];   // "7 x 8 ="
  char answer[32];     // "56"
  int32_t tipIndex;    // slot of the tip table, or NoTip
};

struct CardTable {
  int32_t cardCount = 0;
  FlashCard cards[CardSlots] = {};
};

struct TipTable {
  char slots[TipSlots][TipTextSize] = {};
};

// The card index of the fact a x b, and the two factors of a card index.
constexpr int CardIndex(int a, int b) { return 13 * a + b; }
constexpr int FirstFactor(int card) { return card / 13; }
constexpr int SecondFactor(int card) { return card % 13; }

// Fills the tip table and the card table; cardCount becomes 169.
void BuildCardTable(CardTable& cards, TipTable& tips);

}  // namespace qb
