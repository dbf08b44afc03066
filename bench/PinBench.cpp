// How long one check of the parent's PIN takes: the cost a right guess and a wrong one both pay.
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "profiles/ParentPin.h"

// Sets a PIN in a temporary folder, then times ten checks of alternating wrong and right guesses,
// exiting with 1 if any verdict is unexpected.
int main() {
  QTemporaryDir dir;
  if (!dir.isValid()) return 1;
  qb::ParentPin pin(dir.filePath(QStringLiteral("parent-pin")));
  QElapsedTimer timer;
  timer.start();
  if (pin.set(QStringLiteral("2468")) != qb::PinError::None) return 1;
  std::printf("set: %lld ms\n", static_cast<long long>(timer.elapsed()));
  std::vector<qint64> checks;
  for (int i = 0; i < 10; ++i) {
    timer.restart();
    const bool right = pin.check(i % 2 ? QStringLiteral("2468") : QStringLiteral("1357")) ==
                       qb::ParentPin::Check::Right;
    checks.push_back(timer.elapsed());
    // Even i offers a PIN that was never set, so i = 0 must fail and i = 1 must pass.
    if (right != (i % 2 == 1)) return 1;
  }
  std::sort(checks.begin(), checks.end());
  // Of ten sorted times, index 5 is the upper middle one.
  std::printf("check: median %lld ms, slowest %lld ms (10 checks)\n",
              static_cast<long long>(checks[checks.size() / 2]), static_cast<long long>(checks.back()));
  // Integer division: a 300 ms median gives 50 minutes, one under 6 ms prints 0.
  std::printf("all 10,000 PINs on one core: about %lld minutes\n",
              static_cast<long long>(checks[checks.size() / 2] * 10000 / 60000));
  return 0;
}
