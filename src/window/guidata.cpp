/*
 * Keeps one value per figure as application data under a fixed property name, for reading or
 * replacing. Mguidata checks the counts, turns h into its owning figure through
 * Mguidata_getParentFigure, then gets or sets that data. The mlx entry unpacks an argument array,
 * while the mlf entries differ only in the output count they pass, which decides whether a store
 * is allowed. The constants must be built by InitializeModule_guidata before any call.
 */
#include "window/guidata.h"

#include "platform/graphics/graphics.h"

namespace {
const mclFunctionTableEntry local_function_table_[] = {
    {"getParentFigure", mlxGuidata_getParentFigure, 1, 1, nullptr},
};
}  // namespace

const mclLocalFunctionTable _local_function_table_guidata = {1, local_function_table_};

namespace {

// Module constants, in the order they are built.
struct Constants {
  mclConstant outputsMessage{mclRuntimeErrorText("guidata", 1, "outputs", 1)};
  mclConstant inputsMessage{mclRuntimeErrorText("guidata", 1, "inputs", 2)};
  mclConstant getParentFigureOutputsMessage{
      mclRuntimeErrorText("guidata/getParentFigure", 99, "outputs", 1)};
  mclConstant getParentFigureInputsMessage{
      mclRuntimeErrorText("guidata/getParentFigure", 99, "inputs", 1)};
  mclConstant propName{u"UsedByGUIData_m"};  // the name the data is kept under on the figure
  mclConstant one{1.0};
  mclConstant two{2.0};
  mclConstant zero{0.0};
  mclConstant empty = mclConstant::Matrix(0, 0, {});
  mclConstant notAFigure{u"H must be the handle to a figure or figure descendent."};
  mclConstant figure{u"figure"};
  mclConstant type{u"type"};
  mclConstant parent{u"parent"};
};
mclConstantTable<Constants> constants;

bool isEmpty(const mxArray& a) { return mlfTobool(mlfIsempty(a)); }

mxArray Mguidata_getParentFigure(int nargout, const mxArray* fig_in) {
  mclBodyFrame frame(&_local_function_table_guidata);
  // The result has the input's name: one copy serves as both.
  mclInput fig = mclCopyArray(fig_in);

  // Climbs the parent chain until an object of type "figure" is reached, or the value becomes
  // empty once the chain runs out; an empty result means no figure holds the input.
  while (!isEmpty(mclReadInput(fig, "fig")) &&
         !mlfTobool(
             mlfStrcmp(constants->figure, mlfNGet(mclReadInput(fig, "fig"), constants->type))))
    fig = mlfNGet(mclReadInput(fig, "fig"), constants->parent);

  mxArray result = fig ? *fig : mxArray();
  mclCheckOutput(result, nargout, "fig", "guidata/getParentFigure");
  return result;
}

mxArray mlfGuidata_getParentFigure(const mxArray* fig) { return Mguidata_getParentFigure(1, fig); }

mxArray Mguidata(int nargout, const mxArray* h_in, const mxArray* data_in_in) {
  mclBodyFrame frame(&_local_function_table_guidata);
  const int nargin = mclNargin(2, {h_in, data_in_in});
  mxArray data, PROP_NAME, fig;
  const mclInput h = mclCopyArray(h_in);
  const mclInput data_in = mclCopyArray(data_in_in);

  PROP_NAME = constants->propName;
  const mxArray count = mxArray::Double(nargin);
  // Only one input (read) or two (store) pass; zero or more inputs raise the count error.
  mlfError(mlfNargchk(constants->one, constants->two, count));
  // A store hands nothing back, so it may not be asked for a result.
  if (nargin == 2)
    mlfError(mlfNargoutchk(constants->zero, constants->zero, mxArray::Double(nargout)));

  fig = constants->empty;
  // Only a single valid handle is looked up; a handle array or a non-handle leaves fig empty and
  // reaches the error below.
  if (mlfTobool(mlfIshandle(mclReadInput(h, "h"))) && mclLengthInt(mclReadInput(h, "h")) == 1)
    fig = mlfGuidata_getParentFigure(&mclReadInput(h, "h"));
  if (isEmpty(mclReadVar(fig, "fig"))) mlfError(constants->notAFigure);

  // A store leaves data unassigned, which the zero-output check above makes acceptable.
  if (nargin == 1)
    data = mlfGetappdata(fig, mclReadVar(PROP_NAME, "PROP_NAME"));
  else
    mlfSetappdata(fig, mclReadVar(PROP_NAME, "PROP_NAME"), mclReadInput(data_in, "data_in"));

  mclCheckOutput(data, nargout, "data", "guidata");
  return data;
}

}  // namespace

void InitializeModule_guidata() { constants.build(); }

void TerminateModule_guidata() { constants.free(); }

void mlxGuidata(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, constants->outputsMessage.get(), nrhs, 2,
                 constants->inputsMessage.get());
  const mclInputSlots<2> in(nrhs, prhs);
  plhs[0] = Mguidata(nlhs, in[0], in[1]);
}

// Asks for one output, so it serves reads only: with data_in given, nargin 2 and nargout 1 fail
// the zero-output check.
mxArray mlfGuidata(const mxArray* h, const mxArray* data_in) { return Mguidata(1, h, data_in); }

mxArray mlfNGuidata(int nargout, const mxArray* h, const mxArray* data_in) {
  return Mguidata(nargout, h, data_in);
}

// Passes zero outputs, so this is the entry that can store.
void mlfVGuidata(const mxArray* h, const mxArray* data_in) { Mguidata(0, h, data_in); }

void mlxGuidata_getParentFigure(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, constants->getParentFigureOutputsMessage.get(), nrhs, 1,
                 constants->getParentFigureInputsMessage.get());
  const mclInputSlots<1> in(nrhs, prhs);
  plhs[0] = Mguidata_getParentFigure(nlhs, in[0]);
}
