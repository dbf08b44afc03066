// The small synthesiser the sound effects are built with: voices, noise, filters, finishing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qb::synth {

// One channel of samples at `rate`, full scale = 1.0. Writing past the end grows it.
struct Track {
  double rate = 44100;
  std::vector<double> s;
  explicit Track(double r) : rate(r) {}
  double& At(std::size_t i) {
    if (i >= s.size()) s.resize(i + 1, 0.0);
    return s[i];
  }
  double Seconds() const { return static_cast<double>(s.size()) / rate; }
};

// One sine partial of an additive voice: frequency ratio, level, decay time constant (s).
struct Partial {
  double ratio;
  double amp;
  double decay;
};

// Ready-made partial sets for the struck and plucked voices.
const std::vector<Partial>& Glockenspiel();
const std::vector<Partial>& Chime();
const std::vector<Partial>& Marimba();
const std::vector<Partial>& MutedMarimba();
const std::vector<Partial>& Vibraphone();
const std::vector<Partial>& MusicBox();
const std::vector<Partial>& WoodBlock();
const std::vector<Partial>& Kalimba();

double Midi(double note);  // frequency of a MIDI note number

// A struck voice: partials with exponential decays after a short linear attack, cut
// (with a 10 ms fade) at `length` seconds. Partials at or above 45% of the rate are left
// out so that nothing folds back at the low rates.
void Strike(Track& t, double start, double freq, double amp, const std::vector<Partial>& partials,
            double length, double attack = 0.002, double tremoloHz = 0.0);

// A sustained voice of sines with a gliding pitch (from f0 to f1, exponential) under an
// attack/release envelope; `harmonics` gives the levels of partials 1, 2, 3...
void Glide(Track& t, double start, double length, double f0, double f1, double amp,
           double attack, double release, const std::vector<double>& harmonics,
           double vibratoHz = 0.0, double vibratoDepth = 0.0);

// Simple two-operator FM (modulator at ratio × carrier), the index following the
// amplitude envelope from indexPeak down to a third of it: a soft brass or reed.
void Fm(Track& t, double start, double length, double freq, double amp, double ratio,
        double indexPeak, double attack, double release);

// A plucked string (delay line with averaging) for harp-like notes.
void Pluck(Track& t, double start, double freq, double amp, double length, double brightness);

// Deterministic white noise in -1..1 from the game's generator, after SeedNoise.
void SeedNoise(uint32_t seed);
double Noise();

// A band-pass filter (constant peak gain) whose centre can move from sample to sample.
class BandPass {
 public:
  explicit BandPass(double rate) : rate_(rate) {}
  double Step(double x, double centre, double q);

 private:
  double rate_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A burst of band-passed noise: centre sweeps f0 → f1 (exponential) under a raised-sine
// envelope that peaks at `peakAt` (0..1 of the length).
void NoiseSweep(Track& t, double start, double length, double f0, double f1, double q, double amp,
                double peakAt);

// Finishing: removes DC, scales to the common loudness (soft-limiting any peak above
// -1 dBFS), fades the first and last milliseconds and ends both ends on exact zero.
// Stereo sounds pass both channels; they share one gain.
void Finish(std::vector<Track*> channels);

// The loudness measure shared with the tests: RMS over the active part, the span from the
// first to the last sample (any channel) at or above a tenth of the peak.
double ActiveRms(const std::vector<const std::vector<double>*>& channels);

inline constexpr double TargetRms = 0.125;   // about -18 dBFS
inline constexpr double PeakLimit = 0.85;    // about -1.4 dBFS

}  // namespace qb::synth
