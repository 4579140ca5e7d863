// The exact chance of exceeding, timed (Google Benchmark):
//   Defaults/*      the six actions with the window's settings (50 positions, target 10);
//                   goal: under 1 ms each;
//   Long/*          100,000 positions and targets up to 1,000, every model, including the
//                   settings the dynamic program finds hardest (walks spreading without a
//                   pull back, bands far from the start); goal: under 100 ms each;
//   NotAttempted/*  settings whose work is estimated beyond a second: the time it takes to
//                   decide not to compute;
//   Range/*         the expected count and its 95 % range for the largest run an action draws.
// Each benchmark reports the chance it computed (or -1 when it was not attempted).
#include <benchmark/benchmark.h>

#include <limits>
#include <string>

#include "theory/binomial.h"
#include "theory/exceedance.h"

namespace {

using theory::WalkRule;

WalkRule selfCorrecting(std::int64_t steps, double inside, double above, double below,
                        double upper, double lower, bool absolute, double target) {
  WalkRule r;
  r.steps = steps;
  r.upInside = inside;
  r.upAbove = above;
  r.upBelow = below;
  r.above = upper;
  r.below = lower;
  r.absolute = absolute;
  r.target = target;
  return r;
}

// The window's settings: red/black 26/26, 27/25 and, for the self-correcting model, 26/16
// inside, 16/26 above 10 and 26/16 below -10.
constexpr double kWalk = 26.0 / 52, kBias = 27.0 / 52, kGaia = 26.0 / 42, kGaiaAbove = 16.0 / 42;

void run(benchmark::State& state, const WalkRule& rule) {
  theory::Chance chance;
  for (auto _ : state) {
    chance = theory::exceedChance(rule);
    benchmark::DoNotOptimize(chance);
  }
  state.counters["chance"] = chance.computed ? chance.probability : -1;
  state.counters["estimate_ms"] = chance.estimatedNanoseconds / 1e6;
}

void registerAll() {
  struct Case {
    std::string name;
    WalkRule rule;
  };
  const Case cases[] = {
      {"Defaults/Walk", theory::plainWalk(49, kWalk, false, 10)},
      {"Defaults/BiasWalk", theory::plainWalk(49, kBias, false, 10)},
      {"Defaults/GaiaWalk", selfCorrecting(49, kGaia, kGaiaAbove, kGaia, 10, -10, false, 10)},
      {"Defaults/AbsWalk", theory::plainWalk(49, kWalk, true, 10)},
      {"Defaults/AbsBiasWalk", theory::plainWalk(49, kBias, true, 10)},
      {"Defaults/AbsGaiaWalk", selfCorrecting(49, kGaia, kGaiaAbove, kGaia, 10, -10, true, 10)},

      {"Long/Walk/target10", theory::plainWalk(99999, kWalk, false, 10)},
      {"Long/Walk/target1000", theory::plainWalk(99999, kWalk, false, 1000)},
      {"Long/AbsWalk/target1000", theory::plainWalk(99999, kWalk, true, 1000)},
      {"Long/AbsBiasWalk/target1000", theory::plainWalk(99999, kBias, true, 1000)},
      {"Long/AbsWalk/target0", theory::plainWalk(99999, kWalk, true, 0)},
      {"Long/GaiaWalk/default/target1000",
       selfCorrecting(99999, kGaia, kGaiaAbove, 0.45, 10, -10, false, 1000)},
      {"Long/AbsGaiaWalk/default/target1000",
       selfCorrecting(99999, kGaia, kGaiaAbove, 0.45, 10, -10, true, 1000)},
      // No pull back below the band: walks spread like the square root of the steps.
      {"Long/GaiaWalk/spreading/target10",
       selfCorrecting(99999, 0.619, 0.381, 0.5, 0, 50000, false, 10)},
      {"Long/GaiaWalk/spreading/target1000",
       selfCorrecting(99999, 0.5, 0.49, 0.5, 10, -10, false, 1000)},
      {"Long/GaiaWalk/slowdrift/target1000",
       selfCorrecting(99999, 0.5, 0.5, 0.499, 3, -3, false, 1000)},
      // The whole strip of distances below 1,000 stays in play for every step.
      {"Long/AbsGaiaWalk/wide/target1000",
       selfCorrecting(99999, 0.49, 0.619, 0.499, -10, 50000, true, 1000)},
      {"Long/AbsGaiaWalk/symmetric/target1000",
       selfCorrecting(99999, 0.499, 0.499, 0.45, -100, -3, true, 1000)},
      // A band far below the start that holds the walks which drift down to it.
      {"Long/GaiaWalk/farband/target1000",
       selfCorrecting(99999, 0.3, 0.5, 0.7, 0, -5000, false, 1000)},

      {"NotAttempted/GaiaWalk/1e8positions",
       selfCorrecting(99'999'999, 0.5, 0.49, 0.5, 10, -10, false, 1000)},
      {"NotAttempted/AbsGaiaWalk/1e8positions",
       selfCorrecting(99'999'999, 0.5, 0.49, 0.5, 10, -10, true, 100000)},
  };
  for (const Case& c : cases)
    benchmark::RegisterBenchmark(c.name.c_str(), [rule = c.rule](benchmark::State& s) { run(s, rule); })
        ->Unit(benchmark::kMillisecond);

  benchmark::RegisterBenchmark("Range/1000000walks", [](benchmark::State& state) {
    theory::CountRange range;
    for (auto _ : state) {
      range = theory::countRange(1'000'000, 0.11892);
      benchmark::DoNotOptimize(range);
    }
    state.counters["low"] = static_cast<double>(range.low);
    state.counters["high"] = static_cast<double>(range.high);
  })->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
