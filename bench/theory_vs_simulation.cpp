// The exact chance beside the simulated share for the window's settings of the six actions:
// each action's walks drawn through the generators as the switchyard calls them (getwalk,
// getgaiawalk), judged as it judges them (largest position or distance above the target),
// a million walks each (another count as the first argument). Prints one row per action with
// the simulated share's distance from the exact chance in standard errors.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "simulation/getgaiawalk.h"
#include "simulation/getwalk.h"
#include "theory/exceedance.h"

namespace {

struct Row {
  const char* action;
  double red, black;  // inside the band for the self-correcting walks
  bool absolute, selfCorrecting;
};

}  // namespace

int main(int argc, char** argv) {
  const long walks = argc > 1 ? std::atol(argv[1]) : 1'000'000;
  InitializeModule_getwalk();
  InitializeModule_getgaiawalk();
  mclSeedRandom(2026);
  const Row rows[] = {
      {"Walk", 26, 26, false, false},        {"BiasWalk", 27, 25, false, false},
      {"GaiaWalk", 26, 16, false, true},     {"AbsWalk", 26, 26, true, false},
      {"AbsBiasWalk", 27, 25, true, false},  {"AbsGaiaWalk", 26, 16, true, true},
  };
  const double positions = 50, target = 10, upper = 10, lower = -10;
  const double above = 16.0 / 42, below = 26.0 / 42;
  std::printf("%-12s %16s %16s %10s\n", "action", "exact", "simulated", "z");
  for (const Row& r : rows) {
    const double p = r.red / (r.red + r.black);
    const mxArray n = mxArray::Double(positions), pz = mxArray::Double(p);
    const mxArray pu = mxArray::Double(above), pd = mxArray::Double(below);
    const mxArray ub = mxArray::Double(upper), lb = mxArray::Double(lower);
    long exceeded = 0;
    for (long i = 0; i < walks; ++i) {
      const mxArray w = r.selfCorrecting ? mlfGetgaiawalk(&n, &pz, &pu, &pd, &ub, &lb) : mlfGetwalk(&n, &pz);
      double most = 0;
      for (std::size_t k = 0; k < w.numel(); ++k)
        most = std::fmax(most, r.absolute ? std::fabs(w.doubles()[k]) : w.doubles()[k]);
      if (most > target) ++exceeded;
    }
    theory::WalkRule rule = theory::plainWalk(static_cast<std::int64_t>(positions) - 1, p, r.absolute, target);
    if (r.selfCorrecting) {
      rule.upAbove = above;
      rule.upBelow = below;
      rule.above = upper;
      rule.below = lower;
    }
    const double exact = theory::exceedChance(rule).probability;
    const double share = static_cast<double>(exceeded) / static_cast<double>(walks);
    const double z = (share - exact) / std::sqrt(exact * (1 - exact) / static_cast<double>(walks));
    std::printf("%-12s %16.12f %16.12f %10.2f\n", r.action, exact, share, z);
  }
  TerminateModule_getgaiawalk();
  TerminateModule_getwalk();
  return 0;
}
