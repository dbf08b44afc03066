// A moment with the local zone's offset, and its ISO 8601 text (2026-12-18T20:31:05+01:00).
#pragma once
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

// The offset is kept beside the instant, so a log read on another machine, or after the
// clocks changed, still shows the time of day the child saw.
struct TimeStamp {
  int64_t unixSeconds = 0;       // seconds since 1970-01-01T00:00:00Z
  int32_t utcOffsetSeconds = 0;  // east of UTC, a whole number of minutes
  bool operator==(const TimeStamp&) const = default;
};

// The instant `t` with the offset the local zone (TZ) has at that instant.
TimeStamp LocalTimeStamp(std::time_t t);

// "YYYY-MM-DDThh:mm:ss+hh:mm", the local time of day followed by its offset.
std::string FormatTimeStamp(const TimeStamp& stamp);

// Reads the text FormatTimeStamp writes; "Z" is taken as +00:00. Anything else, an
// impossible date or time, or an offset beyond 18 hours gives nothing.
std::optional<TimeStamp> ParseTimeStamp(std::string_view text);

}  // namespace qb
