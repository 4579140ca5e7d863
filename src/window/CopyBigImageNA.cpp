#include "window/CopyBigImageNA.h"

#include "platform/graphics/graphics.h"

const mclLocalFunctionTable _local_function_table_CopyBigImageNA = {0, nullptr};

namespace {

// Module constants, in the order they are built.
mxArray* _mxarray0_;   // outputs message (0)
mxArray* _mxarray1_;   // inputs message (1)
mxArray* _mxarray2_;   // "Position"
mxArray* _mxarray3_;   // "Units"
mxArray* _mxarray4_;   // "characters"
mxArray* _mxarray5_;   // 6, left margin in characters
mxArray* _mxarray6_;   // 3, bottom margin in characters
mxArray* _mxarray7_;   // 50, width given up to the controls, in characters
mxArray* _mxarray8_;   // 10, height given up, in characters
mxArray* _mxarray9_;   // "auto"
mxArray* _mxarray10_;  // "-noui"
mxArray* _mxarray11_;  // "-dmeta"

// Units first, then the position, so that the position is read in its own units.
void placeAxes(const mxArray& units, const mxArray& position) {
  mlfNSet(mlfGca(), *_mxarray3_, units);
  mlfNSet(mlfGca(), *_mxarray2_, position);
}

void MCopyBigImageNA(const mxArray* x_in) {
  mclBodyFrame frame(&_local_function_table_CopyBigImageNA);
  const mclInput x = mclCopyArray(x_in);  // accepted and never read
  mxArray iposition, iunits, fposition, funits, ans;

  iposition = mlfNGet(mlfGca(), *_mxarray2_);
  iunits = mlfNGet(mlfGca(), *_mxarray3_);
  // The figure's units are left as "characters" afterwards.
  mlfNSet(mlfGcf(), *_mxarray3_, *_mxarray4_);
  fposition = mlfNGet(mlfGcf(), *_mxarray2_);
  fposition =
      mlfHorzcat({*_mxarray5_, *_mxarray6_, mclMinus(mclIntArrayRef1(fposition, 3), *_mxarray7_),
                  mclMinus(mclIntArrayRef1(fposition, 4), *_mxarray8_)});
  mclPrintArray(mclPlainVar(fposition, "fposition"), "fposition");
  funits = mlfNGet(mlfGcf(), *_mxarray3_);

  try {
    placeAxes(funits, fposition);
    mclPrintAns(&ans, mlfAxis(*_mxarray9_));
    mlfNPrint({*_mxarray10_, *_mxarray11_});
  } catch (const mclError&) {
    // A copy that failed must not leave the plot stretched over the window's controls.
    placeAxes(iunits, iposition);
    throw;
  }

  placeAxes(mclReadVar(iunits, "iunits"), mclReadVar(iposition, "iposition"));
  mclPrintAns(&ans, mlfAxis(*_mxarray9_));
}

}  // namespace

void InitializeModule_CopyBigImageNA() {
  _mxarray0_ = mclInitializeString(mclRuntimeErrorText("CopyBigImageNA", 1, "outputs", 0));
  _mxarray1_ = mclInitializeString(mclRuntimeErrorText("CopyBigImageNA", 1, "inputs", 1));
  _mxarray2_ = mclInitializeString(u"Position");
  _mxarray3_ = mclInitializeString(u"Units");
  _mxarray4_ = mclInitializeString(u"characters");
  _mxarray5_ = mclInitializeDouble(6.0);
  _mxarray6_ = mclInitializeDouble(3.0);
  _mxarray7_ = mclInitializeDouble(50.0);
  _mxarray8_ = mclInitializeDouble(10.0);
  _mxarray9_ = mclInitializeString(u"auto");
  _mxarray10_ = mclInitializeString(u"-noui");
  _mxarray11_ = mclInitializeString(u"-dmeta");
}

void TerminateModule_CopyBigImageNA() {
  mxArray* const built[] = {_mxarray0_, _mxarray1_, _mxarray2_,  _mxarray3_,
                            _mxarray4_, _mxarray5_, _mxarray6_,  _mxarray7_,
                            _mxarray8_, _mxarray9_, _mxarray10_, _mxarray11_};
  for (std::size_t i = std::size(built); i-- > 0;) mxDestroyArray(built[i]);
}

void mlxCopyBigImageNA(int nlhs, mxArray /*plhs*/[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 0, _mxarray0_, nrhs, 1, _mxarray1_);
  const mclInputSlots<1> in(nrhs, prhs);
  MCopyBigImageNA(in[0]);
}

void mlfCopyBigImageNA(const mxArray* x) { MCopyBigImageNA(x); }
