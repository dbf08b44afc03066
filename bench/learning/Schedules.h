// The practice schedules the learning benchmark sets side by side: each is one small class
// that plays a session with the child, and the list of them is made in one place.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/learning/Session.h"
#include "core/AnswerLog.h"
#include "core/PlanChoice.h"
#include "core/PlayerRecord.h"
#include "core/SpacedPlan.h"
#include "core/TimeStamp.h"

namespace qblearn {

// One child's practice under one plan. A schedule is made afresh for each child and keeps
// what the plan remembers between sessions (a player record, boxes).
class Schedule {
 public:
  virtual ~Schedule() = default;
  virtual void PlaySession(Session& session) = 0;
};

struct ScheduleKind {
  std::string name;
  // Made with the run's seed, for every random choice the plan itself makes.
  std::function<std::unique_ptr<Schedule>(uint32_t seed)> make;
};

// Every schedule of the benchmark, in the order of its tables.
std::vector<ScheduleKind> AllSchedules();

// What the game's screens take of the child beyond the core's own ticks and pauses.
struct GameScreenTimes {
  int64_t tipMs = 4000;           // reading the tip and closing it
  int64_t rewardChoiceMs = 10000; // choosing one of twelve rewards
  int64_t rewardWonMs = 8000;     // the reward won page
};

// The game's own rounds: the flash-card plan and the round flow of the core, driven through
// the null front end. Every feedback time is the core's: its ticks in the timed states (the
// whole fact, the celebration, as long as the plan's feedback makes them), and the
// companion's pause after each reaction it makes, unless the companion is left out.
// With PlanChoice::Spaced the same game plays spaced practice instead, on the answer log of
// the sessions before and its puzzle kept between them, its clock at the session's moment.
class GameRounds final : public Schedule {
 public:
  GameRounds(bool withCompanion, uint32_t seed, GameScreenTimes screens = {},
             qb::PlanChoice plan = qb::PlanChoice::Rounds);
  void PlaySession(Session& session) override;
  const qb::PlayerRecord& player() const { return player_; }
  // The answers get times of day from the calendar: day 0 of the sessions is the local
  // midnight `firstMidnight` (its offset the zone's). Without it they start on the null
  // clock's day.
  void SetCalendar(const qb::TimeStamp& firstMidnight) { firstMidnight_ = firstMidnight; }
  // Every counted answer the core recorded, oldest first.
  const std::vector<qb::AnswerRecord>& answers() const { return answers_; }
  // Every counted answer the core recorded, with the child's own time for it.
  struct Timed {
    int32_t childMs, recordedMs;
  };
  const std::vector<Timed>& timings() const { return timings_; }

 private:
  bool withCompanion_;
  uint32_t seed_;
  int session_ = 0;
  GameScreenTimes screens_;
  qb::PlayerRecord player_{};
  std::optional<qb::TimeStamp> firstMidnight_;
  std::vector<Timed> timings_;
  std::vector<qb::AnswerRecord> answers_;  // as answers.csv holds them: spaced practice's log
  qb::PlanChoice plan_;
  qb::HeldPuzzleStore puzzle_;
};

// Plain flash cards: a typed answer (said or written), then the answer read.
struct FlashFeedback {
  int64_t afterRightMs = 1000, afterWrongMs = 2000;
};

// Random drill over all 169 facts, never the same card twice running.
class RandomDrill final : public Schedule {
 public:
  explicit RandomDrill(uint32_t seed, FlashFeedback feedback = {});
  void PlaySession(Session& session) override;

 private:
  std::mt19937_64 random_;
  FlashFeedback feedback_;
  int last_ = -1;
};

// Leitner boxes: five boxes, box k asked every 2^(k-1) sessions; a right answer moves a
// card up a box, a wrong one back to the first. New cards join the first box in fives,
// in a shuffled order, whenever it holds fewer than ten.
class LeitnerBoxes final : public Schedule {
 public:
  explicit LeitnerBoxes(uint32_t seed, FlashFeedback feedback = {});
  void PlaySession(Session& session) override;

 private:
  void AddNewCards();
  std::vector<int> Due(bool firstBoxOnly) const;

  std::mt19937_64 random_;
  FlashFeedback feedback_;
  std::vector<int> unseen_;        // in the order they join
  std::array<int, FactCount> box_{};  // 0: not yet in a box
  int session_ = 0;
};

}  // namespace qblearn
