// The arrangement: an intro, the tune several times over with new voices (a bridge of
// arpeggios in the middle, a lift of key at the end), accompaniment, bass and drums.
#include "Arranger.h"

#include <algorithm>
#include <cmath>

#include "MidiWriter.h"

namespace qb::music {
namespace {

constexpr int Division = 480;
constexpr int ChMelody = 0, ChAccomp = 1, ChBass = 2, ChHarmony = 3, ChDrums = 9;

// Callers pass absolute beats and each is rounded on its own, so rounding errors do not add up
// from note to note.
uint32_t Ticks(double beats) { return static_cast<uint32_t>(std::lround(beats * Division)); }

// A chord placed on the song's time line, already transposed.
struct Span {
  double from, to;
  int root;
  std::vector<int> tones;
};

enum class Part { Intro, Pass, Bridge, Ending };

struct Section {
  Part part;
  double from, beats;
  int pass;       // which pass (for the bridge: the one before it)
  int transpose;  // key plus any lift
};

// One Builder serves one arrangement: Run appends to its lists and tracks and never clears them.
// It lays out sections_ first and turns them into spans_, which the chord lookups need; then each
// track method walks the sections on its own and writes to its own TrackBuilder. The song is held
// by reference and must outlive the Builder.
class Builder {
 public:
  explicit Builder(const Song& s) : song_(s) {}

  bool Run(Arrangement& out, std::string& error) {
    const double bar = song_.BeatsPerBar();
    const double tune = song_.TuneBeats();
    // Half the tune's whole bars, held between two and four: a 6-bar tune gets 3 bars, a 16-bar
    // tune 4.
    const double bridgeBeats = std::min(4.0, std::max(2.0, std::floor(tune / bar / 2))) * bar;
    const double intro = song_.introBars * bar;
    const double ending = song_.ending ? bar : 0;
    // Must match the layout loop below, which adds a bridge only from three passes up.
    auto total = [&](int p) {
      return intro + p * tune + (song_.bridge && p >= 3 ? bridgeBeats : 0) + ending;
    };
    const double lo = song_.celebration ? 10 : 50, hi = song_.celebration ? 20 : 118;
    // Three passes or more leave room for a bridge and a lift; a long tune gets two.
    int passes = song_.passes;
    // With 0 the count starts at three and grows until the length reaches `lo` or there are twelve
    // passes. An 8-bar 4/4 tune at 120 with the default intro, bridge and ending takes 8 + 96 + 16
    // + 4 = 124 beats, or 62 s, so it stays at three. If the result overshoots `hi`, two passes
    // are used, which also drops the bridge and the lift.
    if (passes == 0) {
      for (passes = 3; passes < 12 && total(passes) * 60.0 / song_.tempo < lo; ++passes) {}
      if (total(passes) * 60.0 / song_.tempo > hi) passes = 2;
    }
    const double seconds = total(passes) * 60.0 / song_.tempo;
    if (seconds < lo || seconds > hi) {
      error = "length " + std::to_string(seconds) + " s is outside its limits";
      return false;
    }

    double at = 0;
    if (intro > 0) sections_.push_back({Part::Intro, at, intro, 0, song_.key}), at += intro;
    for (int p = 0; p < passes; ++p) {
      const int lift = (p == passes - 1 && passes >= 3) ? song_.lift : 0;
      sections_.push_back({Part::Pass, at, tune, p, song_.key + lift});
      at += tune;
      // The bridge sits after the second pass and keeps the unlifted key, so the lift is first
      // heard in the last pass.
      if (song_.bridge && passes >= 3 && p == 1)
        sections_.push_back({Part::Bridge, at, bridgeBeats, p, song_.key}), at += bridgeBeats;
    }
    // The entry is built before it is pushed, so back() is still the last pass and the ending
    // stays in its lifted key.
    if (ending > 0) sections_.push_back({Part::Ending, at, ending, passes - 1, sections_.back().transpose}),
        at += ending;
    end_ = at;
    passes_ = passes;

    BuildChords();
    Conductor();
    Melody();
    Harmony();
    Accompaniment();
    Bass();
    Drums();
    const uint32_t endTick = Ticks(end_);
    // The conductor comes first because a format-1 file keeps its tempo map in the first track.
    out.file = BuildMidiFile(Division, {conductor_.Encode(endTick), melody_.Encode(endTick),
                                        harmony_.Encode(endTick), accomp_.Encode(endTick),
                                        bass_.Encode(endTick), drums_.Encode(endTick)});
    out.seconds = seconds;
    out.passes = passes;
    return true;
  }

