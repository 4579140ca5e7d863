#include "simulation/run_limits.h"

#include <cmath>
#include <cstdio>

#include "platform/graphics/graphics.h"
#include "platform/runtime/memory_budget.h"

namespace {

// Besides what it leaves in the plot, a walk briefly needs at most two rows of doubles: its own
// and, for the absolute-value models, one of its distances from the start (a signed walk on a
// range needs less: its numbers and, while they widen, their wider copy). A third row is
// counted as room for what else a step of the run makes.
constexpr double kPassingBytesPerPosition = 3 * sizeof(double);

// The positions of each walk: a generator sizes its walk by the largest element of its count
// (a count with nothing usable in it still leaves the start position).
double positionsPerWalk(const mxArray& count) {
  double most = 1;
  if (count.hasNumbers() || count.isChar())
    for (std::size_t i = 0; i < count.numel(); ++i) most = std::fmax(most, count.numberAt(i));
  return most;
}

// 1,234,567 for whole numbers a reader can take in; others as %g.
std::string countText(double value) {
  char digits[64];
  if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
  if (!(std::abs(value) < 1e15) || std::floor(value) != value) {
    std::snprintf(digits, sizeof digits, "%g", value);
    return digits;
  }
  std::snprintf(digits, sizeof digits, "%.0f", std::abs(value));
  std::string text = digits;
  for (auto at = static_cast<std::ptrdiff_t>(text.size()) - 3; at > 0; at -= 3)
    text.insert(static_cast<std::size_t>(at), ",");
  if (value < 0) text.insert(text.begin(), '-');
  return text;
}

std::string gigabytes(double bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f GB", bytes / 1e9);
  return text;
}

std::string runText(double walks, double positions) {
  return countText(walks) + (walks == 1 ? " walk of " : " walks of ") + countText(positions) +
         " positions";
}

}  // namespace

double passesUpTo(const mxArray& count) {
  if (count.isCell() || count.isStruct()) mclRaise("The number of walks must be a number.");
  if (count.isEmpty()) return 0;
  const double last = count.numberAt(0);
  if (!(last >= 1)) return 0;
  return std::floor(last);
}

std::string refusalOf(const mxArray& nsteps, const mxArray& nwalks) {
  const double walks = passesUpTo(nwalks);
  const double positions = positionsPerWalk(nsteps);
  const std::string what = runText(walks, positions);
  if (!(positions <= kMostPositionsHeld) || !(walks * positions <= kMostPositionsHeld))
    return "Not drawn: " + what + " are more than the " + countText(kMostPositionsHeld) +
           " positions a plot can hold. Choose fewer walks or fewer positions.";
  if (walks == 0) return "";

  const mclLinesHeld held = mlfLinesHeld();
  const std::string holds = "the plot holds " + countText(held.lines) + " lines, " +
                            countText(held.positions) + " positions in all (" +
                            gigabytes(held.bytes) + ")";
  if (held.positions + walks * positions > kMostPositionsHeld)
    return "Not drawn: " + holds + ", and " + what + " would take it past " +
           countText(kMostPositionsHeld) + " positions. Press Clear, or choose fewer walks.";
  const double budget = mclMemoryBudget();
  const double needed =
      held.bytes + walks * mlfBytesOfWalkLine(positions) + positions * kPassingBytesPerPosition;
  if (needed > budget)
    return "Not drawn: " + holds + ", and " + what + " would take it past its memory budget of " +
           gigabytes(budget) + " (a quarter of this computer's memory). Press Clear, or choose "
           "fewer walks.";
  return "";
}
