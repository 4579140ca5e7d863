#include "simulation/getwalk.h"

#include <algorithm>

#include "simulation/walk_thresholds.h"

const mclLocalFunctionTable _local_function_table_getwalk = {0, nullptr};

namespace {

// Module constants, in the order they are built.
struct Constants {
  mclConstant outputsMessage{mclRuntimeErrorText("getwalk", 1, "outputs", 1)};
  mclConstant inputsMessage{mclRuntimeErrorText("getwalk", 1, "inputs", 2)};
  mclConstant zero{0.0};  // the start position
  mclConstant up{1.0};
  mclConstant down{-1.0};
  mclConstant empty = mclConstant::Matrix(0, 0, {});
};
mclConstantTable<Constants> constants;

// The positions after the start, handed to `write(k, position)` for k = 1 .. steps - 1.
// Each step draws first and then compares with p, so p is first read after the first draw (a
// missing p is reported there); it cannot change afterwards.
template <typename Write>
void takeSteps(std::size_t steps, const mclInput& p, Write write) {
  double r = mclRandUniform();
  const double up = upThreshold(mclReadInput(p, "p"));
  // The position is kept as a whole number: an integer add per step instead of a floating
  // one keeps the chain from step to step short.
  std::int64_t position = 0;
  for (std::size_t k = 1;; r = mclRandUniform()) {
    position += stepFor(r < up);
    write(k, position);
    if (++k == steps) break;
  }
}

mxArray Mgetwalk(int nargout, const mxArray* n_in, const mxArray* p_in) {
  mclBodyFrame frame(&_local_function_table_getwalk);
  mxArray y;
  const mclInput n = mclCopyArray(n_in);
  const mclInput p = mclCopyArray(p_in);

  const std::size_t steps = startWalk(&y, n, constants->zero);
  std::int64_t lowest = 0, highest = 0;  // the start is a position too
  if (steps >= 2) {
    double* walk = y.mutableDoubles();
    takeSteps(steps, p, [&](std::size_t k, std::int64_t position) {
      walk[k] = static_cast<double>(position);
      lowest = std::min(lowest, position);
      highest = std::max(highest, position);
    });
  }
  noteWalkRange(y, lowest, highest);

  mclCheckOutput(y, nargout, "y", "getwalk");
  return y;
}

}  // namespace

void InitializeModule_getwalk() { constants.build(); }

void TerminateModule_getwalk() { constants.free(); }

void mlxGetwalk(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, constants->outputsMessage.get(), nrhs, 2,
                 constants->inputsMessage.get());
  const mclInputSlots<2> in(nrhs, prhs);
  plhs[0] = Mgetwalk(nlhs, in[0], in[1]);
}

mxArray mlfGetwalk(const mxArray* n, const mxArray* p) { return Mgetwalk(1, n, p); }

graphics::WholeNumbers wholeGetwalk(std::size_t positions, const mxArray* p_in) {
  mclBodyFrame frame(&_local_function_table_getwalk);
  const mclInput p = mclCopyArray(p_in);
  graphics::WholeNumbers walk(positions);
  WholeWalkWriter writer(walk);
  writer.push(0);  // the start
  if (positions >= 2) takeSteps(positions, p, [&](std::size_t, std::int64_t at) { writer.push(at); });
  writer.flush();
  return walk;
}