 private:
  void BuildChords() {
    const Chord* first = nullptr;
    for (const Chord& c : song_.chords)
      if (c.root >= 0) { first = &c; break; }
    const Chord& last = song_.chords.back().root >= 0 ? song_.chords.back() : *first;
    for (const Section& s : sections_) {
      if (s.part == Part::Intro || s.part == Part::Ending) {
        const Chord& c = s.part == Part::Intro ? *first : last;
        spans_.push_back({s.from, s.from + s.beats, (c.root + s.transpose + 12) % 12, c.tones});
        continue;
      }
      double t = s.from;
      // Each pass and the bridge read the chord list from its start. The bridge cuts the list at
      // the section's end and shortens a chord that crosses it. A rest adds no span but still
      // moves time on.
      for (const Chord& c : song_.chords) {
        if (t >= s.from + s.beats - 1e-9) break;
        const double to = std::min(t + c.beats, s.from + s.beats);
        if (c.root >= 0) spans_.push_back({t, to, (c.root + s.transpose + 12) % 12, c.tones});
        t = to;
      }
    }
  }

  // Returns null where no chord sounds, and callers then skip the note. The tolerance moves both
  // edges alike, so a beat a hair before a change already gets the new chord. The pointer aims
  // into spans_, and Bass compares two of them to tell whether the chord is still the same.
  const Span* ChordAt(double beat) const {
    for (const Span& s : spans_)
      if (beat >= s.from - 1e-9 && beat < s.to - 1e-9) return &s;
    return nullptr;
  }

  // The chord's notes voiced close together around middle C.
  static std::vector<int> Voicing(const Span& c, int base) {
    // Keeps the root between five semitones below the base and six above. With base 60, G (7)
    // would be 67 and drops to 55, so G7 becomes 55, 59, 62, 65.
    int root = base + c.root;
    if (root > base + 6) root -= 12;
    std::vector<int> v;
    for (int t : c.tones) v.push_back(root + t);
    return v;
  }

  void Conductor() {
    conductor_.Text(0, 0x03, song_.title);
    conductor_.Text(0, 0x01, "Melody: " + song_.source);
    // Microseconds per quarter note, stored as three bytes, high byte first: 120 gives 500000, or
    // 07 A1 20. A tempo below 4 would not fit in 24 bits.
    const uint32_t usPerBeat = 60000000u / static_cast<uint32_t>(song_.tempo);
    conductor_.Meta(0, 0x51, {static_cast<uint8_t>(usPerBeat >> 16), static_cast<uint8_t>(usPerBeat >> 8),
                              static_cast<uint8_t>(usPerBeat)});
    const int log2 = song_.meterBottom == 8 ? 3 : song_.meterBottom == 2 ? 1 : 2;
    const uint8_t clocks = song_.meterBottom == 8 ? 36 : 24;  // a dotted quarter for 6/8
    conductor_.Meta(0, 0x58, {static_cast<uint8_t>(song_.meterTop), static_cast<uint8_t>(log2), clocks, 8});
  }

  // Controllers 7, 10 and 91 are volume, pan (64 is the centre) and reverb send. They sort ahead
  // of notes at tick 0, so they apply from the first one.
  static void Setup(TrackBuilder& t, const char* name, int channel, int volume, int pan, int reverb) {
    t.Text(0, 0x03, name);
    t.Control(0, channel, 7, volume);
    t.Control(0, channel, 10, pan);
    t.Control(0, channel, 91, reverb);
  }

  // Wraps round when there are fewer leads than passes: two leads over three passes give 0, 1, 0.
  // The list must not be empty, which LoadSong checks.
  const Voice& LeadOf(int pass) const { return song_.leads[static_cast<size_t>(pass) % song_.leads.size()]; }

