// The synthesiser's voices, noise, filter and the finishing pass that evens out loudness.
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Random.h"

namespace qb::synth {
namespace {

// Generates sound effects as floating-point samples: voice functions add struck, gliding, FM and
// plucked tones or filtered noise into a track, and a final pass levels the result. The voices mix
// with what the track already holds, so they can overlap freely. Pluck and NoiseSweep draw from
// one shared noise generator, which makes their output depend on the seed and on the order of
// calls. Finish rewrites the samples in place, so it belongs after the last voice has been added.
constexpr double TwoPi = 2.0 * std::numbers::pi;

// The tanh has slope 1 at the knee, so the curve joins the straight part without a corner. With a
// knee of 0.6 and a limit of 0.85, an input of 0.85 gives 0.6 + 0.25 * tanh(1), about 0.79. The
// sign is restored at the end, so both halves of a wave bend alike.
double SoftLimit(double x) {
  // Linear below the knee, so quiet material is untouched; above it the peak bends
  // smoothly towards the limit instead of clipping.
  const double knee = 0.6;
  const double a = std::fabs(x);
  if (a <= knee) return x;
  const double room = PeakLimit - knee;
  const double y = knee + room * std::tanh((a - knee) / room);
  return x < 0 ? -y : y;
}

}  // namespace

// Each entry is ratio, level, decay: struck at 1000 Hz, the second partial here sounds at 2760 Hz
// with 35% of the level. The set is built on the first call and the reference stays valid
// afterwards.
const std::vector<Partial>& Glockenspiel() {
  static const std::vector<Partial> p{{1, 1.0, 0.9}, {2.76, 0.35, 0.30}, {5.40, 0.18, 0.15},
                                      {8.93, 0.07, 0.08}};
  return p;
}
const std::vector<Partial>& Chime() {
  static const std::vector<Partial> p{{1, 1.0, 1.1}, {2.0, 0.45, 0.6}, {3.01, 0.2, 0.35},
                                      {4.17, 0.12, 0.22}, {5.43, 0.06, 0.15}};
  return p;
}
const std::vector<Partial>& Marimba() {
  static const std::vector<Partial> p{{1, 1.0, 0.45}, {3.93, 0.22, 0.09}, {9.2, 0.05, 0.03}};
  return p;
}
const std::vector<Partial>& MutedMarimba() {
  static const std::vector<Partial> p{{1, 1.0, 0.18}, {3.93, 0.10, 0.04}};
  return p;
}
const std::vector<Partial>& Vibraphone() {
  static const std::vector<Partial> p{{1, 1.0, 1.2}, {4.0, 0.18, 0.3}, {10.0, 0.04, 0.08}};
  return p;
}
const std::vector<Partial>& MusicBox() {
  static const std::vector<Partial> p{{1, 1.0, 0.7}, {2.0, 0.3, 0.35}, {3.0, 0.12, 0.2},
                                      {4.1, 0.05, 0.12}};
  return p;
}
const std::vector<Partial>& WoodBlock() {
  static const std::vector<Partial> p{{1, 1.0, 0.045}, {2.57, 0.35, 0.02}, {4.21, 0.12, 0.012}};
  return p;
}
const std::vector<Partial>& Kalimba() {
  static const std::vector<Partial> p{{1, 1.0, 0.5}, {5.9, 0.12, 0.05}, {2.0, 0.08, 0.2}};
  return p;
}

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz. Fractional notes work and serve
// for slight detuning.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void Strike(Track& t, double start, double freq, double amp, const std::vector<Partial>& partials,
            double length, double attack, double tremoloHz) {
  const size_t first = static_cast<size_t>(start * t.rate);
  const size_t n = static_cast<size_t>(length * t.rate);
  const double fade = 0.010;
  for (const Partial& p : partials) {
    const double f = freq * p.ratio;
    // Skips only this partial, because a set need not be sorted by ratio: Kalimba lists 5.9 before
    // 2.0. At 8000 Hz the cutoff is 3600 Hz, so a 784 Hz glockenspiel note keeps its 2.76 partial
    // (2164 Hz) and loses the one at 5.40 (4234 Hz).
    if (f >= 0.45 * t.rate) continue;
    for (size_t i = 0; i < n; ++i) {
      const double time = static_cast<double>(i) / t.rate;
      double env = std::exp(-time / p.decay);
      if (time < attack) env *= time / attack;
      if (time > length - fade) env *= std::max(0.0, (length - time) / fade);
      // The tremolo only lowers the level, between 1 and 0.75, and starts at 1 so the strike keeps
      // its full force.
      if (tremoloHz > 0) env *= 1.0 - 0.25 * (1.0 - std::cos(TwoPi * tremoloHz * time)) / 2.0;
      t.At(first + i) += amp * p.amp * env * std::sin(TwoPi * f * time);
    }
  }
}

