// The game's own sound and song files: each reads cleanly and is fit to be played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "media/formats/MidiFile.h"
#include "media/formats/WaveFile.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

// The test environment names the source folder; a run outside it uses the build's own.

fs::path ResourceDir(const char* kind) {
  // An unset or empty variable falls back to the folder fixed at build time; kind is the
  // subfolder, such as sounds or music.
  const char* src = std::getenv("QB_SOURCE_DIR");
  return fs::path(src && *src ? src : QB_SOURCE_FALLBACK) / "resources" / kind;
}

std::vector<uint8_t> ReadAll(const fs::path& path) {
  // Binary mode keeps the bytes unchanged on platforms that translate line ends. A file that
  // cannot be opened gives an empty vector.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<int> Ids(int first, int last) {
  std::vector<int> v;
  for (int id = first; id <= last; ++id) v.push_back(id);
  return v;
}

// The loudness measure the sounds are levelled by: RMS over the span from the first to the
// last sample at or above a tenth of the peak, so a long quiet tail does not count.
double ActiveRms(const std::vector<int16_t>& s) {
  // Samples 0, 1000, 50, -200, 50 have a peak of 1000, so the span runs from 1000 to -200: the
  // quiet 50 between them counts and the last one does not, giving sqrt(1042500 / 3) = 589, or
  // 0.018 of full scale. Widening to int first matters for -32768, whose absolute value does not
  // fit in 16 bits.
  int peak = 0;
  for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  size_t lo = s.size(), hi = 0;
  for (size_t i = 0; i < s.size(); ++i)
    if (std::abs(static_cast<int>(s[i])) * 10 >= peak) lo = std::min(lo, i), hi = std::max(hi, i);
  double sum = 0;
  for (size_t i = lo; i <= hi && i < s.size(); ++i) sum += double(s[i]) * s[i];
  return hi >= lo ? std::sqrt(sum / double(hi - lo + 1)) / 32768.0 : 0.0;
}

TEST(SoundAssets, TheFolderHoldsExactlyTheThirtySounds) {
  std::set<std::string> found, expected;
  for (const auto& e : fs::directory_iterator(ResourceDir("sounds")))
    if (e.path().extension() == ".wav") found.insert(e.path().stem().string());
  for (auto [first, last] : {std::pair{500, 510}, std::pair{551, 564}, std::pair{601, 605}})
    for (int id : Ids(first, last)) expected.insert(std::to_string(id));
  // The ranges give 11 + 14 + 5 names, and comparing sets fails on a missing file as well as on an
  // extra one.
  EXPECT_EQ(found, expected);
}

TEST(SoundAssets, EverySoundIsShortCleanAndLevelled) {
  std::map<int, double> loudness;
  int muLawPraise = 0, muLawWrong = 0;
  std::vector<int> all = Ids(500, 510);
  for (int id : Ids(551, 564)) all.push_back(id);
  for (int id : Ids(601, 605)) all.push_back(id);
  for (int id : all) {
    SCOPED_TRACE("sound " + std::to_string(id));
    const auto wave = ParseWave(ReadAll(ResourceDir("sounds") / (std::to_string(id) + ".wav")));
    ASSERT_TRUE(wave);
    // Sounds from 601 up must be 16-bit stereo at 44100 Hz; the others may be mu-law at 8000 Hz or
    // 16-bit PCM, both mono.
    if (id >= 601) {
      EXPECT_EQ(wave->formatTag, WaveFormatPcm);
      EXPECT_EQ(wave->channels, 2);
      EXPECT_EQ(wave->sampleRate, 44100u);
      EXPECT_EQ(wave->bitsPerSample, 16);
    } else if (wave->formatTag == WaveFormatMuLaw) {
      EXPECT_EQ(wave->channels, 1);
      EXPECT_EQ(wave->sampleRate, 8000u);
      EXPECT_EQ(wave->factSamples, wave->FrameCount());
      (id < 551 ? muLawPraise : muLawWrong)++;
    } else {
      EXPECT_EQ(wave->formatTag, WaveFormatPcm);
      EXPECT_EQ(wave->channels, 1);
      EXPECT_EQ(wave->bitsPerSample, 16);
      EXPECT_TRUE(wave->sampleRate == 22050 || wave->sampleRate == 44100) << wave->sampleRate;
    }
    EXPECT_GT(wave->Seconds(), 0.1);
    EXPECT_LT(wave->Seconds(), 2.0);

    const std::vector<int16_t> s = DecodeWaveSamples(*wave);
    ASSERT_EQ(s.size(), size_t(wave->FrameCount()) * wave->channels);
    int peak = 0;
    double sum = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(int(v))), sum += v;
    // -1 dBFS is 32768 x 10^(-1/20), about 29204.
    EXPECT_LT(peak, 29204) << "peak at or above -1 dBFS";
    EXPECT_LT(std::fabs(sum / double(s.size())), 33.0) << "DC offset above 0.1% of full scale";
    // No click: the sound starts and ends at rest.
    for (size_t c = 0; c < wave->channels; ++c) {
      EXPECT_LE(std::abs(int(s[c])), 64);
      EXPECT_LE(std::abs(int(s[s.size() - wave->channels + c])), 64);
    }
    loudness[id] = ActiveRms(s);
  }
  EXPECT_GT(muLawPraise, 0);
  EXPECT_GT(muLawWrong, 0);
  // Both groups must mix encodings: at least one of the 11 praise sounds and of the 14 wrong
  // sounds is mu-law, and at least one is not.
  EXPECT_LT(muLawPraise, 11);
  EXPECT_LT(muLawWrong, 14);
  const auto [lo, hi] = std::minmax_element(loudness.begin(), loudness.end(),
                                            [](auto& a, auto& b) { return a.second < b.second; });
  // 2 dB is a ratio of about 1.26 between the loudest and the quietest.
  EXPECT_LT(20 * std::log10(hi->second / lo->second), 2.0)
      << "loudest " << hi->first << ", quietest " << lo->first;
}

