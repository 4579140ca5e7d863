#include "simulation/getwalk.h"

#include "simulation/walk_thresholds.h"

const mclLocalFunctionTable _local_function_table_getwalk = {0, nullptr};

namespace {

mxArray* _mxarray0_;  // outputs message (1)
mxArray* _mxarray1_;  // inputs message (2)
mxArray* _mxarray2_;  // 0
mxArray* _mxarray3_;  // 1
mxArray* _mxarray4_;  // -1
mxArray* _mxarray5_;  // []

mxArray Mgetwalk(int nargout, const mxArray* n_in, const mxArray* p_in) {
  mclBodyFrame frame(&_local_function_table_getwalk);
  mxArray y;
  const mclInput n = mclCopyArray(n_in);
  const mclInput p = mclCopyArray(p_in);

  const std::size_t steps = startWalk(&y, n, *_mxarray2_);
  if (steps >= 2) {
    // Each step draws first and then compares with p, so p is first read after the first
    // draw (a missing p is reported there); it cannot change afterwards.
    double r = mclRandUniform();
    const double up = upThreshold(mclReadInput(p, "p"));
    double* walk = y.mutableDoubles();
    // The position is kept as a whole number: an integer add per step instead of a floating
    // one keeps the chain from step to step short.
    std::int64_t position = 0;
    for (std::size_t k = 1;; r = mclRandUniform()) {
      position += stepFor(r < up);
      walk[k] = static_cast<double>(position);
      if (++k == steps) break;
    }
  }

  mclCheckOutput(y, nargout, "y", "getwalk");
  return y;
}

}  // namespace

void InitializeModule_getwalk() {
  _mxarray0_ = mclInitializeString(mclRuntimeErrorText("getwalk", 1, "outputs", 1));
  _mxarray1_ = mclInitializeString(mclRuntimeErrorText("getwalk", 1, "inputs", 2));
  _mxarray2_ = mclInitializeDouble(0.0);
  _mxarray3_ = mclInitializeDouble(1.0);
  _mxarray4_ = mclInitializeDouble(-1.0);
  _mxarray5_ = mclInitializeDoubleVector(0, 0, nullptr);
}

void TerminateModule_getwalk() {
  mxDestroyArray(_mxarray5_);
  mxDestroyArray(_mxarray4_);
  mxDestroyArray(_mxarray3_);
  mxDestroyArray(_mxarray2_);
  mxDestroyArray(_mxarray1_);
  mxDestroyArray(_mxarray0_);
}

void mlxGetwalk(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, _mxarray0_, nrhs, 2, _mxarray1_);
  const mclInputSlots<2> in(nrhs, prhs);
  plhs[0] = Mgetwalk(nlhs, in[0], in[1]);
}

mxArray mlfGetwalk(const mxArray* n, const mxArray* p) { return Mgetwalk(1, n, p); }
