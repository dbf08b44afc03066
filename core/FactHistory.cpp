// Replaying the answer log into each fact's memory, its learnt and mastered days and each session's intake.
#include "FactHistory.h"

namespace qb {
namespace {

constexpr int64_t DayTurnSeconds = 3 * 3600;
constexpr double SpacedAnswerDays = 0.5;

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int32_t PracticeDay(const TimeStamp& t) {
  return static_cast<int32_t>(FloorDiv(t.unixSeconds + t.utcOffsetSeconds - DayTurnSeconds, 86400));
}

FactHistory::FactHistory(const MemoryModel& model, int32_t fluencyMs)
    : model_(model), fluencyMs_(fluencyMs) {}

double FactHistory::Recall(int f, int64_t nowSeconds, double forgettingScale) const {
  const FactMemory& m = facts_[f];
  if (!m.hasMemory) return 0;
  return model_.Retrievability(m.memory.stability * forgettingScale,
                               DaysBetween(m.lastSeconds, nowSeconds));
}

int32_t FactHistory::masteredCount() const {
  int32_t n = 0;
  for (const FactMemory& m : facts_) n += m.mastered ? 1 : 0;
  return n;
}

void FactHistory::AddAll(const std::vector<AnswerRecord>& answers) {
  for (const AnswerRecord& a : answers) Add(a);
}

void FactHistory::Add(const AnswerRecord& answer) {
  const bool echo = answer.shownFirst;
  const int f = answer.fact();
  if (f < 0 || f >= TableFactCount) return;
  const int64_t now = answer.time.unixSeconds;
  if (sessions_.empty() || now - lastAnswer_ > SessionGapSeconds) sessions_.emplace_back();
  lastAnswer_ = now;
  const int32_t session = static_cast<int32_t>(sessions_.size()) - 1;
  FactMemory& m = facts_[f];

  if (!m.seen) {
    m.seen = true;
    m.firstSession = session;
    m.knownAtFirst = !echo && answer.right && answer.responseMs <= fluencyMs_;
  } else if (!m.taught && !m.knownAtFirst && session > m.firstSession) {
    m.firstSession = session;  // only checked before: it is new in this session
  }
  if (!m.taught && !m.knownAtFirst && m.firstSession == session &&
      (echo || m.lastSession == session)) {
    // Taught: shown whole, or asked again in the session it came in. A fact only checked
    // once and missed was not taught yet.
    m.taught = true;
    ++sessions_[session].introduced;
  }
  const int32_t previousSession = m.lastSession;
  m.lastSession = session;
  if (echo) return;

  if (m.taught && !m.resolved && m.firstSession < session) {
    SessionIntake& intake = sessions_[m.firstSession];
    ++intake.resolved;
    if (answer.right) {
      ++intake.recalled;
      m.resolved = true;
    } else {
      // Not kept: when it is taught again it is new in that session.
      m.taught = false;
      m.firstSession = session;
    }
  }
  if (m.knownAtFirst || (answer.right && previousSession >= 0 && previousSession < session))
    m.held = true;

  const MemoryGrade grade = GradeOfAnswer(answer.right, answer.responseMs, fluencyMs_);
  if (!m.hasMemory) {
    // Misses before the first recall say the fact is not learnt yet, not how it is
    // forgotten: its memory starts with that recall.
    if (!answer.right) return;
    m.memory = model_.First(grade);
    m.hasMemory = true;
  } else {
    const double elapsed = DaysBetween(m.lastSeconds, now);
    if (elapsed >= SpacedAnswerDays) {
      outcomes_.push_back({static_cast<float>(m.memory.stability), static_cast<float>(elapsed),
                           answer.right});
    }
    m.memory = model_.Next(m.memory, elapsed, grade);
  }
  m.lastSeconds = now;

  const int32_t day = PracticeDay(answer.time);
  if (!answer.right) {
    m.learntDay = -1;
    m.mastered = false;
    return;
  }
  if (m.lastRightDay != day) ++rightFactDays_;
  m.lastRightDay = day;
  if (m.learntDay < 0) {
    m.learntDay = day;
  } else if (day > m.learntDay && grade == MemoryGrade::Good) {
    m.mastered = true;
  }
}

}  // namespace qb
