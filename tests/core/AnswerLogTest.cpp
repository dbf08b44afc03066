// The answer log: its lines, appending to it, and reading it past damage and beyond its limits.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/AnswerLog.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using qb::AnswerLog;
using qb::AnswerMode;
using qb::AnswerRecord;

// The default time is 19:31:05 UTC. With the offset of 3600 seconds it is written as
// 20:31:05+01:00, the stamp that the expected lines throughout these tests carry.
AnswerRecord Answer(int a, int b, bool right, int32_t ms, AnswerMode mode = AnswerMode::Choice,
                    int64_t unixSeconds = 1797622265, bool shownFirst = false) {
  AnswerRecord r;
  r.shownFirst = shownFirst;
  r.time = {unixSeconds, 3600};
  r.a = a;
  r.b = b;
  r.mode = mode;
  r.right = right;
  r.responseMs = ms;
  return r;
}

std::string Text(const std::string& path) {
  const std::vector<char> bytes = qbtest::ReadFileBytes(path);
  return {bytes.begin(), bytes.end()};
}

// Replaces whatever the file held. The stream is a temporary, closed at the end of the statement,
// so the text is in the file before a test goes on to read it.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

const std::string kHeader = std::string(qb::AnswerLogHeader) + "\n";

TEST(AnswerLog, LineFormat) {
  EXPECT_EQ(qb::FormatAnswerLine(Answer(7, 8, true, 2140, AnswerMode::Typed)),
            "2026-12-18T20:31:05+01:00,7,8,typed,right,2140,no");
  EXPECT_EQ(qb::FormatAnswerLine(Answer(0, 12, false, 0)),
            "2026-12-18T20:31:05+01:00,0,12,choice,wrong,0,no");
  EXPECT_EQ(qb::FormatAnswerLine(Answer(4, 6, true, 1300, AnswerMode::Choice, 1797622265, true)),
            "2026-12-18T20:31:05+01:00,4,6,choice,right,1300,yes");
  // A child who walked away with the card still up is written as the longest time.
  EXPECT_EQ(qb::FormatAnswerLine(Answer(1, 1, true, qb::AnswerTimeLimitMs + 1)),
            "2026-12-18T20:31:05+01:00,1,1,choice,right,86400000,no");

  // Formatting and parsing must undo each other. The longest time used here is exactly the limit,
  // because one above it is written as the limit and would come back as a different record.
  for (const AnswerRecord& r : {Answer(7, 8, true, 2140, AnswerMode::Typed), Answer(12, 0, false, 0),
                                Answer(3, 3, true, qb::AnswerTimeLimitMs),
                                Answer(4, 6, true, 1300, AnswerMode::Choice, 1797622265, true)})
    EXPECT_EQ(qb::ParseAnswerLine(qb::FormatAnswerLine(r)), r);
}

TEST(AnswerLog, ForeignLinesDoNotParse) {
  const std::string t = "2026-12-18T20:31:05+01:00,";
  // Most of these lines have the older six columns, which are accepted when well formed, so it is
  // the odd field that gets them refused: a factor outside 0 to 12 or with a leading zero, a word
  // in the wrong case, a time one millisecond over the limit. The match covers the whole line, so
  // a trailing space or carriage return is refused too.
  for (const std::string& line :
       {std::string(), std::string(qb::AnswerLogHeader), t + "13,1,choice,right,900",
        t + "1,13,choice,right,900", t + "-1,1,choice,right,900", t + "07,1,choice,right,900",
        t + "1,,choice,right,900", t + "1,1,Choice,right,900", t + "1,1,spoken,right,900",
        t + "1,1,choice,yes,900", t + "1,1,choice,right,", t + "1,1,choice,right,12.5",
        t + "1,1,choice,right,-4", t + "1,1,choice,right,86400001", t + "1,1,choice,right,900,x",
        t + "1,1,choice,right,900,", t + "1,1,choice,right,900,Yes", t + "1,1,choice,right,900,yes,no",
        std::string(qb::AnswerLogHeaderWithoutShownFirst),
        t + "1,1,choice,right", t + "1,1,choice,right,900 ", t + "1,1,choice,right,900\r",
        std::string("2026-12-18 20:31:05,1,1,choice,right,900"),
        std::string("\"2026-12-18T20:31:05+01:00\",1,1,choice,right,900")})
    EXPECT_FALSE(qb::ParseAnswerLine(line)) << line;
}

