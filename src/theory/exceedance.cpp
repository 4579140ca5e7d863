// Contents:
//   [SECTION] The rule over positions    the level to reach and the rule's constant stretches
//   [SECTION] The plain walk             reflection principle and method of images
//   [SECTION] The dynamic program        positions with an absorbing target, kept narrow
//   [SECTION] Cost and choice            estimates in nanoseconds and the entry
#include "theory/exceedance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "theory/binomial.h"

namespace theory {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Measured on the benchmark's machine (bench/bench_theory.cpp), rounded up.
constexpr double kNanosecondsPerCell = 1.0;       // one position of the dynamic program, one step
constexpr double kNanosecondsPerImage = 40;       // one term of the method of images
constexpr double kNanosecondsPerTailTerm = 4;     // one term of a binomial tail
constexpr double kNanosecondsFixed = 2000;        // start-up of any method (allocation, lgamma)

// What the dynamic program may leave out: the far edges it drops hold at most this much of
// the answer in all, and it stops once the walks still undecided weigh less than kUndecided.
constexpr double kTrimmedInAll = 1e-12;
constexpr double kUndecided = 1e-13;

// =========================================================================================
// [SECTION] The rule over positions
// =========================================================================================

// The chance of a step up for a threshold: a draw on (0, 1) falls below it.
double chanceOf(double threshold) {
  if (threshold >= 1) return 1;
  return threshold > 0 ? threshold : 0;  // NaN included: no draw is below it
}

// The smallest whole value (largest position, or largest distance) that exceeds the target.
struct Level {
  enum Kind { Never, Always, Reach } kind;
  std::int64_t m = 0;
};

Level levelOf(double target, std::int64_t steps) {
  if (std::isnan(target) || target == kInfinity) return {Level::Never};
  if (target < 0) return {Level::Always};  // the start, 0, is already above it
  const double m = std::floor(target) + 1;
  if (m > static_cast<double>(steps)) return {Level::Never};  // no walk gets that far
  return {Level::Reach, static_cast<std::int64_t>(m)};
}

// Positions from..to (inclusive) where a step goes up with chance `up`.
struct Stretch {
  std::int64_t from, to;
  double up;
};

// The rule's stretches of one chance over lo..hi, in increasing order, equal neighbours merged.
std::vector<Stretch> stretchesOf(const WalkRule& rule, std::int64_t lo, std::int64_t hi) {
  // The first position above `above` and the last one below `below`, held to lo-1..hi+1.
  std::int64_t firstAbove = hi + 1, lastBelow = lo - 1;
  if (rule.above < static_cast<double>(lo)) firstAbove = lo;  // -infinity included
  else if (rule.above < static_cast<double>(hi)) firstAbove = static_cast<std::int64_t>(std::floor(rule.above)) + 1;
  if (rule.below > static_cast<double>(hi)) lastBelow = hi;  // +infinity included
  else if (rule.below > static_cast<double>(lo)) lastBelow = static_cast<std::int64_t>(std::ceil(rule.below)) - 1;

  const Stretch candidates[] = {
      {lo, std::min(lastBelow, firstAbove - 1), chanceOf(rule.upBelow)},  // "above" comes first
      {std::max(lo, lastBelow + 1), firstAbove - 1, chanceOf(rule.upInside)},
      {firstAbove, hi, chanceOf(rule.upAbove)},
  };
  std::vector<Stretch> stretches;
  for (const Stretch& s : candidates) {
    if (s.from > s.to) continue;
    if (!stretches.empty() && stretches.back().up == s.up)
      stretches.back().to = s.to;
    else
      stretches.push_back(s);
  }
  return stretches;
}

// The positions a walk can stand on before it has exceeded: below the level for the largest
// position, strictly within it for the largest distance.
std::pair<std::int64_t, std::int64_t> positionsBeforeExceeding(const WalkRule& rule, std::int64_t m) {
  if (rule.absolute) return {-(m - 1), m - 1};
  return {-rule.steps, m - 1};
}

// =========================================================================================
// [SECTION] The plain walk
// =========================================================================================

// P(max S_k >= m) = P(S_s >= m) + (p/q)^m P(S'_s > m), where S' steps up with chance q: each
// path that reaches m and ends below it is the mirror image of a path of S' ending above m.
double reflection(std::int64_t s, double p, std::int64_t m) {
  const double q = 1 - p;
  const long double endsAbove = std::exp(logUpperTail(s, p, (s + m + 1) / 2));
  const long double mirrored =
      std::exp(static_cast<long double>(m) * (std::log(static_cast<long double>(p)) -
                                               std::log(static_cast<long double>(q))) +
               logUpperTail(s, q, (s + m) / 2 + 1));
  return static_cast<double>(std::clamp(endsAbove + mirrored, 0.0L, 1.0L));
}

// The chance that the walk stays strictly between -m and m for all s steps, by the method of
// images: paths from 0 to k inside the strip number sum over j of N(k + 4mj) - N(2m - k + 4mj),
// N(y) the count of all paths ending at y, and every path ending at k has the same chance.
// One pass over the end points y of the binomial law, outward from its middle, gives every
// term once: y sits in one image of one k. Each term is at most P(S_s = k), so exponentials
// of the terms' logarithms never overflow.
struct ImageSum {
  double stay;
  std::int64_t terms;
};

// Where the terms stop mattering: log C(s, (s+y)/2) falls like y^2 / 2s from its middle.
double imageReach(std::int64_t s, double p, std::int64_t m) {
  const double sd = static_cast<double>(s);
  const double middle = 0.5 * sd * std::log(4 * p * (1 - p)) - 0.5 * std::log(1.5707963 * sd + 1);
  const double spare = middle + 0.5 * static_cast<double>(m) * std::abs(std::log(p / (1 - p))) + 90;
  return std::min(sd, std::sqrt(std::max(0.0, 2 * sd * spare)) + 2);
}

ImageSum images(std::int64_t s, double p, std::int64_t m) {
  const long double lp = std::log(static_cast<long double>(p));
  const long double lq = std::log1p(-static_cast<long double>(p));
  const long double halfLogRatio = (lp - lq) / 2;
  const long double base = static_cast<long double>(s) * (lp + lq) / 2;
  // No term beyond this bound on log C matters (e^-90 each, at most s of them).
  const long double spare =
      -90 - base - static_cast<long double>(m) * std::abs(static_cast<double>(halfLogRatio));
  const std::int64_t period = 4 * m;
  long double plus = 0, minus = 0;
  std::int64_t terms = 0;
  const auto add = [&](std::int64_t u, long double logC) {
    const std::int64_t y = 2 * u - s;
    std::int64_t r = (y + m) % period;
    if (r < 0) r += period;
    r -= m;  // y's place in its period, -m <= r < 3m
    if (r == m || r == -m) return;
    const bool direct = r < m;
    const std::int64_t k = direct ? r : 2 * m - r;
    const long double term = std::exp(logC + base + static_cast<long double>(k) * halfLogRatio);
    (direct ? plus : minus) += term;
    ++terms;
  };
  const std::int64_t middle = s / 2;
  const long double logMiddle = std::lgammal(static_cast<long double>(s) + 1) -
                                std::lgammal(static_cast<long double>(middle) + 1) -
                                std::lgammal(static_cast<long double>(s - middle) + 1);
  long double logC = logMiddle;
  for (std::int64_t u = middle; u <= s && logC >= spare; ++u) {
    add(u, logC);
    logC += std::log(static_cast<long double>(s - u) / static_cast<long double>(u + 1));
  }
  logC = logMiddle;
  for (std::int64_t u = middle - 1; u >= 0; --u) {
    logC += std::log(static_cast<long double>(u + 1) / static_cast<long double>(s - u));
    if (logC < spare) break;
    add(u, logC);
  }
  return {static_cast<double>(std::clamp(plus - minus, 0.0L, 1.0L)), terms};
}

// =========================================================================================
// [SECTION] The dynamic program
// =========================================================================================

// next[j] = up cur[j-1] + down cur[j] for j in first..last: the program's inner loop, built
// also for wider vector units, chosen when the program starts on a processor that has them.
[[gnu::target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")]] void mixCells(
    const double* __restrict cur, double* __restrict next, std::int64_t first, std::int64_t last,
    double up, double down) {
  for (std::int64_t j = first; j <= last; ++j) next[j] = up * cur[j - 1] + down * cur[j];
}

std::int64_t floorDiv2(std::int64_t a) { return a >= 0 ? a / 2 : -((-a + 1) / 2); }
std::int64_t ceilDiv2(std::int64_t a) { return -floorDiv2(-a); }

// How many cells the program may work through, and when it judges whether to go on.
struct CellBudget {
  double cap;    // stop (unfinished) beyond this many cells
  double pilot;  // after this many, stop unless the cells still to come fit within `cap` / 2
};

// The chances of the positions the walk can stand on, step by step. After k steps a walk
// stands on a position of the parity of k, so the cells hold every second position:
// cell i is position base + 2i.
//
// What it leaves out, for the largest position (the target above, nothing below):
//   - positions from which the target is more steps away than there are steps left;
//   - at the bottom edge, positions from which the chance of ever climbing to the target is
//     tiny: a stretch where the walk drifts down (up < 1/2) is climbed from its bottom a to
//     its top L with chance at most r^(L - a), r = up / (1 - up), each time the walk enters
//     it from below, and from a position x inside it with chance at most r^(L - x);
//   - at either edge, positions holding a tiny chance;
// each edge only while what it drops could change the answer by at most kTrimmedInAll / 2s
// per step.
class PositionProgram {
 public:
  PositionProgram(const WalkRule& rule, std::vector<Stretch> stretches, std::int64_t m)
      : rule_(rule), stretches_(std::move(stretches)), m_(m) {
    const double s = static_cast<double>(std::max<std::int64_t>(rule.steps, 1));
    trimPerSide_ = kTrimmedInAll / (2 * s);
  }

  struct Outcome {
    bool finished = true;
    double probability = 0;
    double predictedCells = 0;  // when the pilot stopped it: the cells the whole run would take
  };

  Outcome run(const CellBudget& budget) {
    Outcome out;
    buffers_[0].assign(16, 0.0);
    buffers_[1].assign(16, 0.0);
    int which = 0;                     // the buffer holding the current cells
    double* cur = buffers_[0].data();  // cell 0 of the window (may lie inside the buffer)
    cur[0] = 1;
    std::int64_t len = 1, base = 0;
    double absorbed = 0, removed = 0, cells = 0;
    bool judged = false;
    std::int64_t checkpointStep = 0, checkpointLen = 1;
    for (std::int64_t k = 0; k < rule_.steps; ++k) {
      std::vector<double>& into = buffers_[1 - which];
      if (into.size() < static_cast<std::size_t>(len + 1)) into.resize(2 * static_cast<std::size_t>(len) + 16);
      step(cur, into.data(), len, base);
      which = 1 - which;
      cur = into.data();
      base -= 1;
      len += 1;

      // The target absorbs what reaches it.
      if (base + 2 * (len - 1) >= m_) absorbed += cur[--len];
      if (rule_.absolute && len > 0 && base <= -m_) {
        absorbed += *cur++;
        base += 2;
        --len;
      }
      const std::int64_t left = rule_.steps - k - 1;
      if (rule_.absolute) {
        // Every position of the window too far inside to reach a distance of m in time.
        if (len == 0 || std::max(std::abs(base), std::abs(base + 2 * (len - 1))) < m_ - left) break;
      } else {
        while (len > 0 && base < m_ - left) {  // too far below to reach m in time
          removed += *cur++;
          base += 2;
          --len;
        }
      }
      double share = 0;
      while (len > 1) {
        const double w = cur[0] * climbBound(base, left);
        if (share + w > trimPerSide_) break;
        share += w;
        removed += *cur++;
        base += 2;
        --len;
      }
      share = 0;
      while (len > 1 && share + cur[len - 1] <= trimPerSide_) {
        share += cur[len - 1];
        removed += cur[--len];
      }
      cells += static_cast<double>(len);
      if (len == 0 || 1 - absorbed - removed < kUndecided) break;

      // The window's growth since the last checkpoint, carried on to the end, tells what the
      // rest would cost.
      if (k + 1 >= 2 * checkpointStep) {
        if (!judged && cells > budget.pilot) {
          judged = true;
          const double rest = static_cast<double>(left);
          const double growth = std::max(0.0, static_cast<double>(len - checkpointLen) /
                                                  static_cast<double>(k + 1 - checkpointStep));
          out.predictedCells = cells + rest * static_cast<double>(len) + growth * rest * rest / 2;
          if (out.predictedCells > budget.cap / 2) {
            out.finished = false;
            return out;
          }
        }
        checkpointStep = k + 1;
        checkpointLen = len;
      }
      if (cells > budget.cap) {
        out.finished = false;
        out.predictedCells = std::max(out.predictedCells, cells);
        return out;
      }
    }
    out.probability = std::clamp(absorbed, 0.0, 1.0);
    return out;
  }

 private:
  // At most the chance that a walk at x, with `left` steps to go, ever reaches the target,
  // as the stretches where it drifts down tell (1 for the largest distance: both ways count).
  double climbBound(std::int64_t x, std::int64_t left) const {
    if (rule_.absolute) return 1;
    double bound = 1;
    for (std::size_t i = 0; i < stretches_.size(); ++i) {
      const Stretch& s = stretches_[i];
      if (s.up >= 0.5 || s.to < x) continue;
      const std::int64_t top = std::min(s.to + 1, m_);
      const double r = s.up / (1 - s.up);
      // Entries from below: none into the lowest stretch, which the walk cannot leave downward.
      const double entries = i == 0 ? 0 : static_cast<double>(left) / 2 + 1;
      const double throughAll = entries * std::pow(r, static_cast<double>(top - s.from));
      const double fromHere = x >= s.from ? std::pow(r, static_cast<double>(top - x)) : 0;
      bound = std::min(bound, fromHere + throughAll);
    }
    return bound;
  }

  double upAt(std::int64_t x) const {
    for (const Stretch& s : stretches_)
      if (x <= s.to) return s.up;
    return stretches_.back().up;
  }

  // One step: next[j] = up(j-1) cur[j-1] + (1 - up(j)) cur[j], j = 0..len.
  void step(const double* __restrict cur, double* __restrict next, std::int64_t len,
            std::int64_t base) const {
    const auto edge = [&](std::int64_t j) {
      double v = 0;
      if (j >= 1) v += upAt(base + 2 * (j - 1)) * cur[j - 1];
      if (j < len) v += (1 - upAt(base + 2 * j)) * cur[j];
      next[j] = v;
    };
    for (const Stretch& s : stretches_) {
      const std::int64_t first = std::max<std::int64_t>(0, ceilDiv2(s.from - base));
      const std::int64_t last = std::min<std::int64_t>(len - 1, floorDiv2(s.to - base));
      if (first > last) continue;
      const double up = s.up, down = 1 - s.up;
      mixCells(cur, next, first + 1, last, up, down);  // both cells inside the stretch
      edge(first);
    }
    edge(len);
  }

  const WalkRule& rule_;
  std::vector<Stretch> stretches_;
  std::int64_t m_;
  double trimPerSide_ = 0;
  std::vector<double> buffers_[2];
};

// =========================================================================================
// [SECTION] Cost and choice
// =========================================================================================

// At most the cells the program works through: at step k its window is no wider than the
// k + 1 positions reached, nor than the positions before the target.
double programCells(const WalkRule& rule, std::int64_t m) {
  const double s = static_cast<double>(rule.steps);
  const double span = rule.absolute ? 2 * static_cast<double>(m) - 1 : static_cast<double>(m) + s;
  const double widening = std::min(s, span);  // steps until the window spans everything
  return widening * widening / 4 + (s - widening) * span / 2 + s;
}

struct Plan {
  Level level;
  std::vector<Stretch> stretches;  // over the positions before exceeding
  bool plain = false;
  double up = 0;  // the one chance of a plain walk
};

Plan planOf(const WalkRule& rule) {
  Plan plan;
  plan.level = levelOf(rule.target, std::max<std::int64_t>(rule.steps, 0));
  if (plan.level.kind != Level::Reach) return plan;
  const auto [lo, hi] = positionsBeforeExceeding(rule, plan.level.m);
  plan.stretches = stretchesOf(rule, lo, hi);
  plan.plain = plan.stretches.size() == 1;
  plan.up = plan.stretches.front().up;
  return plan;
}

bool certainPlain(const Plan& plan) { return plan.up == 0 || plan.up == 1; }

double estimateOf(const WalkRule& rule, const Plan& plan) {
  if (plan.level.kind != Level::Reach) return 0;
  if (plan.plain) {
    if (certainPlain(plan)) return 0;
    if (rule.absolute) return kNanosecondsFixed + kNanosecondsPerImage * imageReach(rule.steps, plan.up, plan.level.m);
    return kNanosecondsFixed + kNanosecondsPerTailTerm * 2 * upperTailTerms(rule.steps, plan.up);
  }
  return kNanosecondsFixed + kNanosecondsPerCell * programCells(rule, plan.level.m);
}

}  // namespace

WalkRule plainWalk(std::int64_t steps, double up, bool absolute, double target) {
  WalkRule rule;
  rule.steps = steps;
  rule.upInside = rule.upAbove = rule.upBelow = up;
  rule.absolute = absolute;
  rule.target = target;
  return rule;
}

double estimatedNanoseconds(const WalkRule& rule) { return estimateOf(rule, planOf(rule)); }

Chance exceedChance(const WalkRule& rule, double budgetNanoseconds) {
  const Plan plan = planOf(rule);
  Chance chance;
  chance.estimatedNanoseconds = estimateOf(rule, plan);
  if (plan.level.kind != Level::Reach) {
    chance.computed = true;
    chance.probability = plan.level.kind == Level::Always ? 1 : 0;
    return chance;
  }
  const std::int64_t s = rule.steps, m = plan.level.m;
  if (plan.plain && certainPlain(plan)) {
    // Every step goes one way: the walk ends s away from 0, its highest point 0 or s.
    chance.computed = true;
    chance.probability = (plan.up == 1 || rule.absolute) && s >= m ? 1 : 0;
    return chance;
  }
  if (plan.plain) {
    if (chance.estimatedNanoseconds > budgetNanoseconds) return chance;
    chance.computed = true;
    chance.method = rule.absolute ? Method::Images : Method::Reflection;
    chance.probability = rule.absolute ? 1 - images(s, plan.up, m).stay : reflection(s, plan.up, m);
    return chance;
  }
  // The program: within the budget by its bound, it runs (the cap only guards the bound);
  // beyond it, a pilot of a twentieth of the budget tells what the whole run would cost.
  chance.method = Method::DynamicProgram;
  const double budgetCells = budgetNanoseconds / kNanosecondsPerCell;
  const bool withinBound = chance.estimatedNanoseconds <= budgetNanoseconds;
  PositionProgram program(rule, plan.stretches, m);
  const auto out = program.run(withinBound ? CellBudget{2 * budgetCells, 2 * budgetCells}
                                           : CellBudget{2 * budgetCells, budgetCells / 20});
  if (out.predictedCells > 0)
    chance.estimatedNanoseconds = kNanosecondsFixed + kNanosecondsPerCell * out.predictedCells;
  chance.computed = out.finished;
  chance.probability = out.finished ? out.probability : 0;
  return chance;
}

}  // namespace theory
