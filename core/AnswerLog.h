// The answer log, answers.csv beside the player file: one line per counted first answer,
// appended as it is given, so a teacher can see speed as well as accuracy.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CardTable.h"
#include "TimeStamp.h"

namespace qb {

inline constexpr char AnswerLogName[] = "answers.csv";
inline constexpr char AnswerLogHeader[] =
    "time,factor_a,factor_b,mode,result,response_ms,shown_first";
// The first line of a log begun before answers given after the fact was shown were marked;
// its lines have no shown_first field.
inline constexpr char AnswerLogHeaderWithoutShownFirst[] =
    "time,factor_a,factor_b,mode,result,response_ms";

// The longest response time a line holds; a longer one is written as this.
inline constexpr int32_t AnswerTimeLimitMs = 24 * 3600 * 1000;
// Reading keeps to the newest bytes of a file longer than this (some 300,000 answers,
// years of play), so a huge file neither exhausts memory nor takes long.
inline constexpr std::size_t AnswerLogByteLimit = 16u << 20;
// A longer line is not one the game wrote and is skipped unread.
inline constexpr std::size_t AnswerLineLimit = 256;

enum class AnswerMode : uint8_t { Choice, Typed };

struct AnswerRecord {
  TimeStamp time;
  int32_t a = 0, b = 0;  // the factors, 0..12
  AnswerMode mode = AnswerMode::Choice;
  bool right = false;
  int32_t responseMs = 0;  // 0..AnswerTimeLimitMs
  // Given just after the game showed the fact whole (a new fact, or one put back after a
  // wrong answer): the answer was on the screen seconds before, so it was read, not
  // recalled. Counted as the game counts it, but no sign of fluency.
  bool shownFirst = false;
  int fact() const { return CardIndex(a, b); }
  bool operator==(const AnswerRecord&) const = default;
};

// The path of the log that belongs to a player file: the same folder, AnswerLogName.
std::string AnswerLogPathFor(const std::string& playerFilePath);

// One line without its newline: 2026-12-18T20:31:05+01:00,7,8,typed,right,2140,no
std::string FormatAnswerLine(const AnswerRecord& record);
// A line, without its end, exactly as FormatAnswerLine writes it, or as an older game
// wrote it without the shown_first field (read as "no"); anything else, factors beyond 12
// or a time beyond the limit give nothing.
std::optional<AnswerRecord> ParseAnswerLine(std::string_view line);

struct AnswerLog {
  enum class Status { Read, Missing, NotAFile, Unreadable };
  Status status = Status::Missing;
  std::vector<AnswerRecord> records;  // in the order they were appended, oldest first
  int skippedLines = 0;               // damaged or foreign lines
  bool olderLinesUnread = false;      // the file was longer than the byte limit
};

// The records of a log's text. Lines may end in LF or CR LF. Header lines, the older
// one too, are passed over; every other line that does not parse is counted in skippedLines. A last line
// without its newline is one a crash cut short and is skipped too.
AnswerLog ParseAnswerLog(std::string_view text);

// Reads at most the last `byteLimit` bytes of the log. A missing file is Missing; a link,
// a FIFO, a device or a folder is NotAFile and is never read.
AnswerLog ReadAnswerLog(const std::string& path, std::size_t byteLimit = AnswerLogByteLimit);

// Appends one line, written whole in one go on a file opened for appending, and flushed
// to the disk before it returns. A missing or empty file gets the header line first; a log
// an older game began keeps its first line, and its new lines have the new field. A
// link, a FIFO or anything but a regular file is refused. False when the line may not
// be on the disk.
bool AppendAnswer(const std::string& path, const AnswerRecord& record);

}  // namespace qb
