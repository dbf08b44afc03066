// Picking spaced practice's next card: facts being learnt at widening gaps, due reviews, new facts at the child's pace.
#include "SpacedSession.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

constexpr size_t RecentCards = 6;  // an extra card is none of the last six
constexpr int MaxNewLimit = 12;

// The order new facts come in: the factors a child meets first, first.
constexpr std::array<int, 13> FactorOrder = {0, 1, 10, 2, 5, 3, 4, 9, 11, 6, 8, 7, 12};

std::array<int32_t, TableFactCount> MakeCurriculum() {
  std::array<int, 13> rank{};
  for (int i = 0; i < 13; ++i) rank[FactorOrder[i]] = i;
  std::array<int32_t, TableFactCount> order{};
  for (int f = 0; f < TableFactCount; ++f) order[f] = f;
  auto key = [&](int f) {
    const int ra = rank[FirstFactor(f)], rb = rank[SecondFactor(f)];
    // A fact of two early factors before one with a later factor: 3 x 4 before 3 x 9.
    return std::pair{std::max(ra, rb) * 16 + std::min(ra, rb), f};
  };
  std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
    // A quick check comes before any fact that has to be taught.
    if (QuickCheckFact(x) != QuickCheckFact(y)) return QuickCheckFact(x);
    return key(x) < key(y);
  });
  return order;
}

const std::array<int32_t, TableFactCount>& Curriculum() {
  static const std::array<int32_t, TableFactCount> order = MakeCurriculum();
  return order;
}

}  // namespace

bool QuickCheckFact(int fact) {
  const int a = FirstFactor(fact), b = SecondFactor(fact);
  auto easy = [](int x) { return x == 0 || x == 1 || x == 2 || x == 5 || x == 10; };
  return easy(a) || easy(b) || (a == b && a <= 5);
}

int32_t FactsDueAt(const FactHistory& history, double forgettingScale, int64_t seconds) {
  int32_t n = 0;
  for (int f = 0; f < TableFactCount; ++f) {
    if (history.fact(f).hasMemory && history.Recall(f, seconds, forgettingScale) <= TargetRecall) ++n;
  }
  return n;
}

int64_t EndOfPracticeDay(const TimeStamp& now) {
  // The day turns at 03:00 local time: the next such moment after `now`.
  const int64_t day = PracticeDay(now);
  return (day + 1) * 86400 + 3 * 3600 - now.utcOffsetSeconds;
}

SpacedSession::SpacedSession(FactHistory& history, const ChildRates& rates)
    : history_(history),
      rates_(rates),
      newLimit_(std::clamp(static_cast<int32_t>(std::lround(rates.acquisitionRate)), 1, MaxNewLimit)) {}

bool SpacedSession::CanTeach() const {
  return learningCount() < MaxLearningAtOnce && newFacts_ < newLimit_;
}

int32_t SpacedSession::learningCount() const {
  return static_cast<int32_t>(std::count_if(steps_.begin(), steps_.end(), [](const Step& s) { return s.active; }));
}

bool SpacedSession::Due(int f, int64_t now) const {
  return history_.fact(f).hasMemory && !steps_[f].active && !steps_[f].deferred &&
         history_.Recall(f, now, rates_.forgettingScale) <= TargetRecall;
}

bool SpacedSession::RecentlyAsked(int f) const {
  return std::find(recent_.begin(), recent_.end(), f) != recent_.end();
}

int32_t SpacedSession::NextUnchecked() const {
  for (int32_t f : Curriculum()) {
    if (!QuickCheckFact(f)) return -1;  // the curriculum has them first
    if (!history_.fact(f).seen && !steps_[f].active) return f;
  }
  return -1;
}

int32_t SpacedSession::NextUnlearnt() const {
  // A fact taught before and never recalled is taught again, before any new one.
  int32_t unseen = -1;
  for (int32_t f : Curriculum()) {
    const FactMemory& m = history_.fact(f);
    if (m.hasMemory || steps_[f].active) continue;
    if (m.seen) return f;
    if (unseen < 0) unseen = f;
  }
  return unseen;
}

void SpacedSession::StartLearning(int f, int32_t step) {
  steps_[f].active = true;
  steps_[f].step = step;
  // `gap` other cards come between: it is the card after them.
  steps_[f].dueCard = cardNumber_ + LearningGaps[step] + 1;
}

