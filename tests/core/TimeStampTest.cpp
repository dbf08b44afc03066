// Time stamps of the answer log: their ISO 8601 text, read back, and the local zone's offset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "core/TimeStamp.h"

namespace {

struct Formatted {
  int64_t unixSeconds;
  int32_t offset;
  const char* text;
};
const Formatted kStamps[] = {
    {0, 0, "1970-01-01T00:00:00+00:00"},
    {1797622265, 3600, "2026-12-18T20:31:05+01:00"},
    {1798761600, -5 * 3600, "2026-12-31T19:00:00-05:00"},  // 2027-01-01T00:00Z, the year before
    {1798761599, 14 * 3600, "2027-01-01T13:59:59+14:00"},
    {1709208000, 5 * 3600 + 45 * 60, "2024-02-29T17:45:00+05:45"},  // a leap day
    {1709208000, -(3 * 3600 + 30 * 60), "2024-02-29T08:30:00-03:30"},
};

TEST(TimeStamp, FormatsAndReadsBack) {
  for (const Formatted& f : kStamps) {
    const qb::TimeStamp stamp{f.unixSeconds, f.offset};
    EXPECT_EQ(qb::FormatTimeStamp(stamp), f.text);
    EXPECT_EQ(qb::ParseTimeStamp(f.text), stamp) << f.text;
  }
  EXPECT_EQ(qb::ParseTimeStamp("2026-12-18T19:31:05Z"), (qb::TimeStamp{1797622265, 0}));
}

TEST(TimeStamp, RefusesWhatIsNotAMoment) {
  for (const char* text :
       {"", "2026-12-18", "2026-12-18 20:31:05+01:00", "2026-12-18t20:31:05+01:00",
        "2026-02-29T10:00:00+01:00", "2026-13-01T10:00:00+01:00", "2026-00-10T10:00:00+01:00",
        "2026-12-00T10:00:00+01:00", "2026-12-18T24:00:00+01:00", "2026-12-18T20:60:05+01:00",
        "2026-12-18T20:31:60+01:00", "2026-12-18T20:31:05+19:00", "2026-12-18T20:31:05+01:60",
        "2026-12-18T20:31:05+0100", "2026-12-18T20:31:05 01:00", "2026-12-18T20:31:05+01:00 ",
        "2026-12-18T20:31:05z", "+026-12-18T20:31:05+01:00", "2026-12-18T20:31:0x+01:00"})
    EXPECT_FALSE(qb::ParseTimeStamp(text)) << text;
}

// Sets TZ for one case and puts the old value back.
class LocalZone : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved_ = tz, hadZone_ = true;
  }
  void TearDown() override {
    hadZone_ ? ::setenv("TZ", saved_.c_str(), 1) : ::unsetenv("TZ");
    ::tzset();
  }
  static void Zone(const char* tz) {
    ::setenv("TZ", tz, 1);
    ::tzset();
  }

 private:
  std::string saved_;
  bool hadZone_ = false;
};

TEST_F(LocalZone, LocalTimeCarriesTheZoneOffsetOfThatMoment) {
  // Central European time as a POSIX rule, so no zone database is needed.
  Zone("CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(qb::FormatTimeStamp(qb::LocalTimeStamp(1797622265)), "2026-12-18T20:31:05+01:00");
  EXPECT_EQ(qb::FormatTimeStamp(qb::LocalTimeStamp(1782907200)), "2026-07-01T14:00:00+02:00");
  Zone("NST+3:30NDT,M3.2.0,M11.1.0");
  EXPECT_EQ(qb::FormatTimeStamp(qb::LocalTimeStamp(1797622265)), "2026-12-18T16:01:05-03:30");
  // An offset with seconds, as some zones had before 1900, is written to the minute,
  // and the time of day agrees with the offset written.
  Zone("LMT-0:17:30");
  EXPECT_EQ(qb::FormatTimeStamp(qb::LocalTimeStamp(1797622265)), "2026-12-18T19:48:05+00:17");
  Zone("UTC0");
  EXPECT_EQ(qb::LocalTimeStamp(1797622265), (qb::TimeStamp{1797622265, 0}));
}

}  // namespace
