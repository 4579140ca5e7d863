#include "utilities/isvarname.h"

#include "utilities/iskeyword.h"

const mclLocalFunctionTable _local_function_table_isvarname = {0, nullptr};

namespace {

mxArray* _mxarray0_;  // outputs message (1)
mxArray* _mxarray1_;  // inputs message (1)
mxArray* _mxarray2_;  // 1, the row count a name must have and the dimension it is measured in
mxArray* _mxarray3_;  // "_"
mxArray* _mxarray4_;  // "0"
mxArray* _mxarray5_;  // "9"

constexpr double longestName = 31;

// Per character: a letter, "_" or a digit.
mxArray nameCharacters(const mxArray& text) {
  const mxArray digits = mclAnd(mclLe(*_mxarray4_, text), mclLe(text, *_mxarray5_));
  return mclOr(mclOr(mlfIsletter(text), mclEq(text, *_mxarray3_)), digits);
}

mxArray Misvarname(int nargout, const mxArray* s_in) {
  mclBodyFrame frame(&_local_function_table_isvarname);
  mxArray t;
  const mclInput s = mclCopyArray(s_in);

  // Text of one row and not too long; all three parts are computed.
  const mxArray& text = mclReadInput(s, "s");
  const mxArray length = mxArray::Double(mclLengthInt(text));
  t = mclAnd(mclAnd(mlfIschar(text), mclEq(mlfSize(text, *_mxarray2_), *_mxarray2_)),
             mclLe(length, mxArray::Double(longestName)));

  if (mlfTobool(mclReadVar(t, "t"))) {
    if (text.isEmpty()) {
      // A row without characters has no first letter: it names nothing.
      t = mxArray::Logical(false);
    } else {
      t = mclAnd(mlfIsletter(mclIntArrayRef1(text, 1)), mlfAll(nameCharacters(text)));
      // A keyword can only turn the answer to false.
      t = mclAnd(mclReadVar(t, "t"), mclNot(mlfIskeyword(&text)));
    }
  }

  mclCheckOutput(t, nargout, "t", "isvarname");
  return t;
}

}  // namespace

void InitializeModule_isvarname() {
  _mxarray0_ = mclInitializeString(mclRuntimeErrorText("isvarname", 1, "outputs", 1));
  _mxarray1_ = mclInitializeString(mclRuntimeErrorText("isvarname", 1, "inputs", 1));
  _mxarray2_ = mclInitializeDouble(1.0);
  _mxarray3_ = mclInitializeString(u"_");
  _mxarray4_ = mclInitializeString(u"0");
  _mxarray5_ = mclInitializeString(u"9");
}

void TerminateModule_isvarname() {
  mxDestroyArray(_mxarray5_);
  mxDestroyArray(_mxarray4_);
  mxDestroyArray(_mxarray3_);
  mxDestroyArray(_mxarray2_);
  mxDestroyArray(_mxarray1_);
  mxDestroyArray(_mxarray0_);
}

void mlxIsvarname(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, _mxarray0_, nrhs, 1, _mxarray1_);
  const mclInputSlots<1> in(nrhs, prhs);
  plhs[0] = Misvarname(nlhs, in[0]);
}

mxArray mlfIsvarname(const mxArray* s) { return Misvarname(1, s); }