PlannedCard SpacedSession::Next(const TimeStamp& nowStamp) {
  const int64_t now = nowStamp.unixSeconds;
  const int32_t today = PracticeDay(nowStamp);
  ++cardNumber_;
  const int32_t previous = hasLast_ ? last_.fact : -1;
  auto learntEarlier = [&](int f) {
    const FactMemory& m = history_.fact(f);
    return m.learntDay >= 0 && m.learntDay < today;
  };
  auto pick = [&](int32_t f, CardKind kind) {
    PlannedCard card;
    card.fact = f;
    card.kind = kind;
    card.showWhole = kind == CardKind::New;
    card.typed = kind == CardKind::QuickCheck ||
                 ((kind == CardKind::Review || kind == CardKind::Extra) && learntEarlier(f));
    last_ = card;
    hasLast_ = true;
    steps_[f].asked = true;
    recent_.push_back(f);
    if (recent_.size() > RecentCards) recent_.pop_front();
    return card;
  };
  auto lowestRecall = [&](auto&& wanted) {
    int32_t best = -1;
    double bestRecall = 2;
    for (int f = 0; f < TableFactCount; ++f) {
      if (f == previous || !wanted(f)) continue;
      const double r = history_.Recall(f, now, rates_.forgettingScale);
      if (r < bestRecall) {
        best = f;
        bestRecall = r;
      }
    }
    return best;
  };
  auto soonestLearning = [&](bool dueOnly) {
    int32_t best = -1;
    for (int f = 0; f < TableFactCount; ++f) {
      const Step& s = steps_[f];
      if (!s.active || f == previous || (dueOnly && s.dueCard > cardNumber_)) continue;
      if (best < 0 || s.dueCard < steps_[best].dueCard) best = f;
    }
    return best;
  };
  auto newFact = [&]() -> int32_t {
    if (!CanTeach()) return -1;
    return NextUnlearnt();
  };
  auto asNew = [&](int32_t f) {
    if (QuickCheckFact(f) && !history_.fact(f).seen) return pick(f, CardKind::QuickCheck);
    ++newFacts_;
    return pick(f, CardKind::New);
  };

  if (const int32_t f = soonestLearning(true); f >= 0) return pick(f, CardKind::Learning);
  const int32_t due = lowestRecall([&](int f) { return Due(f, now); });
  // With reviews waiting, new facts take every other card, so neither starves the other.
  if (due < 0 || cardNumber_ % 2 == 0) {
    if (const int32_t f = newFact(); f >= 0 && f != previous) return asNew(f);
  }
  if (due >= 0) return pick(due, CardKind::Review);
  // Spare time: the easy facts not checked yet, then each fact not asked this session once,
  // the least well recalled first, as a review ahead of its time.
  // First of the spare time: a fact learnt on an earlier day and not recalled since. Its
  // memory so far comes from answers minutes after it was shown, so whether it is there
  // today is the least certain thing the plan knows; if it is not, it is taught again while
  // the session still has room for it.
  const int32_t unsure = lowestRecall([&](int f) {
    const FactMemory& m = history_.fact(f);
    return m.hasMemory && !m.held && !steps_[f].active && !steps_[f].deferred && !steps_[f].asked &&
           PracticeDay({m.lastSeconds, nowStamp.utcOffsetSeconds}) < today;
  });
  if (unsure >= 0) return pick(unsure, CardKind::Extra);
  if (const int32_t f = NextUnchecked(); f >= 0 && f != previous) return pick(f, CardKind::QuickCheck);
  const int32_t ahead = lowestRecall([&](int f) {
    return history_.fact(f).hasMemory && !steps_[f].active && !steps_[f].asked;
  });
  if (ahead >= 0) return pick(ahead, CardKind::Extra);
  const int32_t extra = lowestRecall([&](int f) {
    return history_.fact(f).hasMemory && !steps_[f].active && !steps_[f].deferred && !RecentlyAsked(f);
  });
  if (extra >= 0) return pick(extra, CardKind::Extra);
  if (const int32_t f = soonestLearning(false); f >= 0) return pick(f, CardKind::Learning);
  // Nothing else can come: a fact beyond the session's new facts beats asking one again.
  if (const int32_t f = NextUnlearnt(); f >= 0) return asNew(f);
  return pick(previous >= 0 ? previous : 0, CardKind::Extra);
}

void SpacedSession::Answered(const AnswerRecord& answer) {
  history_.Add(answer);
  const bool echo = answer.shownFirst;
  const int f = answer.fact();
  if (!hasLast_ || f != last_.fact) return;
  Step& s = steps_[f];
  const bool right = answer.right && !echo;
  switch (last_.kind) {
    case CardKind::New:
      StartLearning(f, 0);
      break;
    case CardKind::QuickCheck:
      if (answer.right && answer.responseMs <= history_.fluencyMs()) break;  // known already
      // Taught from here while the session takes new facts; else it was shown once, and
      // is taught in a later session.
      if (!CanTeach()) break;
      ++newFacts_;
      StartLearning(f, 0);
      break;
    case CardKind::Learning:
      if (!right) {
        StartLearning(f, 0);
      } else if (s.step + 1 < static_cast<int32_t>(LearningGaps.size())) {
        StartLearning(f, s.step + 1);
      } else {
        s.active = false;  // learnt for today: its memory says when it comes back
      }
      break;
    case CardKind::Review:
    case CardKind::Extra:
      if (right) break;
      if (history_.fact(f).held) {
        StartLearning(f, 0);  // forgotten: relearnt, which is quicker than learning it new
      } else if (CanTeach()) {
        // Never recalled in a later session: the child has still to take it in, and that
        // takes the same room in a session as a fact never seen.
        ++newFacts_;
        StartLearning(f, 0);
      } else {
        s.deferred = true;  // shown once; taught in a later session, not crowded in now
      }
      break;
  }
}

}  // namespace qb
