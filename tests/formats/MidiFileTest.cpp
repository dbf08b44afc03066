// The MIDI reader: events, running status and timing read back; damaged files are refused.
#include <gtest/gtest.h>

#include <functional>

#include "media/formats/MidiFile.h"

namespace qb {
namespace {

using Bytes = std::vector<uint8_t>;

// Most significant byte first, as MIDI stores its numbers: 480 becomes 00 00 01 E0.
void Put32(Bytes& b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(v >> s));
}
// The header body is three 16-bit fields, hence the fixed length 6. The values are written
// unchecked, so a test can declare a track count or division that is wrong.
Bytes Header(uint16_t format, uint16_t tracks, uint16_t division) {
  Bytes b{'M', 'T', 'h', 'd', 0, 0, 0, 6};
  for (uint16_t v : {format, tracks, division}) b.push_back(v >> 8), b.push_back(v & 0xFF);
  return b;
}
// The size is taken from the events as given and no end-of-track is added. Callers append Eot
// themselves, which lets a case leave it out while its chunk size stays right.
void Track(Bytes& file, const Bytes& events) {
  file.insert(file.end(), {'M', 'T', 'r', 'k'});
  Put32(file, static_cast<uint32_t>(events.size()));
  file.insert(file.end(), events.begin(), events.end());
}
// Delta time 0, then meta event 0x2F with length 0.
const Bytes Eot{0x00, 0xFF, 0x2F, 0x00};
// Takes the events by value, so appending the tail leaves shared constants such as Notes
// unchanged.
Bytes With(Bytes events, const Bytes& tail) {
  events.insert(events.end(), tail.begin(), tail.end());
  return events;
}
// The header fills bytes 0 to 13, the track tag 14 to 17 and the track size 18 to 21. The damage
// cases patch by these offsets, so a change of layout here would make them damage something else.
Bytes File0(const Bytes& events) {
  Bytes f = Header(0, 1, 480);
  Track(f, events);
  return f;
}
// A note on, its note-off by running status (velocity 0) a beat later, a program change.
const Bytes Notes{0x00, 0x90, 60, 100, 0x83, 0x60, 60, 0, 0x00, 0xC0, 5};

TEST(MidiFile, ReadsEventsAndRunningStatus) {
  auto m = ParseMidi(File0(With(Notes, Eot)));
  ASSERT_TRUE(m);
  EXPECT_EQ(m->format, 0);
  EXPECT_EQ(m->division, 480);
  ASSERT_EQ(m->tracks.size(), 1u);
  const MidiTrack& t = m->tracks[0];
  EXPECT_TRUE(t.usedRunningStatus);
  // The end-of-track counts as an event, after the note on, its note-off and the program change.
  ASSERT_EQ(t.events.size(), 4u);
  EXPECT_TRUE(t.events[0].IsNoteOn());
  EXPECT_EQ(t.events[1].status, 0x90);  // the running status carried over
  EXPECT_EQ(t.events[1].tick, 480u);    // 0x83 0x60 is 480
  // The status is still 0x90; velocity 0 alone makes it a note-off.
  EXPECT_FALSE(t.events[1].IsNoteOn());
  EXPECT_EQ(t.events[2].status, 0xC0);
  EXPECT_EQ(t.events[2].data1, 5);
  // For a meta event data1 holds the meta type.
  EXPECT_EQ(t.events[3].data1, 0x2F);
  EXPECT_DOUBLE_EQ(m->DurationSeconds(), 0.5);  // a beat at the default 120 a minute
}

// Tempo is read from one track and applied to all: the second track has no tempo event and
// outlasts the conductor. The tempo bytes are microseconds a beat, 07 A1 20 being 500000 and 03 D0
// 90 being 250000. The delta 8B 20 is 11 * 128 + 32 = 1440 ticks, three beats of 480.
TEST(MidiFile, DurationFollowsTheTempoMapToTheLongestTrack) {
  Bytes f = Header(1, 2, 480);
  // Conductor: 120 a minute, then 240 a minute from beat 1; it ends at beat 2.
  Track(f, {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x83, 0x60, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,
            0x83, 0x60, 0xFF, 0x2F, 0x00});
  Track(f, {0x8B, 0x20, 0xFF, 0x2F, 0x00});  // ends at beat 3
  auto m = ParseMidi(f);
  ASSERT_TRUE(m);
  // Beat 1 takes half a second; beats 2 and 3 take a quarter each, the last one after the
  // conductor has ended.
  EXPECT_DOUBLE_EQ(m->DurationSeconds(), 0.5 + 0.25 + 0.25);
}

TEST(MidiFile, SmpteDivisionCountsTicksPerSecond) {
  // The high byte 0xE7 is -25 as a signed byte, which marks frame-based timing; the low byte 0x28
  // is 40. That gives 1000 ticks a second, with no tempo involved.
  Bytes f = Header(0, 1, 0xE728);  // 25 frames a second, 40 ticks a frame
  Track(f, {0x93, 0x44, 0xFF, 0x2F, 0x00});  // 2500 ticks
  auto m = ParseMidi(f);
  ASSERT_TRUE(m);
  EXPECT_DOUBLE_EQ(m->DurationSeconds(), 2.5);
}

TEST(MidiFile, SkipsUnknownChunksAndReadsSysex) {
  // One track is declared although two chunks follow: the unknown chunk must not count as a track.
  Bytes f = Header(1, 1, 96);
  f.insert(f.end(), {'X', 'Y', 'Z', 'W', 0, 0, 0, 2, 1, 2});
  Track(f, With({0x00, 0xF0, 0x03, 0x7E, 0x01, 0xF7}, Eot));
  auto m = ParseMidi(f);
  ASSERT_TRUE(m);
  ASSERT_EQ(m->tracks.size(), 1u);
  // The payload leaves out the status and the length byte but keeps the closing 0xF7.
  EXPECT_EQ(m->tracks[0].events[0].payload, (Bytes{0x7E, 0x01, 0xF7}));
}

struct Damage {
  const char* name;
  std::function<Bytes()> make;
};

// Each entry should break one rule only, so that its refusal can be put down to that rule. Adding
// 1 to f[21], for example, turns the track size 15 into 16 while 15 bytes follow.
const Damage Damages[] = {
    {"zero-length", [] { return Bytes{}; }},
    {"truncated header", [] { return Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0}; }},
    {"not a MIDI file", [] { Bytes f = File0(With(Notes, Eot)); f[1] = 'X'; return f; }},
    {"header length past the end", [] { Bytes f = File0(With(Notes, Eot)); f[4] = 0x7F; return f; }},
    {"track size past the end", [] { Bytes f = File0(With(Notes, Eot)); f[21] += 1; return f; }},
    {"fewer tracks than declared", [] {
       Bytes f = Header(1, 2, 480);
       Track(f, Eot);
       return f;
     }},
    {"format 0 with two tracks", [] {
       // Both declared tracks are present, so the count is right and only the format 0 limit of
       // one track is broken.
       Bytes f = Header(0, 2, 480);
       Track(f, Eot), Track(f, Eot);
       return f;
     }},
    {"no tracks", [] { return Header(1, 0, 480); }},
    {"division zero", [] { Bytes f = Header(0, 1, 0); Track(f, Eot); return f; }},
    {"bad variable-length quantity", [] { return File0(With({0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 60, 1}, Eot)); }},
    {"missing end-of-track", [] { return File0(Notes); }},
    {"empty track", [] { return File0({}); }},
    {"running status with no status", [] { return File0(With({0x00, 60, 100}, Eot)); }},
    {"running status after a meta event", [] {
       // A meta event cancels the running status, so the last 60, 0 can't borrow the earlier 0x90.
       return File0(With({0x00, 0x90, 60, 100, 0x00, 0xFF, 0x01, 0x00, 0x00, 60, 0}, Eot));
     }},
    {"running status after sysex", [] {
       // The sysex itself is well formed; what is refused is the data after it, which has no
       // status left to use.
       return File0(With({0x00, 0x90, 60, 100, 0x00, 0xF0, 0x01, 0xF7, 0x00, 60, 0}, Eot));
     }},
    {"data byte with the top bit", [] { return File0(With({0x00, 0x90, 60, 0x80}, Eot)); }},
    {"note cut short by the track end", [] { return File0({0x00, 0x90, 60}); }},
    {"meta length past the track", [] { return File0({0x00, 0xFF, 0x01, 0x40, 'a', 0x00, 0xFF, 0x2F, 0x00}); }},
    {"real-time byte in a track", [] { return File0(With({0x00, 0xF8}, Eot)); }},
};

TEST(MidiFile, RefusesDamagedFiles) {
  // If the undamaged file were refused too, the refusals below would prove nothing.
  ASSERT_TRUE(ParseMidi(File0(With(Notes, Eot))));
  for (const Damage& d : Damages) EXPECT_FALSE(ParseMidi(d.make())) << d.name;
}

TEST(MidiFile, RefusesEveryTruncationOfAValidFile) {
  // Two tracks are declared so that a cut exactly between them, which leaves a complete first
  // track, is still refused for the missing second one.
  Bytes full = Header(1, 2, 480);
  Track(full, With({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}, Eot));
  Track(full, With(Notes, Eot));
  ASSERT_TRUE(ParseMidi(full));
  for (size_t n = 0; n < full.size(); ++n) {
    const Bytes cut(full.begin(), full.begin() + static_cast<long>(n));
    EXPECT_FALSE(ParseMidi(cut)) << "first " << n << " bytes";
  }
}

}  // namespace
}  // namespace qb
