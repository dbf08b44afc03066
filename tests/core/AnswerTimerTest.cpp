// The answer timer driven by scripts of clock readings: a card shown, held, released, answered.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/AnswerTimer.h"

namespace {

using qb::TimerHold;

// Feeds clock readings to the answer timer and checks the time it reports. A script is a list of
// steps; Play turns each into one call on a fresh timer and gathers what the Stop calls return.
// The timer learns the time only from the readings passed in, so a script can jump ahead or even
// step back without waiting.
enum class Act { Start, Hold, Release, Stop };
struct Step {
  int64_t atMs;
  Act act;
  // Read only by Hold and Release, so the Start and Stop steps leave it out.
  TimerHold why = TimerHold::Companion;
};

// The result of every Stop of the script, in order.
std::vector<std::optional<int64_t>> Play(const std::vector<Step>& script) {
  qb::AnswerTimer timer;
  std::vector<std::optional<int64_t>> stops;
  for (const Step& s : script) {
    switch (s.act) {
      case Act::Start: timer.Start(s.atMs); break;
      case Act::Hold: timer.Hold(s.why, s.atMs); break;
      case Act::Release: timer.Release(s.why, s.atMs); break;
      // An empty result takes its place in the list too, so the expected list needs one entry for
      // each Stop, std::nullopt included.
      case Act::Stop: stops.push_back(timer.Stop(s.atMs)); break;
    }
  }
  return stops;
}

TEST(AnswerTimer, ScriptsAgainstTheRecordedTime) {
  using O = std::optional<int64_t>;
  struct Case {
    const char* name;
    std::vector<Step> script;
    std::vector<O> expected;
  };
  // In the overlapping case time runs from 0 to 1000 and from 5000 to 6000, which makes 2000; the
  // release at 3000 restarts nothing because the tip still holds. Holds of the same reason do not
  // add up: held at 100 and again at 200, one release at 300 is enough, and 100 + 1000 gives 1100.
  const Case cases[] = {
      {"shown, answered", {{1000, Act::Start}, {3100, Act::Stop}}, {O{2100}}},
      {"answered the moment it was shown", {{500, Act::Start}, {500, Act::Stop}}, {O{0}}},
      {"the companion's pause does not count",
       {{0, Act::Start}, {400, Act::Hold, TimerHold::Companion},
        {8400, Act::Release, TimerHold::Companion}, {9000, Act::Stop}},
       {O{1000}}},
      {"the lost focus and the tip each pause it",
       {{0, Act::Start}, {0, Act::Hold, TimerHold::FocusLost},
        {1200, Act::Release, TimerHold::FocusLost}, {2000, Act::Hold, TimerHold::Tip},
        {30000, Act::Release, TimerHold::Tip}, {30500, Act::Stop}},
       {O{1300}}},
      {"overlapping holds: it runs again only when the last one ends",
       {{0, Act::Start}, {1000, Act::Hold, TimerHold::FocusLost}, {2000, Act::Hold, TimerHold::Tip},
        {3000, Act::Release, TimerHold::FocusLost}, {5000, Act::Release, TimerHold::Tip},
        {6000, Act::Stop}},
       {O{2000}}},
      {"a hold from before the card keeps it stopped until released",
       {{0, Act::Hold, TimerHold::FocusLost}, {2000, Act::Start},
        {5000, Act::Release, TimerHold::FocusLost}, {5500, Act::Stop}},
       {O{500}}},
      {"answered while held: only the time before the hold",
       {{0, Act::Start}, {700, Act::Hold, TimerHold::FocusLost}, {9000, Act::Stop}},
       {O{700}}},
      {"a hold given twice is released by one release",
       {{0, Act::Start}, {100, Act::Hold, TimerHold::FocusLost},
        {200, Act::Hold, TimerHold::FocusLost}, {300, Act::Release, TimerHold::FocusLost},
        {1300, Act::Stop}},
       {O{1100}}},
      {"releasing what does not hold changes nothing",
       {{0, Act::Start}, {100, Act::Release, TimerHold::Tip}, {900, Act::Stop}}, {O{900}}},
      {"each card counts from its own start",
       {{0, Act::Start}, {1500, Act::Stop}, {4000, Act::Start}, {4250, Act::Stop}},
       {O{1500}, O{250}}},
      {"stopped twice, or never started: no time",
       {{0, Act::Stop}, {10, Act::Start}, {20, Act::Stop}, {30, Act::Stop}},
       {std::nullopt, O{10}, std::nullopt}},
      {"a reading earlier than the start counts nothing",
       {{5000, Act::Start}, {4000, Act::Stop}}, {O{0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Play(c.script), c.expected) << c.name;
}

TEST(AnswerTimer, ElapsedWhileRunningAndHeld) {
  qb::AnswerTimer timer;
  EXPECT_FALSE(timer.running());
  timer.Start(100);
  EXPECT_TRUE(timer.running());
  EXPECT_EQ(timer.ElapsedMs(600), 500);
  timer.Hold(TimerHold::Companion, 600);
  // A held timer is started but not running; the two answers differ only in this state.
  EXPECT_FALSE(timer.running());
  EXPECT_TRUE(timer.started());
  // The hold froze the count at 600 - 100, so a much later reading still gives 500.
  EXPECT_EQ(timer.ElapsedMs(9000), 500);
  timer.Release(TimerHold::Companion, 9000);
  // The 500 from before the hold plus 9100 - 9000 since the release.
  EXPECT_EQ(timer.ElapsedMs(9100), 600);
}

}  // namespace