void Glide(Track& t, double start, double length, double f0, double f1, double amp,
           double attack, double release, const std::vector<double>& harmonics,
           double vibratoHz, double vibratoDepth) {
  const size_t first = static_cast<size_t>(start * t.rate);
  const size_t n = static_cast<size_t>(length * t.rate);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    const double time = static_cast<double>(i) / t.rate;
    const double frac = time / length;
    // Equal times cover equal musical intervals: from 200 to 800 Hz, the halfway point is 400 Hz.
    // Both ends must be above zero.
    double f = f0 * std::pow(f1 / f0, frac);
    if (vibratoHz > 0) f *= 1.0 + vibratoDepth * std::sin(TwoPi * vibratoHz * time);
    // Phase is summed sample by sample because the frequency keeps changing; computing it as
    // frequency times time would bend the pitch wrongly.
    phase += TwoPi * f / t.rate;
    double env = 1.0;
    if (time < attack) env = 0.5 - 0.5 * std::cos(std::numbers::pi * time / attack);
    if (time > length - release) {
      const double r = (length - time) / release;
      env *= 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(0.0, r));
    }
    double v = 0;
    for (size_t h = 0; h < harmonics.size(); ++h) {
      // Harmonics rise in frequency, so the first one too high ends the loop. The test runs per
      // sample because the glide moves the limit.
      if (f * static_cast<double>(h + 1) >= 0.45 * t.rate) break;
      v += harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
    }
    t.At(first + i) += amp * env * v;
  }
}

void Fm(Track& t, double start, double length, double freq, double amp, double ratio,
        double indexPeak, double attack, double release) {
  const size_t first = static_cast<size_t>(start * t.rate);
  const size_t n = static_cast<size_t>(length * t.rate);
  for (size_t i = 0; i < n; ++i) {
    const double time = static_cast<double>(i) / t.rate;
    double env = 1.0;
    if (time < attack) env = time / attack;
    env *= 0.75 + 0.25 * std::exp(-time / 0.15);  // a slight bloom after the attack
    if (time > length - release) env *= std::max(0.0, (length - time) / release);
    // Ties brightness to loudness: with a peak of 2.0 the index runs from 0.66 at silence towards
    // 2.0 at full level.
    const double index = indexPeak * (0.33 + 0.67 * env);
    const double mod = index * std::sin(TwoPi * freq * ratio * time);
    t.At(first + i) += amp * env * std::sin(TwoPi * freq * time + mod);
  }
}

void Pluck(Track& t, double start, double freq, double amp, double length, double brightness) {
  // One cycle is a whole number of samples, so the pitch is rounded: 130.8 Hz at 22050 gives 169
  // samples, or about 130.5 Hz.
  const size_t period = std::max<size_t>(2, static_cast<size_t>(t.rate / freq + 0.5));
  std::vector<double> line(period);
  for (double& v : line) v = Noise();
  // Smooth the excitation once: a softer, rounder pluck.
  for (size_t i = 1; i < period; ++i) line[i] = 0.5 * (line[i] + line[i - 1]);
  const size_t first = static_cast<size_t>(start * t.rate);
  const size_t n = static_cast<size_t>(length * t.rate);
  const double fade = 0.015;
  size_t pos = 0;
  for (size_t i = 0; i < n; ++i) {
    const double time = static_cast<double>(i) / t.rate;
    const size_t next = (pos + 1) % period;
    const double out = line[pos];
    // Mixing in the next sample damps high frequencies on every trip round the line, and 0.996
    // makes the whole tone die away. A brightness of 0.5 smooths most; 1 leaves just the overall
    // loss.
    line[pos] = 0.996 * (brightness * line[pos] + (1.0 - brightness) * line[next]);
    pos = next;
    double env = 1.0;
    if (time > length - fade) env = std::max(0.0, (length - time) / fade);
    t.At(first + i) += amp * env * out;
  }
}

namespace {
// The noise's generator: the game's kind, reseeded for each recipe.
Random noise;
}  // namespace

void SeedNoise(uint32_t seed) { noise.Seed(seed); }

// Joins two draws into one finer value, scaling each as 15 bits. Separate statements fix which
// draw is the high part, since C++ leaves the order of calls within one expression open.
double Noise() {
  const double hi = noise.Next();
  const double lo = noise.Next();
  return (hi * 32768.0 + lo) / (32768.0 * 32768.0) * 2.0 - 1.0;
}