  void Melody() {
    Setup(melody_, "Melody", ChMelody, 100, 64, 40);
    const double bar = song_.BeatsPerBar();
    for (const Section& s : sections_) {
      const Voice& v = LeadOf(s.part == Part::Bridge ? s.pass + 1 : s.pass);
      if (s.part == Part::Pass) {
        melody_.Program(Ticks(s.from), ChMelody, v.program);
        double t = s.from;
        for (const Note& n : song_.melody) {
          if (n.pitch >= 0) {
            const bool downbeat = std::fabs(std::fmod(t - s.from, bar)) < 1e-9;
            // Holding 92% of the written length leaves a gap, so a repeated pitch is struck
            // afresh: a quarter lasts 442 of its 480 ticks.
            melody_.Note(Ticks(t), Ticks(n.beats * 0.92), ChMelody, n.pitch + s.transpose + 12 * v.octave,
                         downbeat ? 100 : 90);
          }
          t += n.beats;
        }
      } else if (s.part == Part::Bridge) {
        // The bridge: the next pass's voice plays broken chords over the tune's first half.
        melody_.Program(Ticks(s.from), ChMelody, v.program);
        std::vector<std::pair<double, int>> figure;  // offset in the bar, chord-tone index
        if (song_.meterBottom == 8) figure = {{0, 0}, {1, 1}, {1.5, 2}, {2.5, 1}};
        else if (song_.meterTop == 3) figure = {{0, 0}, {1, 1}, {2, 2}};
        else figure = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
        for (double b = s.from; b < s.from + s.beats - 1e-9; b += bar)
          for (size_t i = 0; i < figure.size(); ++i) {
            const double at = b + figure[i].first;
            const double next = i + 1 < figure.size() ? b + figure[i + 1].first : b + bar;
            const Span* c = ChordAt(at);
            if (!c) continue;
            std::vector<int> tones = Voicing(*c, 60 + 12 * v.octave);
            // The octave gives a triad a fourth note for index 3; in a seventh chord, index 3 is
            // the seventh and the octave goes unused.
            tones.push_back(tones[0] + 12);
            const int pitch = tones[static_cast<size_t>(figure[i].second) % tones.size()];
            melody_.Note(Ticks(at), Ticks((next - at) * 0.9), ChMelody, pitch, i == 0 ? 92 : 82);
          }
      } else if (s.part == Part::Ending) {
        int last = -1;
        for (const Note& n : song_.melody)
          if (n.pitch >= 0) last = n.pitch;
        melody_.Note(Ticks(s.from), Ticks(s.beats * 0.9), ChMelody, last + s.transpose + 12 * v.octave, 90);
      }
    }
  }

  void Harmony() {
    Setup(harmony_, "Harmony", ChHarmony, 72, 40, 50);
    if (song_.harmonyMode == "none") return;
    harmony_.Program(0, ChHarmony, song_.harmonyProgram);
    const double tune = song_.TuneBeats();
    for (const Section& s : sections_) {
      if (s.part != Part::Pass) continue;
      const bool always = song_.harmonyMode == "double";
      if (!always && s.pass == 0) continue;  // the first time through, the tune is heard alone
      const Voice& v = LeadOf(s.pass);
      double t = 0;
      for (const Note& n : song_.melody) {
        const double at = t;
        t += n.beats;
        if (n.pitch < 0) continue;
        const int pitch = n.pitch + s.transpose + 12 * v.octave;
        if (song_.harmonyMode == "canon") {
          // Notes delayed beyond the tune's end wrap to the start of the same pass: with a 32-beat
          // tune and a delay of 4, the note at 30 sounds at 2.
          const double when = std::fmod(at + song_.canonBeats, tune);
          harmony_.Note(Ticks(s.from + when), Ticks(n.beats * 0.92), ChHarmony, pitch, 72);
        } else if (always) {
          harmony_.Note(Ticks(s.from + at), Ticks(n.beats * 0.92), ChHarmony, pitch + 12, 64);
        } else {
          // The highest chord tone at least a minor third under the tune: always consonant.
          const Span* c = ChordAt(s.from + at);
          if (!c) continue;
          int best = -1;
          // Tries pitches downwards from three to eleven semitones below and stops at the first
          // hit. For a C at 72 over a C major chord, 69 and 68 fail and 67, the G, is taken.
          for (int cand = pitch - 3; cand > pitch - 12 && best < 0; --cand)
            for (int tone : c->tones)
              if ((cand - c->root - tone) % 12 == 0) best = cand;
          if (best >= 0) harmony_.Note(Ticks(s.from + at), Ticks(n.beats * 0.92), ChHarmony, best, 62);
        }
      }
    }
  }

