// The answer log's line format, its appending one flushed line at a time, and its bounded reading.
#include "AnswerLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "RegularFile.h"

namespace qb {
namespace {

// The largest factor ParseAnswerLine takes. Two digits alone would let 13 to 99 through.
constexpr int LastFactor = 12;

// A whole number of at most `maxDigits` digits, without sign or leading zeros.
std::optional<int32_t> Number(std::string_view text, std::size_t maxDigits) {
  // Each value has one spelling, the one std::to_string writes: "0" and "7" pass, "07" does not.
  if (text.empty() || text.size() > maxDigits || (text.size() > 1 && text[0] == '0'))
    return std::nullopt;
  // from_chars would accept a minus sign, so anything but digits is refused first.
  for (const char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  // The callers ask for at most 2 or 8 digits, and 99,999,999 still fits in an int32_t.
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string AnswerLogPathFor(const std::string& playerFilePath) {
  const auto slash = playerFilePath.rfind('/');
  if (slash == std::string::npos) return AnswerLogName;
  // The slash is kept, so a player file directly under "/" gives "/answers.csv". Without a slash
  // the bare name is returned, relative to the working directory.
  return playerFilePath.substr(0, slash + 1) + AnswerLogName;
}

std::string FormatAnswerLine(const AnswerRecord& r) {
  const int32_t ms = std::clamp(r.responseMs, 0, AnswerTimeLimitMs);
  return FormatTimeStamp(r.time) + ',' + std::to_string(r.a) + ',' + std::to_string(r.b) + ',' +
         (r.mode == AnswerMode::Typed ? "typed" : "choice") + ',' + (r.right ? "right" : "wrong") +
         ',' + std::to_string(ms) + ',' + (r.shownFirst ? "yes" : "no");
}

std::optional<AnswerRecord> ParseAnswerLine(std::string_view line) {
  // Six fields as an older game wrote them, or seven.
  constexpr int MaxFields = 7;
  std::string_view fields[MaxFields];
  int count = 0;
  for (;;) {
    if (count == MaxFields) return std::nullopt;
    const auto comma = line.find(',');
    fields[count++] = line.substr(0, comma);
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  if (count < MaxFields - 1) return std::nullopt;
  AnswerRecord r;
  const auto time = ParseTimeStamp(fields[0]);
  const auto a = Number(fields[1], 2), b = Number(fields[2], 2);
  const auto ms = Number(fields[5], 8);
  if (!time || !a || !b || !ms || *a > LastFactor || *b > LastFactor || *ms > AnswerTimeLimitMs)
    return std::nullopt;
  if (fields[3] == "choice") {
    r.mode = AnswerMode::Choice;
  } else if (fields[3] == "typed") {
    r.mode = AnswerMode::Typed;
  } else {
    return std::nullopt;
  }
  if (fields[4] != "right" && fields[4] != "wrong") return std::nullopt;
  if (count == MaxFields) {
    if (fields[6] != "yes" && fields[6] != "no") return std::nullopt;
    r.shownFirst = fields[6] == "yes";
  }
  r.time = *time;
  r.a = *a;
  r.b = *b;
  r.right = fields[4] == "right";
  r.responseMs = *ms;
  return r;
}

AnswerLog ParseAnswerLog(std::string_view text) {
  AnswerLog log;
  log.status = AnswerLog::Status::Read;
  while (!text.empty()) {
    const auto newline = text.find('\n');
    if (newline == std::string_view::npos) {
      ++log.skippedLines;  // cut short while it was written
      break;
    }
    std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline + 1);
    if (line.size() > AnswerLineLimit) {
      ++log.skippedLines;
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line == AnswerLogHeader || line == AnswerLogHeaderWithoutShownFirst) continue;
    if (auto record = ParseAnswerLine(line)) {
      log.records.push_back(*record);
    } else {
      ++log.skippedLines;
    }
  }
  return log;
}

AnswerLog ReadAnswerLog(const std::string& path, std::size_t byteLimit) {
  AnswerLog log;
  OpenRefusal why = OpenRefusal::Failed;
  const int fd = OpenRegularFile(path, O_RDONLY | O_NOFOLLOW, &why);
  if (fd < 0) {
    log.status = why == OpenRefusal::NotAFile || why == OpenRefusal::Linked
                     ? AnswerLog::Status::NotAFile
                 : why == OpenRefusal::Missing ? AnswerLog::Status::Missing
                                               : AnswerLog::Status::Unreadable;
    return log;
  }
  struct stat st {};
  ::fstat(fd, &st);
  const off_t start = st.st_size > static_cast<off_t>(byteLimit)
                          ? st.st_size - static_cast<off_t>(byteLimit) : 0;
  // The size only says where to start: a file that grows while it is read still ends at
  // the limit, and one that claims no size (as files under /proc do) is still read.
  std::string text;
  text.reserve(static_cast<std::size_t>(std::min<off_t>(st.st_size - start, byteLimit)));
  bool failed = start > 0 && ::lseek(fd, start, SEEK_SET) != start;
  char chunk[65536];
  while (!failed && text.size() < byteLimit) {
    const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, byteLimit - text.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed = true;
    if (n <= 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (failed) {
    log.status = AnswerLog::Status::Unreadable;
    return log;
  }
  std::string_view rest = text;
  if (start > 0) {
    // The first line read is the end of an older one.
    const auto newline = rest.find('\n');
    rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
  }
  log = ParseAnswerLog(rest);
  log.olderLinesUnread = start > 0;
  return log;
}

bool AppendAnswer(const std::string& path, const AnswerRecord& record) {
  // Opened for reading as well, since the last byte is looked at below; O_APPEND still puts the
  // writing at the end.
  const int fd = OpenRegularFile(path, O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW);
  if (fd < 0) return false;
  std::string text;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size == 0) {
    text = std::string(AnswerLogHeader) + '\n';
  } else {
    // A line a crash cut short gets its newline, so it does not swallow this one.
    char last = '\n';
    if (::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n') text = "\n";
  }
  text += FormatAnswerLine(record);
  text += '\n';
  bool ok = WriteAll(fd, text.data(), text.size());
  // The flush and the close stand before `ok`, so both run even after a failed write and the
  // descriptor is not leaked.
  ok = ::fdatasync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  return ok;
}

}  // namespace qb
