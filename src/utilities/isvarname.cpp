#include "utilities/isvarname.h"

#include "utilities/iskeyword.h"

const mclLocalFunctionTable _local_function_table_isvarname = {0, nullptr};

namespace {

// Module constants, in the order they are built.
struct Constants {
  mclConstant outputsMessage{mclRuntimeErrorText("isvarname", 1, "outputs", 1)};
  mclConstant inputsMessage{mclRuntimeErrorText("isvarname", 1, "inputs", 1)};
  mclConstant one{1.0};  // the row count a name must have, and the dimension it is measured in
  mclConstant underscore{u"_"};
  mclConstant digitZero{u"0"};
  mclConstant digitNine{u"9"};
};
mclConstantTable<Constants> constants;

constexpr double longestName = 31;

// Per character: a letter, "_" or a digit.
mxArray nameCharacters(const mxArray& text) {
  const mxArray digits =
      mclAnd(mclLe(constants->digitZero, text), mclLe(text, constants->digitNine));
  return mclOr(mclOr(mlfIsletter(text), mclEq(text, constants->underscore)), digits);
}

mxArray Misvarname(int nargout, const mxArray* s_in) {
  mclBodyFrame frame(&_local_function_table_isvarname);
  mxArray t;
  const mclInput s = mclCopyArray(s_in);

  // Text of one row and not too long; all three parts are computed.
  const mxArray& text = mclReadInput(s, "s");
  const mxArray length = mxArray::Double(mclLengthInt(text));
  t = mclAnd(mclAnd(mlfIschar(text), mclEq(mlfSize(text, constants->one), constants->one)),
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

void InitializeModule_isvarname() { constants.build(); }

void TerminateModule_isvarname() { constants.free(); }

void mlxIsvarname(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, constants->outputsMessage.get(), nrhs, 1,
                 constants->inputsMessage.get());
  const mclInputSlots<1> in(nrhs, prhs);
  plhs[0] = Misvarname(nlhs, in[0]);
}

mxArray mlfIsvarname(const mxArray* s) { return Misvarname(1, s); }
