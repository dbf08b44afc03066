// Builds the 169 flash cards in card-index order and the tip sentences they point to.
#include "CardTable.h"

#include <cstdio>
#include <cstring>

#include "Translatable.h"

namespace qb {
namespace {

struct TipText {
  int slot;
  const char* text;
};

// Shown and spoken in the player's language: the Qt side looks each one up in "Tips".
constexpr TipText kTips[] = {
    {0, QT_TRANSLATE_NOOP("Tips", "Anytime you multiply a number by 0 the answer is 0. "
                                  "(6 times 0 = 0)")},
    {1, QT_TRANSLATE_NOOP("Tips", "Anytime you multiply a number by 1 the answer is that number. "
                                  "(6 times 1 = 6)")},
    {2, QT_TRANSLATE_NOOP("Tips", "When you multiply a number by 2 its the same as that number "
                                  "added to itself. (6 times 2 = 6 + 6)")},
    {3, QT_TRANSLATE_NOOP("Tips", "Multiply the number by 10 (add a 0) and divide it by 2. "
                                  "(5 times any number)")},
    {5, QT_TRANSLATE_NOOP("Tips", "To multiply 10 by another number you can just add a 0 on the "
                                  "end of it. (6 times 10 = 60)")},
    {6, QT_TRANSLATE_NOOP("Tips", "It's easy to multiply 11 to a number between 1 and 9. Just "
                                  "write the number twice. (6 times 11 = 66)")},
    {7, QT_TRANSLATE_NOOP("Tips", "An easy way to multiply by 6 is to multiply by 2 and then "
                                  "multiply by 3. (5 times 6 is 5 times 3 then the answer times 2)")},
};

// The first rule that matches decides, so 2 x 5 gets the 2-tip and 6 x 11 the 11-tip.
int TipFor(int a, int b) {
  auto either = [&](int n) { return a == n || b == n; };
  if (either(0)) return 0;
  if (either(1)) return 1;
  if (either(2)) return 2;
  if (either(5)) return 3;
  if (either(10)) return 5;
  if ((b == 11 && a <= 9) || (a == 11 && b <= 9)) return 6;
  if (either(6)) return 7;
  return NoTip;
}

}  // namespace

void BuildCardTable(CardTable& cards, TipTable& tips) {
  std::memset(tips.slots, 0, sizeof tips.slots);
  for (const TipText& t : kTips) std::strncpy(tips.slots[t.slot], t.text, TipTextSize - 1);

  cards.cardCount = 0;
  for (int a = 0; a <= 12; ++a) {
    for (int b = 0; b <= 12; ++b) {
      FlashCard& card = cards.cards[cards.cardCount];
      std::snprintf(card.question, sizeof card.question, "%d x %d =", a, b);
      std::snprintf(card.answer, sizeof card.answer, "%d", a * b);
      card.tipIndex = TipFor(a, b);
      ++cards.cardCount;
    }
  }
}

}  // namespace qb