TEST(AnswerLog, AppendCreatesWithTheHeaderThenAddsOneLineEach) {
  qbtest::TempDir dir;
  const std::string path = dir.file("answers.csv");
  const std::vector<AnswerRecord> written = {Answer(7, 8, true, 2140, AnswerMode::Typed),
                                             Answer(0, 0, false, 650), Answer(12, 12, true, 9100)};
  // The first call finds no file and has to write the header as well; the later ones must add
  // nothing but their own line.
  for (const AnswerRecord& r : written) ASSERT_TRUE(qb::AppendAnswer(path, r));

  EXPECT_EQ(Text(path), kHeader +
                            "2026-12-18T20:31:05+01:00,7,8,typed,right,2140,no\n"
                            "2026-12-18T20:31:05+01:00,0,0,choice,wrong,650,no\n"
                            "2026-12-18T20:31:05+01:00,12,12,choice,right,9100,no\n");
  const AnswerLog log = qb::ReadAnswerLog(path);
  EXPECT_EQ(log.status, AnswerLog::Status::Read);
  EXPECT_EQ(log.records, written);
  EXPECT_EQ(log.skippedLines, 0);
  EXPECT_FALSE(log.olderLinesUnread);
}

TEST(AnswerLog, ReadsPastDamagedAndForeignLines) {
  qbtest::TempDir dir;
  const std::string path = dir.file("answers.csv");
  WriteText(path, kHeader +
                      "2026-12-18T20:31:05+01:00,2,3,choice,right,1200\n"
                      "2026-12-18T20:31:0\x01\xff garbage\n"                 // damaged
                      "name,score\n"                                          // foreign
                      "\n"                                                    // empty
                      "2026-12-18T20:31:05+01:00,2,3,choice,right,1200" +
                      std::string(300, '0') + "\n" +                          // overlong
                      kHeader +                                               // a second header
                      "2026-12-18T20:31:05+01:00,4,5,typed,wrong,3300\r\n"   // CR LF
                      "2026-12-18T20:31:05+01:00,13,5,typed,wrong,3300\n"    // no such factor
                      "2026-12-18T20:31:05+01:00,6,7,choice,right,800\n"
                      "2026-12-18T20:31:05+01:00,8,9,choice,ri");            // cut short
  // The line ending in CR LF comes back as a record although the line parser refuses a carriage
  // return, so the reader has to strip it before parsing.
  const AnswerLog log = qb::ReadAnswerLog(path);
  EXPECT_EQ(log.status, AnswerLog::Status::Read);
  EXPECT_EQ(log.records, (std::vector<AnswerRecord>{Answer(2, 3, true, 1200),
                                                    Answer(4, 5, false, 3300, AnswerMode::Typed),
                                                    Answer(6, 7, true, 800)}));
  // Seven lines after the first header yield no record, yet the count is six, so one of them
  // passes uncounted. Changing how empty lines or repeated headers are treated moves this number.
  EXPECT_EQ(log.skippedLines, 6);
}

TEST(AnswerLog, AppendAfterALineCutShortKeepsTheNewLineWhole) {
  qbtest::TempDir dir;
  const std::string path = dir.file("answers.csv");
  WriteText(path, kHeader + "2026-12-18T20:31:05+01:00,2,3,choice,right,1200\n2026-12-18T20:3");
  // The file ends in the middle of a line, without a line end. The append has to supply one first,
  // or the new answer would be glued to the remnant and both would be lost. The remnant stays in
  // the file and is the one skipped line.
  ASSERT_TRUE(qb::AppendAnswer(path, Answer(9, 9, true, 1000)));
  const AnswerLog log = qb::ReadAnswerLog(path);
  EXPECT_EQ(log.records, (std::vector<AnswerRecord>{Answer(2, 3, true, 1200), Answer(9, 9, true, 1000)}));
  EXPECT_EQ(log.skippedLines, 1);

  // An empty file that is there already gets the header too.
  const std::string empty = dir.file("empty.csv");
  // Whether to write the header therefore depends on the file having no content, not on its being
  // absent.
  WriteText(empty, "");
  ASSERT_TRUE(qb::AppendAnswer(empty, Answer(1, 2, false, 10)));
  EXPECT_EQ(Text(empty), kHeader + "2026-12-18T20:31:05+01:00,1,2,choice,wrong,10,no\n");
}

