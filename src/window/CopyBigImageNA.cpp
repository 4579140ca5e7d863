#include "window/CopyBigImageNA.h"

#include "platform/graphics/graphics.h"

const mclLocalFunctionTable _local_function_table_CopyBigImageNA = {0, nullptr};

namespace {

// Module constants, in the order they are built.
struct Constants {
  mclConstant outputsMessage{mclRuntimeErrorText("CopyBigImageNA", 1, "outputs", 0)};
  mclConstant inputsMessage{mclRuntimeErrorText("CopyBigImageNA", 1, "inputs", 1)};
  mclConstant position{u"Position"};
  mclConstant units{u"Units"};
  mclConstant characters{u"characters"};
  mclConstant leftMargin{6.0};     // in characters
  mclConstant bottomMargin{3.0};   // in characters
  mclConstant controlsWidth{50.0};   // width given up to the controls, in characters
  mclConstant controlsHeight{10.0};  // height given up, in characters
  mclConstant autoLimits{u"auto"};
  mclConstant withoutControls{u"-noui"};
  mclConstant asMetafile{u"-dmeta"};
};
mclConstantTable<Constants> constants;

// Units first, then the position, so that the position is read in its own units.
void placeAxes(const mxArray& units, const mxArray& position) {
  mlfNSet(mlfGca(), constants->units, units);
  mlfNSet(mlfGca(), constants->position, position);
}

void MCopyBigImageNA(const mxArray* x_in) {
  mclBodyFrame frame(&_local_function_table_CopyBigImageNA);
  const mclInput x = mclCopyArray(x_in);  // accepted and never read
  mxArray iposition, iunits, fposition, funits, ans;

  iposition = mlfNGet(mlfGca(), constants->position);
  iunits = mlfNGet(mlfGca(), constants->units);
  // The figure's units are left as "characters" afterwards.
  mlfNSet(mlfGcf(), constants->units, constants->characters);
  fposition = mlfNGet(mlfGcf(), constants->position);
  fposition = mlfHorzcat({constants->leftMargin, constants->bottomMargin,
                          mclMinus(mclIntArrayRef1(fposition, 3), constants->controlsWidth),
                          mclMinus(mclIntArrayRef1(fposition, 4), constants->controlsHeight)});
  mclPrintArray(mclPlainVar(fposition, "fposition"), "fposition");
  funits = mlfNGet(mlfGcf(), constants->units);

  try {
    placeAxes(funits, fposition);
    mclPrintAns(&ans, mlfAxis(constants->autoLimits));
    mlfNPrint({constants->withoutControls, constants->asMetafile});
  } catch (const mclError&) {
    // A copy that failed must not leave the plot stretched over the window's controls.
    placeAxes(iunits, iposition);
    throw;
  }

  placeAxes(mclReadVar(iunits, "iunits"), mclReadVar(iposition, "iposition"));
  mclPrintAns(&ans, mlfAxis(constants->autoLimits));
}

}  // namespace

void InitializeModule_CopyBigImageNA() { constants.build(); }

void TerminateModule_CopyBigImageNA() { constants.free(); }

void mlxCopyBigImageNA(int nlhs, mxArray /*plhs*/[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 0, constants->outputsMessage.get(), nrhs, 1,
                 constants->inputsMessage.get());
  const mclInputSlots<1> in(nrhs, prhs);
  MCopyBigImageNA(in[0]);
}

void mlfCopyBigImageNA(const mxArray* x) { MCopyBigImageNA(x); }
