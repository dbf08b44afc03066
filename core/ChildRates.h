// The child's own rates, fitted from the answer log: how many new facts a session they take in, and how fast they forget.
#pragma once
#include "FactHistory.h"

namespace qb {

// What a child of 8 to 9 takes in, in new facts a session, before anything is known of
// this one (incremental-rehearsal studies find a mean of about 4).
inline constexpr double DefaultAcquisitionRate = 4.0;
// Sessions whose new facts have all been seen again, and answers a day or more apart,
// before the log says more than the defaults.
inline constexpr int FitSessionsNeeded = 3;
inline constexpr int FitOutcomesNeeded = 40;

struct ChildRates {
  double acquisitionRate = DefaultAcquisitionRate;  // new facts a session
  double forgettingScale = 1;  // multiplies the model's stability: 2 forgets half as fast
  bool acquisitionFitted = false;
  bool forgettingFitted = false;
};

// Acquisition: each session whose new facts were seen again says how many of them the
// child still recalled. When all were, the child could have taken in more, so that
// session counts as one more than it introduced; the recent sessions' figures are
// averaged with the default as two sessions' worth of prior.
//
// Forgetting: the scale k that makes the model's recall R(t, k S) most likely for the
// newest 4000 answers that came half a day or more after the one before (right or wrong,
// a Bernoulli likelihood), with a weak log-normal prior around 1; found by golden-section
// search on log k over [1/4, 4].
ChildRates FitChildRates(const FactHistory& history);

}  // namespace qb