TEST(SongAssets, EverySongIsAWellFormedArrangement) {
  for (int id : Ids(650, 663)) {
    SCOPED_TRACE("song " + std::to_string(id));
    const auto midi = ParseMidi(ReadAll(ResourceDir("music") / (std::to_string(id) + ".mid")));
    ASSERT_TRUE(midi);
    EXPECT_EQ(midi->format, 1);
    EXPECT_GE(midi->tracks.size(), 4u);
    bool runningStatus = false, percussion = false;
    int programs = 0;
    for (const MidiTrack& t : midi->tracks) {
      runningStatus |= t.usedRunningStatus;
      ASSERT_FALSE(t.events.empty());
      EXPECT_EQ(t.events.back().status, 0xFF);
      EXPECT_EQ(t.events.back().data1, 0x2F);
      std::map<std::pair<int, int>, int> sounding;  // (channel, key) -> notes on
      for (const MidiEvent& e : t.events) {
        const int kind = e.status & 0xF0;
        if (e.IsNoteOn()) {
          sounding[{e.Channel(), e.data1}]++;
          // Channels count from 0 here, so 9 is General MIDI's percussion channel 10.
          percussion |= e.Channel() == 9;
        } else if (kind == 0x80 || kind == 0x90) {
          // A 0x90 event that is no note on has velocity 0, which MIDI treats as a note off. The
          // count must return to 0, so a surplus note off fails as well as a hanging note.
          sounding[{e.Channel(), e.data1}]--;
        }
        if (kind == 0xC0) ++programs;
      }
      for (auto& [note, count] : sounding)
        EXPECT_EQ(count, 0) << "channel " << note.first << " key " << note.second << " left hanging";
    }
    EXPECT_TRUE(runningStatus);
    EXPECT_TRUE(percussion);
    EXPECT_GE(programs, 3) << "General MIDI instruments chosen for the voices";
    const double seconds = midi->DurationSeconds();
    if (id < 663) {
      EXPECT_GE(seconds, 45.0);
      EXPECT_LE(seconds, 120.0);
    } else {
      EXPECT_GE(seconds, 10.0);
      EXPECT_LT(seconds, 20.0);
    }
  }
}

TEST(SongAssets, TheCelebrationTuneEndsOnTheBeatSoItLoops) {
  const auto midi = ParseMidi(ReadAll(ResourceDir("music") / "663.mid"));
  ASSERT_TRUE(midi);
  uint32_t end = 0, firstNote = UINT32_MAX, lastSound = 0;
  for (const MidiTrack& t : midi->tracks) {
    end = std::max(end, t.EndTick());
    for (const MidiEvent& e : t.events) {
      if (e.IsNoteOn()) firstNote = std::min(firstNote, e.tick);
      // The mask drops the bit that tells 0x80 from 0x90, so one test takes both, while 0xA0 and
      // above fail it.
      if ((e.status & 0xE0) == 0x80) lastSound = std::max(lastSound, e.tick);  // note on or off
    }
  }
  EXPECT_EQ(firstNote, 0u) << "a loop that starts late has a gap";
  // A bar is taken as four quarter notes: at 480 ticks to a quarter it would be 1920 ticks.
  EXPECT_EQ(end % (4u * midi->division), 0u) << "ends inside a bar";
  EXPECT_LE(end - lastSound, midi->division / 2u) << "silence at the end of the loop";
}

}  // namespace
}  // namespace qb
