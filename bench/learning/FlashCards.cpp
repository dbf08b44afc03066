// Plain flash cards for the learning benchmark: random drill over every fact, and Leitner boxes.
#include <algorithm>
#include <numeric>

#include "bench/learning/Schedules.h"

namespace qblearn {
namespace {

// One flash card: the child answers, then reads the answer on its back.
void PlayCard(Session& s, int fact, const FlashFeedback& feedback, bool* right = nullptr) {
  const Answer answer = s.Ask(fact, CardKind::Typed);
  s.Show(fact);
  s.Spend(Spent::CardFeedback, answer.right ? feedback.afterRightMs : feedback.afterWrongMs);
  if (right) *right = answer.right;
}

constexpr int Boxes = 5;
constexpr int FirstBoxLow = 10;  // fewer cards than this in box 1 let new ones in
constexpr int NewCardsAtOnce = 5;

}  // namespace

RandomDrill::RandomDrill(uint32_t seed, FlashFeedback feedback)
    : random_(seed), feedback_(feedback) {}

void RandomDrill::PlaySession(Session& s) {
  std::uniform_int_distribution<int> pick(0, FactCount - 1);
  while (!s.Over()) {
    int fact = pick(random_);
    while (fact == last_) fact = pick(random_);
    last_ = fact;
    PlayCard(s, fact, feedback_);
  }
}

LeitnerBoxes::LeitnerBoxes(uint32_t seed, FlashFeedback feedback)
    : random_(seed), feedback_(feedback), unseen_(FactCount) {
  std::iota(unseen_.begin(), unseen_.end(), 0);
  std::shuffle(unseen_.begin(), unseen_.end(), random_);
}

void LeitnerBoxes::AddNewCards() {
  for (int n = 0; n < NewCardsAtOnce && !unseen_.empty(); ++n) {
    box_[unseen_.back()] = 1;
    unseen_.pop_back();
  }
}

// The cards due this session (box k every 2^(k-1) sessions), or those of box 1 alone.
std::vector<int> LeitnerBoxes::Due(bool firstBoxOnly) const {
  std::vector<int> due;
  for (int k = 0; k < FactCount; ++k) {
    const int b = box_[k];
    if (b == 0 || (firstBoxOnly && b != 1)) continue;
    if (b == 1 || (session_ - 1) % (1 << (b - 1)) == 0) due.push_back(k);
  }
  return due;
}

void LeitnerBoxes::PlaySession(Session& s) {
  ++session_;
  auto firstBox = [&] { return std::count(box_.begin(), box_.end(), 1); };
  while (firstBox() < FirstBoxLow && !unseen_.empty()) AddNewCards();
  std::vector<int> queue = Due(false);
  std::shuffle(queue.begin(), queue.end(), random_);
  while (!s.Over()) {
    if (queue.empty()) {
      // Through the due cards with time left: new cards join, and the first box goes again.
      if (firstBox() < FirstBoxLow) AddNewCards();
      queue = Due(true);
      if (queue.empty()) queue = Due(false);
      if (queue.empty())  // every card is in a box not due today: all of them
        for (int k = 0; k < FactCount; ++k)
          if (box_[k] > 0) queue.push_back(k);
      std::shuffle(queue.begin(), queue.end(), random_);
    }
    const int fact = queue.back();
    queue.pop_back();
    bool right = false;
    PlayCard(s, fact, feedback_, &right);
    box_[fact] = right ? std::min(Boxes, box_[fact] + 1) : 1;
  }
}

}  // namespace qblearn
