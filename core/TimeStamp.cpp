// ISO 8601 time stamps with the zone offset, through the standard library's calendar.
#include "TimeStamp.h"

#include <chrono>
#include <cstdio>

namespace qb {
namespace {

using namespace std::chrono;

constexpr int32_t MaxOffsetSeconds = 18 * 3600;

// The value of `count` decimal digits at `text[at]`, or -1 when any is not a digit.
int Digits(std::string_view text, std::size_t at, int count) {
  int value = 0;
  for (int i = 0; i < count; ++i) {
    const char c = text[at + i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

TimeStamp LocalTimeStamp(std::time_t t) {
  std::tm local{};
  long offset = 0;
  if (::localtime_r(&t, &local) != nullptr) offset = local.tm_gmtoff;
  // Offsets of a few historic zones have seconds, which ISO 8601's +hh:mm cannot say; the
  // time of day is written with the offset it shows, so the two always agree.
  offset -= offset % 60;
  if (offset > MaxOffsetSeconds || offset < -MaxOffsetSeconds) offset = 0;
  return {static_cast<int64_t>(t), static_cast<int32_t>(offset)};
}

std::string FormatTimeStamp(const TimeStamp& stamp) {
  const sys_seconds local{seconds{stamp.unixSeconds + stamp.utcOffsetSeconds}};
  const sys_days day = floor<days>(local);
  const year_month_day date{day};
  const hh_mm_ss<seconds> time{local - day};
  const int32_t offsetMinutes = stamp.utcOffsetSeconds / 60;
  const int32_t absMinutes = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d%c%02d:%02d",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
                offsetMinutes < 0 ? '-' : '+', absMinutes / 60, absMinutes % 60);
  return text;
}

std::optional<TimeStamp> ParseTimeStamp(std::string_view text) {
  // 2026-12-18T20:31:05+01:00 or 2026-12-18T20:31:05Z
  if (text.size() != 25 && text.size() != 20) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  const int y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
  const int h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
  if (y < 0 || mo < 0 || d < 0 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
    return std::nullopt;
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  if (!date.ok()) return std::nullopt;

  int32_t offset = 0;
  if (text.size() == 20) {
    if (text[19] != 'Z') return std::nullopt;
  } else {
    const char sign = text[19];
    const int oh = Digits(text, 20, 2), om = Digits(text, 23, 2);
    if ((sign != '+' && sign != '-') || text[22] != ':' || oh < 0 || om < 0 || om > 59)
      return std::nullopt;
    offset = (oh * 60 + om) * 60;
    if (offset > MaxOffsetSeconds) return std::nullopt;
    if (sign == '-') offset = -offset;
  }
  const sys_seconds local = sys_days{date} + hours{h} + minutes{mi} + seconds{s};
  return TimeStamp{local.time_since_epoch().count() - offset, offset};
}

}  // namespace qb