  void Accompaniment() {
    Setup(accomp_, "Accompaniment", ChAccomp, 78, 88, 45);
    accomp_.Program(0, ChAccomp, song_.accompProgram);
    const double bar = song_.BeatsPerBar();
    struct Hit {
      double at, len;
      int tone;  // index into the voicing plus octave; -1 for the whole chord
    };
    std::vector<Hit> pattern;
    const std::string& p = song_.accompPattern;
    if (p == "arp") {
      const int seq4[] = {0, 2, 1, 2, 3, 2, 1, 2};
      const int seq3[] = {0, 1, 2, 3, 2, 1};
      // The bar in eighths: 6 for 3/4 and 6/8, which use seq3; other meters cycle through seq4.
      const int n = static_cast<int>(bar * 2);
      for (int i = 0; i < n; ++i) pattern.push_back({i * 0.5, 0.45, n == 6 ? seq3[i] : seq4[i % 8]});
    } else if (p == "oompah") {
      for (double b = 1; b < bar; b += 2) pattern.push_back({b, 0.45, -1});
    } else if (p == "waltz") {
      pattern = {{1, 0.8, -1}, {2, 0.8, -1}};
    } else if (p == "jig") {
      pattern = {{0.5, 0.4, -1}, {1.0, 0.4, -1}, {2.0, 0.4, -1}, {2.5, 0.4, -1}};
    }
    for (const Section& s : sections_) {
      if (s.part == Part::Ending) {
        if (const Span* c = ChordAt(s.from))
          for (int pitch : Voicing(*c, 60)) accomp_.Note(Ticks(s.from), Ticks(s.beats * 0.9), ChAccomp, pitch, 66);
        continue;
      }
      if (p == "block") {
        for (const Span& c : spans_)
          if (c.from >= s.from - 1e-9 && c.to <= s.from + s.beats + 1e-9)
            for (int pitch : Voicing(c, 60)) accomp_.Note(Ticks(c.from), Ticks((c.to - c.from) * 0.95), ChAccomp, pitch, 52);
        continue;
      }
      for (double b = s.from; b < s.from + s.beats - 1e-9; b += bar)
        for (const Hit& h : pattern) {
          // Looked up at the hit, not at the bar line, so a change inside the bar is followed.
          const Span* c = ChordAt(b + h.at);
          if (!c) continue;
          std::vector<int> v = Voicing(*c, 60);
          // Drops the seventh, so index 3 means the root an octave up for every chord: C gives 60,
          // 64, 67 and 72.
          v.resize(3);
          if (h.tone < 0) {
            for (int pitch : v) accomp_.Note(Ticks(b + h.at), Ticks(h.len), ChAccomp, pitch, 58);
          } else {
            const int pitch = v[static_cast<size_t>(h.tone) % 3] + 12 * (h.tone / 3);
            accomp_.Note(Ticks(b + h.at), Ticks(h.len), ChAccomp, pitch, h.at == 0 ? 64 : 54);
          }
        }
    }
  }

  void Bass() {
    Setup(bass_, "Bass", ChBass, 96, 64, 20);
    bass_.Program(0, ChBass, song_.bassProgram);
    const double bar = song_.BeatsPerBar();
    for (const Section& s : sections_) {
      const bool busy = s.part == Part::Bridge || (s.part == Part::Pass && (s.pass >= 1 || song_.celebration));
      std::vector<std::pair<double, int>> steps;  // offset in the bar, semitones over the root
      if (s.part == Part::Ending) steps = {{0, 0}};
      else if (song_.meterBottom == 8) steps = {{0, 0}, {1.5, 7}};
      else if (song_.meterTop == 3) steps = busy ? std::vector<std::pair<double, int>>{{0, 0}, {2, 7}}
                                                 : std::vector<std::pair<double, int>>{{0, 0}};
      else steps = busy ? std::vector<std::pair<double, int>>{{0, 0}, {1, 7}, {2, 12}, {3, 7}}
                        : std::vector<std::pair<double, int>>{{0, 0}, {2, 7}};
      for (double b = s.from; b < s.from + s.beats - 1e-9; b += bar)
        for (size_t i = 0; i < steps.size(); ++i) {
          const double at = b + steps[i].first;
          const double next = s.part == Part::Ending ? b + bar * 0.9
                              : i + 1 < steps.size() ? b + steps[i + 1].first : b + bar;
          const Span* c = ChordAt(at);
          // After a change from C to G at beat 2, the step there plays G at 43 and not its fifth
          // at 50.
          const Span* barChord = ChordAt(b);
          if (!c) continue;
          // When the chord changes inside the bar, the new chord's root comes first.
          const int over = (c == barChord) ? steps[i].second : 0;
          // Roots land between 32 and 43: G stays at 43, while G sharp goes from 44 down to 32.
          int root = 36 + c->root;
          if (root > 43) root -= 12;
          bass_.Note(Ticks(at), Ticks((next - at) * 0.9), ChBass, root + over, i == 0 ? 96 : 84);
        }
    }
  }

