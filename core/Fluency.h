// How fast each fact is recalled: the median time and the fluency of its last three
// counted answers, judged against a threshold the adult chooses.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "AnswerLog.h"

namespace qb {

inline constexpr int TableFactCount = 169;  // 0 x 0 to 12 x 12
inline constexpr int FluencyWindow = 3;     // the answers a fact is judged by

// No child reads a question and answers it faster than this: a quicker time is a click
// already on its way (or a timer that failed, as the 0 ms of old logs), not a reading.
inline constexpr int32_t FastestReadingMs = 150;

// Whether an answer says anything about how fast the fact is recalled: one given just
// after the fact was shown whole does not (it was read off the screen), nor one quicker
// than any reading. Both stay in the log and in the record's counts as they were given.
bool CountsTowardFluency(const AnswerRecord& answer);

// Seconds within which a right answer counts as recalled rather than worked out.
inline constexpr int DefaultFluencySeconds = 3;
inline constexpr int MinFluencySeconds = 2;
inline constexpr int MaxFluencySeconds = 10;
int ClampFluencySeconds(int seconds);

// Of the fact's last three counted answers that count toward fluency (fewer when it has
// fewer):
// - Fluent: at least two are right within the threshold (time <= threshold).
// - RightButSlow: not fluent, but at least two are right. The child knows the fact and
//   still works it out, as the right one in 1.5 s and the right one in 4 s beside a
//   wrong one do at 3 s.
// - NotYet: fewer than two are right, which takes in a fact with fewer than two answers:
//   one answer, however quick, says too little to call a fact known.
// Two answers can only be fluent when both are quick and right, which is what a teacher
// asking twice would accept.
enum class Fluency : uint8_t { NotYet, RightButSlow, Fluent };

struct FactSpeed {
  int answers = 0;         // the answers judged, 0..3; 0: none that counts since logging began
  int32_t medianMs = -1;   // median time of those answers, right or wrong; -1 without any
  Fluency state = Fluency::NotYet;
  bool operator==(const FactSpeed&) const = default;
};

// `records` in the order they were given, oldest first; those that do not count toward
// fluency are passed over.
FactSpeed FactFluency(std::span<const AnswerRecord> records, int fact, int32_t thresholdMs);
// Every fact of the table in one pass from the newest record back.
std::array<FactSpeed, TableFactCount> FluencyOfAllFacts(std::span<const AnswerRecord> records,
                                                        int32_t thresholdMs);

// Every fact's fluency kept up answer by answer, oldest first, so the log can be judged as
// it stood at any moment without judging it all again.
class FluencyTracker {
 public:
  explicit FluencyTracker(int32_t thresholdMs) : thresholdMs_(thresholdMs) {}
  // The next answer of the log; one that does not count toward fluency changes nothing.
  void Add(const AnswerRecord& answer);
  FactSpeed speed(int fact) const;
  int fluentCount() const { return fluent_; }

 private:
  struct Recent {
    int count = 0;
    AnswerRecord newestFirst[FluencyWindow];
  };
  int32_t thresholdMs_;
  std::array<Recent, TableFactCount> facts_{};
  std::array<Fluency, TableFactCount> states_{};
  int fluent_ = 0;
};

// "fluent", "right but slow", "not yet".
const char* FluencyName(Fluency state);
// Seconds to the nearest tenth: 2140 ms is "2.1".
std::string FormatTenths(int32_t ms);
// The same with its unit, as the report shows a time: "2.1 s".
std::string FormatSeconds(int32_t ms);

}  // namespace qb
