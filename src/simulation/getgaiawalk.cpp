/*
 * Draws a walk whose chance of stepping up depends on where it stands against a band. The result
 * is either a row of doubles, for calls by name and direct calls, or whole numbers for a plot.
 * Both forms copy the inputs and share one step loop, so the same random stream gives the same
 * positions; only what happens to each position differs. The double form also tracks the lowest
 * and highest positions and records them on the result. InitializeModule_getgaiawalk must build
 * the module constants before any call reads them.
 */
#include "simulation/getgaiawalk.h"

#include <algorithm>

#include "simulation/walk_thresholds.h"

const mclLocalFunctionTable _local_function_table_getgaiawalk = {0, nullptr};

namespace {

// Module constants, in the order they are built.
struct Constants {
  // Messages for too many outputs (more than 1) and too many inputs (more than 6), built once with
  // the module.
  mclConstant outputsMessage{mclRuntimeErrorText("getgaiawalk", 1, "outputs", 1)};
  mclConstant inputsMessage{mclRuntimeErrorText("getgaiawalk", 1, "inputs", 6)};
  mclConstant zero{0.0};  // the start position
  mclConstant up{1.0};
  mclConstant down{-1.0};
  mclConstant empty = mclConstant::Matrix(0, 0, {});
};
mclConstantTable<Constants> constants;

// The inputs of one walk, copied as a call copies them.
struct GaiaInputs {
  mclInput pzero, pup, pdown, upbound, lowbound;
};

// The positions after the start, handed to `write(k, position)` for k = 1 .. steps - 1. Each
// input is read when a step first needs it, so a missing one is reported there.
template <typename Write>
void takeSteps(std::size_t steps, const GaiaInputs& in, Write write) {
  LazyThreshold above(in.upbound, "upbound", aboveThreshold);
  LazyThreshold below(in.lowbound, "lowbound", belowThreshold);
  LazyThreshold upWhenAbove(in.pup, "pup", upThreshold);
  LazyThreshold upWhenBelow(in.pdown, "pdown", upThreshold);
  LazyThreshold upInside(in.pzero, "pzero", upThreshold);
  std::int64_t position = 0;  // whole steps only; see getwalk
  for (std::size_t k = 1; k < steps; ++k) {
    // One draw per step whichever branch follows, so the stream advances the same way for any
    // band.
    const double r = mclRandUniform();  // drawn before the probability is chosen
    const auto previous = static_cast<double>(position);
    double up;
    // Above is tested first, so if lowbound exceeds upbound, a position past both gets pup.
    // lowbound is read only once a position is not above, and pdown only once it is below.
    if (previous > above.get())
      up = upWhenAbove.get();
    else if (previous < below.get())
      up = upWhenBelow.get();
    else
      up = upInside.get();
    position += stepFor(r < up);
    write(k, position);
  }
}

GaiaInputs copyInputs(const mxArray* pzero, const mxArray* pup, const mxArray* pdown,
                      const mxArray* upbound, const mxArray* lowbound) {
  return {mclCopyArray(pzero), mclCopyArray(pup), mclCopyArray(pdown), mclCopyArray(upbound),
          mclCopyArray(lowbound)};
}

mxArray Mgetgaiawalk(int nargout, const mxArray* n_in, const mxArray* pzero_in,
                     const mxArray* pup_in, const mxArray* pdown_in, const mxArray* upbound_in,
                     const mxArray* lowbound_in) {
  mclBodyFrame frame(&_local_function_table_getgaiawalk);
  mxArray y;
  const mclInput n = mclCopyArray(n_in);
  const GaiaInputs in = copyInputs(pzero_in, pup_in, pdown_in, upbound_in, lowbound_in);

  const std::size_t steps = startWalk(&y, n, constants->zero);
  // Starting both at 0 keeps the start in the range even when every step goes one way; for
  // example, all steps up give lowest 0.
  std::int64_t lowest = 0, highest = 0;  // the start is a position too
  // A walk of 0 or 1 positions takes no step and makes no draw.
  if (steps >= 2) {
    double* walk = y.mutableDoubles();
    takeSteps(steps, in, [&](std::size_t k, std::int64_t position) {
      walk[k] = static_cast<double>(position);
      lowest = std::min(lowest, position);
      highest = std::max(highest, position);
    });
  }
  noteWalkRange(y, lowest, highest);

  mclCheckOutput(y, nargout, "y", "getgaiawalk");
  return y;
}

}  // namespace

void InitializeModule_getgaiawalk() { constants.build(); }

void TerminateModule_getgaiawalk() { constants.free(); }

void mlxGetgaiawalk(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, constants->outputsMessage.get(), nrhs, 6,
                 constants->inputsMessage.get());
  const mclInputSlots<6> in(nrhs, prhs);
  plhs[0] = Mgetgaiawalk(nlhs, in[0], in[1], in[2], in[3], in[4], in[5]);
}

mxArray mlfGetgaiawalk(const mxArray* n, const mxArray* pzero, const mxArray* pup,
                       const mxArray* pdown, const mxArray* upbound, const mxArray* lowbound) {
  return Mgetgaiawalk(1, n, pzero, pup, pdown, upbound, lowbound);
}

graphics::WholeNumbers wholeGetgaiawalk(std::size_t positions, const mxArray* pzero,
                                        const mxArray* pup, const mxArray* pdown,
                                        const mxArray* upbound, const mxArray* lowbound) {
  mclBodyFrame frame(&_local_function_table_getgaiawalk);
  const GaiaInputs in = copyInputs(pzero, pup, pdown, upbound, lowbound);
  graphics::WholeNumbers walk(positions);
  WholeWalkWriter writer(walk);
  writer.push(0);  // the start
  // The index is ignored: the writer appends positions in the order they arrive.
  if (positions >= 2) takeSteps(positions, in, [&](std::size_t, std::int64_t at) { writer.push(at); });
  writer.flush();
  return walk;
}
