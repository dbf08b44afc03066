// The sounds themselves: happy praise, gentle wrong-answer cues, and cards being dealt.
#include "Recipes.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace qb::synth {
namespace {

using Tracks = std::vector<Track*>;

// Struck notes of one voice: {start, MIDI note, level}, all ringing until `end`.
struct Hit {
  double at;
  double note;
  double amp;
};
void Hits(Track& t, const std::vector<Partial>& voice, const std::vector<Hit>& hits, double end,
          double tremoloHz = 0.0) {
  for (const Hit& h : hits) Strike(t, h.at, Midi(h.note), h.amp, voice, end - h.at, 0.002, tremoloHz);
}

const std::vector<double> Soft{1.0, 0.15};
const std::vector<double> Round{1.0, 0.0, 0.11, 0.0, 0.04};  // a triangle-like, hollow tone
const std::vector<double> Organ{1.0, 0.5, 0.25, 0.12};

// A card leaving the hand: a swept breath of noise that travels across the stereo field,
// then the small paper tap of it landing.
struct Deal {
  double length, f0, f1, q, peakAt, panFrom, panTo;
  std::vector<double> taps;
};
void DealCard(Tracks& ch, const Deal& d) {
  Track mono(ch[0]->rate);
  NoiseSweep(mono, 0.0, d.length, d.f0, d.f1, d.q, 1.0, d.peakAt);
  for (size_t k = 0; k < d.taps.size(); ++k) {
    const double at = d.taps[k];
    const double level = k == 0 ? 1.0 : 0.6;
    Track tap(mono.rate);
    NoiseSweep(tap, 0.0, 0.012, 3800, 3000, 0.9, 0.9 * level, 0.08);
    Strike(tap, 0.0, 170.0, 0.35 * level, {{1, 1.0, 0.018}}, 0.08, 0.001);
    for (size_t i = 0; i < tap.s.size(); ++i) mono.At(static_cast<size_t>(at * mono.rate) + i) += tap.s[i];
  }
  const size_t n = mono.s.size();
  for (size_t i = 0; i < n; ++i) {
    const double frac = std::min(1.0, static_cast<double>(i) / (d.length * mono.rate));
    const double pan = d.panFrom + (d.panTo - d.panFrom) * frac;   // -1 left .. +1 right
    const double angle = (pan + 1.0) * 0.25 * 3.14159265358979;      // equal-power law
    ch[0]->At(i) += std::cos(angle) * mono.s[i];
    ch[1]->At(i) += std::sin(angle) * mono.s[i];
  }
}

Recipe Mono44(int id, uint32_t seed, std::function<void(Track&)> f) {
  return {id, 44100, 1, Encoding::Pcm16, seed, [f](Tracks& t) { f(*t[0]); }};
}
Recipe Mono22(int id, uint32_t seed, std::function<void(Track&)> f) {
  return {id, 22050, 1, Encoding::Pcm16, seed, [f](Tracks& t) { f(*t[0]); }};
}
Recipe MuLaw(int id, uint32_t seed, std::function<void(Track&)> f) {
  return {id, 8000, 1, Encoding::MuLaw, seed, [f](Tracks& t) { f(*t[0]); }};
}
Recipe Stereo(int id, uint32_t seed, Deal d) {
  return {id, 44100, 2, Encoding::Pcm16, seed, [d](Tracks& t) { DealCard(t, d); }};
}

std::vector<Recipe> Build() {
  std::vector<Recipe> r;
  // --- praise: bright and happy, each one different ---
  r.push_back(Mono44(500, 500, [](Track& t) {  // rising chime arpeggio
    Hits(t, Chime(), {{0.00, 72, 0.5}, {0.12, 76, 0.5}, {0.24, 79, 0.5}, {0.36, 84, 0.6}}, 1.45);
  }));
  r.push_back(Mono44(501, 501, [](Track& t) {  // marimba run up into a chord
    Hits(t, Marimba(), {{0.00, 67, 0.5}, {0.09, 72, 0.5}, {0.18, 76, 0.5}, {0.27, 79, 0.5},
                        {0.42, 72, 0.35}, {0.42, 76, 0.35}, {0.42, 79, 0.35}, {0.42, 84, 0.4}}, 1.25);
  }));
  r.push_back(Mono44(502, 502, [](Track& t) {  // "ta-da!" on a soft brass, glockenspiel on top
    Fm(t, 0.00, 0.13, Midi(67), 0.4, 1.0, 2.0, 0.015, 0.03);
    for (double n : {72.0, 76.0, 79.0}) Fm(t, 0.16, 0.85, Midi(n), 0.3, 1.0, 2.4, 0.02, 0.25);
    Hits(t, Glockenspiel(), {{0.16, 84, 0.25}}, 1.3);
  }));
  r.push_back(Mono44(503, 503, [](Track& t) {  // a sparkle: tinkles climbing, a bell to close
    const double scale[] = {0, 2, 4, 7, 9};
    for (int i = 0; i < 12; ++i) {
      const int step = i + static_cast<int>((Noise() + 1.0) * 1.5);
      const double note = 79 + 12 * (step / 5) + scale[step % 5];
      Strike(t, 0.055 * i, Midi(std::min(note, 100.0)), 0.22, Glockenspiel(), 1.3 - 0.055 * i);
    }
    Hits(t, Chime(), {{0.68, 91, 0.35}}, 1.35);
  }));
  r.push_back(Mono44(504, 504, [](Track& t) {  // a little fanfare: ta-ta-ta-taaa
    const double at[] = {0.0, 0.11, 0.22};
    for (double a : at) Fm(t, a, 0.09, Midi(67), 0.35, 1.0, 1.8, 0.01, 0.03);
    Fm(t, 0.33, 0.75, Midi(72), 0.35, 1.0, 2.2, 0.02, 0.25);
    Fm(t, 0.33, 0.75, Midi(76), 0.25, 1.0, 2.2, 0.02, 0.25);
  }));
  r.push_back(Mono44(505, 505, [](Track& t) {  // glockenspiel run up the pentatonic scale
    Hits(t, Glockenspiel(), {{0.00, 72, 0.4}, {0.07, 74, 0.4}, {0.14, 76, 0.4}, {0.21, 79, 0.4},
                             {0.28, 81, 0.4}, {0.35, 84, 0.55}}, 1.3);
  }));
  r.push_back(MuLaw(506, 506, [](Track& t) {  // ding-dong, going up
    Hits(t, Chime(), {{0.0, 72, 0.45}, {0.28, 76, 0.6}}, 1.4);
  }));
  r.push_back(Mono44(507, 507, [](Track& t) {  // a rolled music-box chord, shimmering
    Hits(t, MusicBox(), {{0.00, 72, 0.3}, {0.04, 76, 0.3}, {0.08, 79, 0.3}, {0.12, 83, 0.25},
                         {0.16, 84, 0.3}, {0.20, 88, 0.3}}, 1.5, 6.0);
  }));
  r.push_back(MuLaw(508, 508, [](Track& t) {  // a whistle going up, then a ding
    Glide(t, 0.0, 0.26, 600, 1180, 0.3, 0.03, 0.05, {1.0}, 0.0, 0.0);
    Hits(t, Glockenspiel(), {{0.26, 79, 0.55}}, 1.2);
  }));
  r.push_back(MuLaw(509, 509, [](Track& t) {  // xylophone: da-da-da-DAA
    Hits(t, Marimba(), {{0.00, 60, 0.45}, {0.11, 64, 0.45}, {0.22, 67, 0.45},
                        {0.36, 72, 0.55}, {0.36, 64, 0.3}}, 1.1);
  }));
  r.push_back(Mono44(510, 510, [](Track& t) {  // a harp sweeping up the scale
    const double scale[] = {60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 81, 83, 84};
    for (int i = 0; i < 15; ++i) Pluck(t, 0.045 * i, Midi(scale[i]), 0.3, 1.45 - 0.045 * i, 0.45);
  }));

  // --- wrong answer: soft, low and kind; a gentle "not quite" ---
  r.push_back(Mono22(551, 551, [](Track& t) {  // a soft low boop
    Glide(t, 0.0, 0.38, 262, 232, 0.5, 0.02, 0.22, Soft);
  }));
  r.push_back(Mono22(552, 552, [](Track& t) {  // "uh-oh", two notes falling
    Glide(t, 0.00, 0.20, Midi(66.7), Midi(67), 0.5, 0.02, 0.06, Round);
    Glide(t, 0.22, 0.40, Midi(64.3), Midi(64), 0.5, 0.02, 0.22, Round);
  }));
  r.push_back(Mono22(553, 553, [](Track& t) {  // a wooden knock, and a softer one
    for (auto [at, f, a] : {std::tuple{0.0, 620.0, 0.6}, std::tuple{0.16, 560.0, 0.4}}) {
      Strike(t, at, f, a, WoodBlock(), 0.2, 0.001);
      NoiseSweep(t, at, 0.006, 1600, 1400, 1.0, 0.5 * a, 0.1);
    }
  }));
  r.push_back(Mono22(554, 554, [](Track& t) {  // a soft slide down
    Glide(t, 0.0, 0.65, 480, 250, 0.45, 0.03, 0.2, {1.0, 0.2, 0.05}, 5.0, 0.006);
  }));
  r.push_back(Mono22(555, 555, [](Track& t) {  // a muted marimba pair
    Hits(t, MutedMarimba(), {{0.0, 67, 0.5}, {0.2, 62, 0.5}}, 0.7);
  }));
  r.push_back(Mono22(556, 556, [](Track& t) {  // a plucked bass: bum-bum, going down
    Pluck(t, 0.00, Midi(48), 0.5, 0.30, 0.5);
    Pluck(t, 0.25, Midi(43), 0.5, 0.60, 0.5);
  }));
  r.push_back(Mono22(557, 557, [](Track& t) {  // a soft hum, "hmm-mm"
    Glide(t, 0.00, 0.28, Midi(57), Midi(57), 0.45, 0.06, 0.06, {1.0, 0.3, 0.1});
    Glide(t, 0.26, 0.45, Midi(55.2), Midi(55), 0.45, 0.05, 0.25, {1.0, 0.3, 0.1});
  }));
  r.push_back(MuLaw(558, 558, [](Track& t) {  // a low bubble: up a little, then down
    Glide(t, 0.00, 0.09, 200, 320, 0.5, 0.02, 0.005, Soft);
    Glide(t, 0.085, 0.32, 320, 180, 0.5, 0.005, 0.2, Soft);
  }));
  r.push_back(MuLaw(559, 559, [](Track& t) {  // a gentle falling pair on the vibraphone
    Hits(t, Vibraphone(), {{0.0, 69, 0.45}, {0.24, 65, 0.5}}, 1.2, 5.5);
  }));
  r.push_back(MuLaw(560, 560, [](Track& t) {  // a wooden double knock, a step lower
    Strike(t, 0.00, 520, 0.55, WoodBlock(), 0.2, 0.001);
    Strike(t, 0.15, 440, 0.55, WoodBlock(), 0.25, 0.001);
  }));
  r.push_back(MuLaw(561, 561, [](Track& t) {  // a kalimba, two notes down
    Hits(t, Kalimba(), {{0.0, 72, 0.5}, {0.22, 67, 0.5}}, 1.0);
  }));
  r.push_back(MuLaw(562, 562, [](Track& t) {  // one low, soft bell tone
    Hits(t, Vibraphone(), {{0.0, 57, 0.6}}, 0.95, 4.0);
  }));
  r.push_back(MuLaw(563, 563, [](Track& t) {  // a soft bonk
    Glide(t, 0.0, 0.32, 180, 110, 0.6, 0.005, 0.26, Soft);
  }));
  r.push_back(MuLaw(564, 564, [](Track& t) {  // a slow slide down on a soft organ
    Glide(t, 0.0, 0.8, Midi(67), Midi(60), 0.35, 0.05, 0.3, Organ);
  }));

  // --- intro: a card being dealt, five ways ---
  r.push_back(Stereo(601, 601, {0.28, 700, 2500, 1.2, 0.60, -0.6, 0.6, {0.27}}));
  r.push_back(Stereo(602, 602, {0.22, 900, 3000, 1.2, 0.55, 0.5, -0.5, {0.21}}));
  r.push_back(Stereo(603, 603, {0.35, 500, 1800, 1.0, 0.65, -0.3, 0.3, {0.33}}));
  r.push_back(Stereo(604, 604, {0.18, 1200, 4000, 1.5, 0.50, 0.6, 0.0, {0.17}}));
  r.push_back(Stereo(605, 605, {0.30, 600, 2200, 1.1, 0.60, 0.0, 0.7, {0.28, 0.34}}));
  return r;
}

}  // namespace

const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> all = Build();
  return all;
}

}  // namespace qb::synth