  void Drums() {
    Setup(drums_, "Percussion", ChDrums, 82, 64, 30);
    const double bar = song_.BeatsPerBar();
    const bool compound = song_.meterBottom == 8;
    auto hit = [&](double at, int key, int vel) { drums_.Note(Ticks(at), Ticks(0.2), ChDrums, key, vel); };
    for (const Section& s : sections_) {
      // Level 0 is hi-hat and bass drum, 1 adds the side stick and 2 the tambourine. Passes step
      // through 0, 1, 2 and stay at 2; a celebration starts full.
      const int level = song_.celebration ? 2
                        : s.part == Part::Intro ? 0
                        : s.part == Part::Bridge ? 1
                        : std::min(s.pass, 2);
      if (s.part == Part::Ending) {
        hit(s.from, 49, 70);
        hit(s.from, 36, 80);
        continue;
      }
      if (s.part == Part::Pass && (s.pass >= 1 || song_.celebration)) hit(s.from, 49, 60);
      const double last = s.from + s.beats - bar;
      for (double b = s.from; b < s.from + s.beats - 1e-9; b += bar) {
        // The last bar of a pass or bridge takes the fill, which in 4/4 starts at beat 2, counting
        // from 0.
        const bool fillBar = s.part != Part::Intro && b >= last - 1e-9;
        const double fillFrom = fillBar ? bar - 2 : bar;  // the fill takes the bar's last two beats
        for (double e = 0; e < bar - 1e-9; e += 0.5) {
          if (e >= fillFrom) break;
          const bool onBeat = std::fmod(e, compound ? 1.5 : 1.0) < 1e-9;
          hit(b + e, 42, onBeat ? 52 : 40);
        }
        hit(b, 36, 76);
        // In a 4/4 fill bar fillFrom is 2, so this second kick gives way to the fill.
        if (!compound && song_.meterTop == 4 && fillFrom > 2) hit(b + 2, 36, 66);
        if (level >= 1) {
          if (compound) hit(b + 1.5, 37, 58);
          else if (song_.meterTop == 3) hit(b + 1, 37, 50), hit(b + 2, 37, 50);
          else for (double e = 1; e < std::min(bar, fillFrom); e += 2) hit(b + e, 37, 58);
        }
        if (level >= 2)
          for (double e = 0.5; e < std::min(bar, fillFrom); e += 1.0) hit(b + e, 54, 40);
        if (!fillBar) continue;
        if (song_.fill == "roll") {
          // Eight sixteenths span the two beats and swell from velocity 40 to 89.
          for (int k = 0; k < 8; ++k) hit(b + fillFrom + 0.25 * k, 38, 40 + 7 * k);
        } else {
          const int toms[] = {50, 48, 47, 45};
          for (int k = 0; k < 4; ++k) hit(b + fillFrom + 0.5 * k, toms[k], 62 + 3 * k);
        }
      }
    }
  }

  const Song& song_;
  std::vector<Section> sections_;
  std::vector<Span> spans_;
  double end_ = 0;
  int passes_ = 0;
  TrackBuilder conductor_, melody_, harmony_, accomp_, bass_, drums_;
};

}  // namespace

// `out` is written only after the length check passes, so a failure leaves it as it was. The song
// should have come through LoadSong, whose checks the Builder relies on.
bool Arrange(const Song& song, Arrangement& out, std::string& error) {
  Builder b(song);
  return b.Run(out, error);
}

}  // namespace qb::music
