// Fitting a child's acquisition rate and forgetting scale to their answer log.
#include "ChildRates.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

constexpr double PriorSessions = 2;   // the default's weight in the acquisition mean
constexpr int RecentSessions = 10;    // the acquisition rate follows the child as they grow
constexpr double PriorLogSd = 1.0;    // the forgetting scale's prior, on log k
constexpr size_t RecentOutcomes = 4000;  // some months of play: the child of today
constexpr double MinLogScale = -1.3862943611198906;  // log 1/4
constexpr double MaxLogScale = 1.3862943611198906;   // log 4

double AcquisitionOf(const std::vector<SessionIntake>& sessions, bool& fitted) {
  double sum = 0;
  int n = 0;
  for (auto it = sessions.rbegin(); it != sessions.rend() && n < RecentSessions; ++it) {
    // Only a session whose new facts have all come back says how many were kept.
    if (it->introduced == 0 || it->resolved < it->introduced) continue;
    sum += it->recalled == it->introduced ? it->introduced + 1 : it->recalled;
    ++n;
  }
  fitted = n >= FitSessionsNeeded;
  if (!fitted) return DefaultAcquisitionRate;
  return (PriorSessions * DefaultAcquisitionRate + sum) / (PriorSessions + n);
}

double NegativeLogPosterior(const FactHistory& history, double logScale) {
  const double scale = std::exp(logScale);
  double nll = 0.5 * (logScale / PriorLogSd) * (logScale / PriorLogSd);
  const std::vector<SpacedOutcome>& all = history.spacedOutcomes();
  for (auto it = all.size() > RecentOutcomes ? all.end() - RecentOutcomes : all.begin(); it != all.end(); ++it) {
    const SpacedOutcome& o = *it;
    const double r = std::clamp(history.model().Retrievability(o.stability * scale, o.elapsedDays),
                                1e-6, 1 - 1e-6);
    nll -= o.right ? std::log(r) : std::log(1 - r);
  }
  return nll;
}

double ForgettingScaleOf(const FactHistory& history, bool& fitted) {
  fitted = static_cast<int>(history.spacedOutcomes().size()) >= FitOutcomesNeeded;
  if (!fitted) return 1;
  // The likelihood of a Bernoulli outcome through a monotone curve in log k is unimodal.
  const double phi = (std::sqrt(5.0) - 1) / 2;
  double lo = MinLogScale, hi = MaxLogScale;
  double x1 = hi - phi * (hi - lo), x2 = lo + phi * (hi - lo);
  double f1 = NegativeLogPosterior(history, x1), f2 = NegativeLogPosterior(history, x2);
  for (int i = 0; i < 30; ++i) {  // to within 1e-6 of log k
    if (f1 < f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - phi * (hi - lo);
      f1 = NegativeLogPosterior(history, x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + phi * (hi - lo);
      f2 = NegativeLogPosterior(history, x2);
    }
  }
  return std::exp((lo + hi) / 2);
}

}  // namespace

ChildRates FitChildRates(const FactHistory& history) {
  ChildRates rates;
  rates.acquisitionRate = AcquisitionOf(history.sessions(), rates.acquisitionFitted);
  rates.forgettingScale = ForgettingScaleOf(history, rates.forgettingFitted);
  return rates;
}

}  // namespace qb
