// The card table: 169 cards in card-index order, their answers, and which tip each has.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/CardTable.h"

namespace {

// Builds the card and tip tables afresh and checks them against the multiplication facts from 0 x
// 0 to 12 x 12. Cards are looked up through CardIndex, and each card's tipIndex leads to a
// sentence in the tip table or is NoTip. The tests fix the order of the cards, which rule wins
// when a fact fits several, and that a rebuild leaves nothing of the old contents behind.
struct Built {
  qb::CardTable cards;
  qb::TipTable tips;
  Built() { qb::BuildCardTable(cards, tips); }
};

TEST(CardTable, HoldsEveryFactInCardIndexOrder) {
  Built b;
  ASSERT_EQ(b.cards.cardCount, 169);
  for (int a = 0; a <= 12; ++a) {
    for (int c = 0; c <= 12; ++c) {
      const qb::FlashCard& card = b.cards.cards[qb::CardIndex(a, c)];
      EXPECT_EQ(std::string(card.question),
                std::to_string(a) + " x " + std::to_string(c) + " =");
      EXPECT_EQ(std::string(card.answer), std::to_string(a * c));
    }
  }
}

TEST(CardTable, CountsCardsPerTipSlot) {
  Built b;
  std::map<int, int> count;
  for (int k = 0; k < b.cards.cardCount; ++k) ++count[b.cards.cards[k].tipIndex];
  // The counts add up to 169, so each card is in one group. They shrink because a card that fits
  // two rules stays with the earlier one: 25 facts contain a 0, but of the 25 that contain a 1 two
  // are already taken, which leaves 23.
  const std::map<int, int> expected = {{0, 25}, {1, 23}, {2, 21}, {3, 19},
                                       {5, 17}, {6, 12}, {7, 13}, {qb::NoTip, 39}};
  EXPECT_EQ(count, expected);
}

TEST(CardTable, CardsWithoutTipAreTheHardFacts) {
  Built b;
  const std::set<int> hard = {3, 4, 7, 8, 9, 12};
  for (int a = 0; a <= 12; ++a)
    for (int c = 0; c <= 12; ++c) {
      const bool elevens = (a == 11 && c == 11) || (a == 11 && c == 12) || (a == 12 && c == 11);
      // Six hard numbers give 6 * 6 = 36 facts, and the three with 11 and 12 make 39, the NoTip
      // count in the test above.
      const bool expectNoTip = (hard.count(a) && hard.count(c)) || elevens;
      EXPECT_EQ(b.cards.cards[qb::CardIndex(a, c)].tipIndex == qb::NoTip, expectNoTip)
          << a << " x " << c;
    }
}

TEST(CardTable, OverlapsAndEdgesTakeTheFirstMatchingTip) {
  Built b;
  struct Case {
    int a, c;
    const char* question;
    const char* answer;
    int tip;
  };
  // Where two rules fit, the lower slot wins: 2 x 5 takes slot 2 although 5 x 10 shows the fives
  // in slot 3, and 6 x 11 takes slot 6 before the sixes in slot 7.
  const Case cases[] = {
      {0, 0, "0 x 0 =", "0", 0},       {12, 12, "12 x 12 =", "144", qb::NoTip},
      {7, 8, "7 x 8 =", "56", qb::NoTip}, {11, 9, "11 x 9 =", "99", 6},
      {11, 10, "11 x 10 =", "110", 5},  {12, 11, "12 x 11 =", "132", qb::NoTip},
      {2, 5, "2 x 5 =", "10", 2},      {5, 10, "5 x 10 =", "50", 3},
      {10, 5, "10 x 5 =", "50", 3},    {6, 10, "6 x 10 =", "60", 5},
      {6, 11, "6 x 11 =", "66", 6},    {11, 6, "11 x 6 =", "66", 6},
      {10, 11, "10 x 11 =", "110", 5}, {6, 12, "6 x 12 =", "72", 7},
      {3, 4, "3 x 4 =", "12", qb::NoTip}, {2, 6, "2 x 6 =", "12", 2},
  };
  for (const Case& c : cases) {
    const qb::FlashCard& card = b.cards.cards[qb::CardIndex(c.a, c.c)];
    EXPECT_STREQ(card.question, c.question);
    EXPECT_STREQ(card.answer, c.answer);
    EXPECT_EQ(card.tipIndex, c.tip) << c.question;
  }
  // Thirteen cards for each first factor: 7 * 13 + 8 = 99 and 11 * 13 + 9 = 152.
  EXPECT_EQ(qb::CardIndex(7, 8), 99);
  EXPECT_EQ(qb::CardIndex(11, 9), 152);
}

// Every card with a tip points to a sentence of its own rule, one that names one of the
// card's two numbers; the slots no card points to stay empty.
TEST(CardTable, EachTipSpeaksOfANumberOfItsFacts) {
  Built b;
  std::set<int> used;
  for (int a = 0; a <= 12; ++a)
    for (int c = 0; c <= 12; ++c) {
      const int tip = b.cards.cards[qb::CardIndex(a, c)].tipIndex;
      // A card without a tip has no slot to read, so it must be passed over before the lookup
      // below.
      if (tip == qb::NoTip) continue;
      used.insert(tip);
      const std::string text = b.tips.slots[tip];
      EXPECT_TRUE(text.find(std::to_string(a)) != std::string::npos ||
                  text.find(std::to_string(c)) != std::string::npos)
          << a << " x " << c << " gets: " << text;
    }
  std::set<std::string> sentences;
  for (int slot = 0; slot < qb::TipSlots; ++slot) {
    const std::string text = b.tips.slots[slot];
    // Checks both directions: a slot in use has text, and an unused one is empty.
    EXPECT_EQ(text.empty(), used.count(slot) == 0) << slot;
    if (!text.empty()) sentences.insert(text);
  }
  // The set merges equal texts, so fewer sentences than used slots means that two slots hold the
  // same one.
  EXPECT_EQ(sentences.size(), used.size()) << "two rules share a sentence";
}

TEST(CardTable, RebuildingClearsWhatWasThere) {
  qb::CardTable cards;
  qb::TipTable tips;
  // Marks each slot as filled. Slots 4 and 19, checked below, belong to no card, so they end up
  // empty only if the build clears the table first.
  for (auto& slot : tips.slots) slot[0] = 'x';
  cards.cardCount = 200;
  qb::BuildCardTable(cards, tips);
  EXPECT_EQ(cards.cardCount, 169);
  EXPECT_STREQ(tips.slots[4], "");
  EXPECT_STREQ(tips.slots[19], "");
}

}  // namespace