// A log an older game began has six columns: its lines read as answers not shown first,
// and the game carries on appending to it, its first line kept.
TEST(AnswerLog, AnOlderLogReadsAsBeforeAndIsAppendedTo) {
  qbtest::TempDir dir;
  const std::string path = dir.file("answers.csv");
  const std::string old = std::string(qb::AnswerLogHeaderWithoutShownFirst) + "\n" +
                          "2026-12-18T20:31:05+01:00,2,3,choice,right,1200\n"
                          "2026-12-18T20:31:05+01:00,4,5,typed,wrong,0\n";
  WriteText(path, old);
  AnswerLog log = qb::ReadAnswerLog(path);
  EXPECT_EQ(log.records, (std::vector<AnswerRecord>{Answer(2, 3, true, 1200),
                                                    Answer(4, 5, false, 0, AnswerMode::Typed)}));
  // The line parser refuses the older header, so the reader has to recognise it as a header for
  // the count to stay at zero.
  EXPECT_EQ(log.skippedLines, 0);

  // This time is 35 seconds after the default, hence 20:31:40 in the line expected below.
  const AnswerRecord echo = Answer(6, 7, true, 1100, AnswerMode::Choice, 1797622300, true);
  ASSERT_TRUE(qb::AppendAnswer(path, echo));
  // The new line has seven columns under a header naming six. The reader must therefore go by the
  // fields of each line, not by the header, or the final "yes" would be lost.
  EXPECT_EQ(Text(path), old + "2026-12-18T20:31:40+01:00,6,7,choice,right,1100,yes\n");
  log = qb::ReadAnswerLog(path);
  ASSERT_EQ(log.records.size(), 3u);
  EXPECT_EQ(log.records[2], echo);
  EXPECT_EQ(log.skippedLines, 0);
}

TEST(AnswerLog, NeverWritesOrReadsThroughALinkOrAFifo) {
  qbtest::TempDir dir;
  const std::string target = dir.file("elsewhere.txt");
  WriteText(target, "keep\n");
  const std::string link = dir.file("link.csv");
  fs::create_symlink(target, link);
  const std::string fifo = dir.file("fifo.csv");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = dir.file("folder.csv");
  fs::create_directory(folder);

  // A symbolic link, a FIFO and a directory are each refused with a status of their own, distinct
  // from the one for a missing file.
  for (const std::string& path : {link, fifo, folder}) {
    // A FIFO without a reader would block an ordinary open; these return at once.
    EXPECT_FALSE(qb::AppendAnswer(path, Answer(1, 1, true, 100))) << path;
    EXPECT_EQ(qb::ReadAnswerLog(path).status, AnswerLog::Status::NotAFile) << path;
  }
  // An append that followed the link would have changed this file. The two checks after it make
  // sure that the refused paths were not replaced by ordinary files either.
  EXPECT_EQ(Text(target), "keep\n");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(qb::ReadAnswerLog(dir.file("missing.csv")).status, AnswerLog::Status::Missing);
  // A device that never reaches an end: reading it until the end of the file would not return.
  EXPECT_EQ(qb::ReadAnswerLog("/dev/zero").status, AnswerLog::Status::NotAFile);
}

TEST(AnswerLog, ALongFileIsReadFromItsNewestBytes) {
  qbtest::TempDir dir;
  const std::string path = dir.file("answers.csv");
  std::string text = kHeader;
  std::vector<AnswerRecord> all;
  for (int i = 0; i < 200; ++i) {
    // The pairs of factors repeat after 169 answers, but the time grows by one with each, so all
    // 200 records differ and a wrong slice cannot compare equal.
    all.push_back(Answer(i % 13, (i / 13) % 13, i % 3 != 0, 1000 + i));
    text += qb::FormatAnswerLine(all.back()) + "\n";
  }
  WriteText(path, text);
  const std::size_t lineSize = qb::FormatAnswerLine(all.back()).size() + 1;

  const AnswerLog log = qb::ReadAnswerLog(path, 10 * lineSize + 7);
  EXPECT_TRUE(log.olderLinesUnread);
  // The line the limit cut into is not a damaged one.
  EXPECT_EQ(log.skippedLines, 0);
  EXPECT_EQ(log.records, std::vector<AnswerRecord>(all.end() - 10, all.end()));

  // A limit equal to the file's size still reads all of it, header included, and must not report
  // older lines as left out.
  const AnswerLog whole = qb::ReadAnswerLog(path, text.size());
  EXPECT_FALSE(whole.olderLinesUnread);
  EXPECT_EQ(whole.records, all);
}

// Only the last part of the path is replaced. A bare name stays relative, with no slash put before
// it, and a file directly under the root keeps its slash.
TEST(AnswerLog, BesideThePlayerFile) {
  EXPECT_EQ(qb::AnswerLogPathFor("/home/ann/Player.plr"), "/home/ann/answers.csv");
  EXPECT_EQ(qb::AnswerLogPathFor("Player.plr"), "answers.csv");
  EXPECT_EQ(qb::AnswerLogPathFor("/Player.plr"), "/answers.csv");
}

}  // namespace
