#include "simulation/walk_thresholds.h"

#include <cmath>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Cells and structs cannot be compared: let the platform's comparison raise its error.
void requireComparable(const mxArray& value) {
  if (!value.hasNumbers() && !value.isChar()) mclLtBool(mxArray::Double(0), value);
}

// The smallest (or largest) element, or `never` when the value is empty or holds a NaN.
double extreme(const mxArray& value, bool smallest, double never) {
  requireComparable(value);
  if (value.isEmpty()) return never;
  double result = smallest ? kInf : -kInf;
  for (std::size_t i = 0; i < value.numel(); ++i) {
    const double v = value.numberAt(i);
    if (std::isnan(v)) return never;
    result = smallest ? std::fmin(result, v) : std::fmax(result, v);
  }
  return result;
}

}  // namespace

namespace {

// The usual count of positions: one whole number of at least two, small enough to index.
bool isPlainCount(const mxArray& n) {
  if (!n.isDouble() || n.numel() != 1) return false;
  const double count = n.scalar();
  return count >= 2 && count <= 0x1p52 && std::floor(count) == count;
}

}  // namespace

std::size_t startWalk(mxArray* y, const mclInput& n, const mxArray& zero) {
  // The usual case: the walk is made at its full size, as y(n) = 0 would make it, but without
  // zeros the loop would overwrite at once; its first position is set here.
  if (n && y->isUninitialized() && isPlainCount(*n)) {
    const auto steps = static_cast<std::size_t>(n->scalar());
    *y = mxArray::MatrixToFill(1, steps);
    y->mutableDoubles()[0] = zero.scalar();
    return steps;
  }
  mclArrayAssign1(y, zero, mclPlainInput(n, "n"));
  mclIntArrayAssign1(y, zero, 1);
  const mxArray& count = mclReadInput(n, "n");
  const double last = count.isEmpty() ? 0 : count.scalar();
  return last >= 2 ? static_cast<std::size_t>(last) : 1;
}

double upThreshold(const mxArray& p) { return extreme(p, true, -kInf); }
double aboveThreshold(const mxArray& bound) { return extreme(bound, false, kInf); }
double belowThreshold(const mxArray& bound) { return extreme(bound, true, -kInf); }

void noteWalkRange(mxArray& y, std::int64_t lowest, std::int64_t highest) {
  if (y.isDouble() && !y.isEmpty())
    y.noteWholeRange({static_cast<double>(lowest), static_cast<double>(highest)});
}