// Coefficients are recomputed for every sample so the centre can move, while the four history
// values carry on. The centre is capped at 45% of the rate, and q must not be zero.
double BandPass::Step(double x, double centre, double q) {
  const double w = TwoPi * std::min(centre, 0.45 * rate_) / rate_;
  const double alpha = std::sin(w) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  const double b0 = alpha / a0, b2 = -alpha / a0;
  const double a1 = -2.0 * std::cos(w) / a0, a2 = (1.0 - alpha) / a0;
  const double y = b0 * x + b2 * x2_ - a1 * y1_ - a2 * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void NoiseSweep(Track& t, double start, double length, double f0, double f1, double q, double amp,
                double peakAt) {
  // Two stages in series: a single band-pass lets too much hiss through its skirts for
  // the sweep to be heard.
  BandPass bp(t.rate), bp2(t.rate);
  const size_t first = static_cast<size_t>(start * t.rate);
  const size_t n = static_cast<size_t>(length * t.rate);
  for (size_t i = 0; i < n; ++i) {
    const double frac = static_cast<double>(i) / static_cast<double>(n);
    const double centre = f0 * std::pow(f1 / f0, frac);
    // Rises to the peak, falls after it, both halves raised-sine shaped.
    const double u = frac < peakAt ? frac / peakAt : 1.0 + (frac - peakAt) / (1.0 - peakAt);
    // With a peak at 0.6, both 0.3 (u = 0.5) and 0.8 (u = 1.5) of the way give an envelope of 0.5.
    const double env = std::pow(std::sin(std::numbers::pi * u / 2.0), 2.0);
    t.At(first + i) += amp * env * bp2.Step(bp.Step(Noise(), centre, q), centre, q);
  }
}

// Quiet lead-ins and tails are left out, but gaps inside the span count. For 0, 0.05, 1, 0, 0.5,
// 0.05 the span is the middle three samples, giving sqrt(1.25 / 3), about 0.65. Silence returns 0.
double ActiveRms(const std::vector<const std::vector<double>*>& channels) {
  size_t n = 0;
  double peak = 0;
  for (const auto* c : channels) {
    n = std::max(n, c->size());
    for (double v : *c) peak = std::max(peak, std::fabs(v));
  }
  if (peak == 0) return 0;
  size_t lo = n, hi = 0;
  for (const auto* c : channels)
    for (size_t i = 0; i < c->size(); ++i)
      if (std::fabs((*c)[i]) >= 0.1 * peak) {
        lo = std::min(lo, i);
        hi = std::max(hi, i);
      }
  double sum = 0;
  size_t count = 0;
  for (const auto* c : channels)
    for (size_t i = lo; i <= hi && i < c->size(); ++i) {
      sum += (*c)[i] * (*c)[i];
      ++count;
    }
  return count ? std::sqrt(sum / static_cast<double>(count)) : 0;
}

void Finish(std::vector<Track*> channels) {
  size_t n = 0;
  for (Track* c : channels) n = std::max(n, c->s.size());
  for (Track* c : channels) {
    // Equal lengths let the later loops use one n for all channels.
    c->s.resize(n, 0.0);
    // DC blocker (first-order high-pass near 20 Hz): filtered noise and pitch glides
    // can leave an offset that would thump when the sound starts.
    const double r = 1.0 - TwoPi * 20.0 / c->rate;
    double x1 = 0, y1 = 0;
    for (double& v : c->s) {
      const double y = v - x1 + r * y1;
      x1 = v;
      y1 = y;
      v = y;
    }
  }
  // Each round limits these untouched copies again; limiting already limited samples would pile up
  // distortion.
  std::vector<std::vector<double>> dry;
  for (Track* c : channels) dry.push_back(c->s);
  // The limiter lowers the measured level a little, so settle the gain in a few rounds.
  double gain = 1.0;
  for (int round = 0; round < 6; ++round) {
    for (size_t k = 0; k < channels.size(); ++k)
      for (size_t i = 0; i < n; ++i) channels[k]->s[i] = SoftLimit(gain * dry[k][i]);
    std::vector<const std::vector<double>*> view;
    for (Track* c : channels) view.push_back(&c->s);
    const double rms = ActiveRms(view);
    // Silence has no level to scale, and dividing by it would ruin the gain.
    if (rms <= 0) break;
    gain *= TargetRms / rms;
  }
  // The loop updates the gain after writing the samples, so the last correction still has to be
  // applied.
  for (size_t k = 0; k < channels.size(); ++k)
    for (size_t i = 0; i < n; ++i) channels[k]->s[i] = SoftLimit(gain * dry[k][i]);
  for (Track* c : channels) {
    const size_t fadeIn = static_cast<size_t>(0.003 * c->rate);
    const size_t fadeOut = static_cast<size_t>(0.015 * c->rate);
    for (size_t i = 0; i < fadeIn && i < n; ++i)
      c->s[i] *= static_cast<double>(i) / static_cast<double>(fadeIn);
    for (size_t i = 0; i < fadeOut && i < n; ++i)
      c->s[n - 1 - i] *= static_cast<double>(i) / static_cast<double>(fadeOut);
    // The check keeps an empty track from being indexed.
    if (n) c->s[0] = c->s[n - 1] = 0.0;
  }
}

}  // namespace qb::synth
