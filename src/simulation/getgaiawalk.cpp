#include "simulation/getgaiawalk.h"

#include "simulation/walk_thresholds.h"

const mclLocalFunctionTable _local_function_table_getgaiawalk = {0, nullptr};

namespace {

mxArray* _mxarray0_;  // outputs message (1)
mxArray* _mxarray1_;  // inputs message (6)
mxArray* _mxarray2_;  // 0
mxArray* _mxarray3_;  // 1
mxArray* _mxarray4_;  // -1
mxArray* _mxarray5_;  // []

mxArray Mgetgaiawalk(int nargout, const mxArray* n_in, const mxArray* pzero_in,
                     const mxArray* pup_in, const mxArray* pdown_in, const mxArray* upbound_in,
                     const mxArray* lowbound_in) {
  mclBodyFrame frame(&_local_function_table_getgaiawalk);
  mxArray y;
  const mclInput n = mclCopyArray(n_in);
  const mclInput pzero = mclCopyArray(pzero_in);
  const mclInput pup = mclCopyArray(pup_in);
  const mclInput pdown = mclCopyArray(pdown_in);
  const mclInput upbound = mclCopyArray(upbound_in);
  const mclInput lowbound = mclCopyArray(lowbound_in);

  const std::size_t steps = startWalk(&y, n, *_mxarray2_);
  if (steps >= 2) {
    // Each input is read when a step first needs it, so a missing one is reported there.
    LazyThreshold above(upbound, "upbound", aboveThreshold);
    LazyThreshold below(lowbound, "lowbound", belowThreshold);
    LazyThreshold upWhenAbove(pup, "pup", upThreshold);
    LazyThreshold upWhenBelow(pdown, "pdown", upThreshold);
    LazyThreshold upInside(pzero, "pzero", upThreshold);
    double* walk = y.mutableDoubles();
    std::int64_t position = 0;  // whole steps only; see getwalk
    for (std::size_t k = 1; k < steps; ++k) {
      const double r = mclRandUniform();  // drawn before the probability is chosen
      const auto previous = static_cast<double>(position);
      double up;
      if (previous > above.get())
        up = upWhenAbove.get();
      else if (previous < below.get())
        up = upWhenBelow.get();
      else
        up = upInside.get();
      position += stepFor(r < up);
      walk[k] = static_cast<double>(position);
    }
  }

  mclCheckOutput(y, nargout, "y", "getgaiawalk");
  return y;
}

}  // namespace

void InitializeModule_getgaiawalk() {
  _mxarray0_ = mclInitializeString(mclRuntimeErrorText("getgaiawalk", 1, "outputs", 1));
  _mxarray1_ = mclInitializeString(mclRuntimeErrorText("getgaiawalk", 1, "inputs", 6));
  _mxarray2_ = mclInitializeDouble(0.0);
  _mxarray3_ = mclInitializeDouble(1.0);
  _mxarray4_ = mclInitializeDouble(-1.0);
  _mxarray5_ = mclInitializeDoubleVector(0, 0, nullptr);
}

void TerminateModule_getgaiawalk() {
  mxDestroyArray(_mxarray5_);
  mxDestroyArray(_mxarray4_);
  mxDestroyArray(_mxarray3_);
  mxDestroyArray(_mxarray2_);
  mxDestroyArray(_mxarray1_);
  mxDestroyArray(_mxarray0_);
}

void mlxGetgaiawalk(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, _mxarray0_, nrhs, 6, _mxarray1_);
  const mclInputSlots<6> in(nrhs, prhs);
  plhs[0] = Mgetgaiawalk(nlhs, in[0], in[1], in[2], in[3], in[4], in[5]);
}

mxArray mlfGetgaiawalk(const mxArray* n, const mxArray* pzero, const mxArray* pup,
                       const mxArray* pdown, const mxArray* upbound, const mxArray* lowbound) {
  return Mgetgaiawalk(1, n, pzero, pup, pdown, upbound, lowbound);
}
