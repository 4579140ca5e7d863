/*
 * Builds, for one figure, a structure with a field per usable object tag, each field holding the
 * row of handles that carry that tag. Mguihandles chooses the figure: it walks up from a given
 * handle through Mguihandles_getParentFigure, or takes the current figure when no handle is given.
 * Mguihandles_createHandles then lists every object under that figure with findall and groups them
 * by tag through setfield. Both helpers are also reachable by name through the local function
 * table and their mlx entry points, which check argument counts first. The shared constants are
 * built by InitializeModule_guihandles and freed by TerminateModule_guihandles.
 */
#include "window/guihandles.h"

#include "platform/graphics/graphics.h"
#include "utilities/isvarname.h"

namespace {
const mclFunctionTableEntry local_function_table_[] = {
    {"getParentFigure", mlxGuihandles_getParentFigure, 1, 1, nullptr},
    {"createHandles", mlxGuihandles_createHandles, 1, 1, nullptr},
};
}  // namespace

// The leading 2 is the number of entries in local_function_table_ and has to change whenever an
// entry is added or removed.
const mclLocalFunctionTable _local_function_table_guihandles = {2, local_function_table_};

namespace {

// Module constants, in the order they are built.
struct Constants {
  // The count-error texts read by the three mlx entry points through mclCheckCounts, one output
  // pair and one input pair per entry point.
  mclConstant outputsMessage{mclRuntimeErrorText("guihandles", 1, "outputs", 1)};
  mclConstant inputsMessage{mclRuntimeErrorText("guihandles", 1, "inputs", 1)};
  mclConstant getParentFigureOutputsMessage{
      mclRuntimeErrorText("guihandles/getParentFigure", 78, "outputs", 1)};
  mclConstant getParentFigureInputsMessage{
      mclRuntimeErrorText("guihandles/getParentFigure", 78, "inputs", 1)};
  mclConstant createHandlesOutputsMessage{
      mclRuntimeErrorText("guihandles/createHandles", 86, "outputs", 1)};
  mclConstant createHandlesInputsMessage{
      mclRuntimeErrorText("guihandles/createHandles", 86, "inputs", 1)};
  // The 0x0 numeric array: the start value of the structure in createHandles, and the "no figure
  // found" value in Mguihandles.
  mclConstant empty = mclConstant::Matrix(0, 0, {});
  // Raised by Mguihandles both when h is not a single handle and when walking up from h never
  // reaches a figure.
  mclConstant notAFigure{u"H must be the handle to a figure or figure descendent."};
  mclConstant figure{u"figure"};
  mclConstant type{u"type"};
  mclConstant parent{u"parent"};
  mclConstant tag{u"tag"};
};
mclConstantTable<Constants> constants;

// Converts the array returned by isempty into a C++ bool for use in conditions.
bool isEmpty(const mxArray& a) { return mlfTobool(mlfIsempty(a)); }

// Replaces fig by its parent until it is empty or its type is 'figure'. For a control inside a
// figure this takes one step, and the figure is returned. A figure comes back unchanged, and a
// chain that ends without meeting a figure gives empty.
mxArray Mguihandles_getParentFigure(int nargout, const mxArray* fig_in) {
  mclBodyFrame frame(&_local_function_table_guihandles);
  // The result has the input's name: one copy serves as both.
  mclInput fig = mclCopyArray(fig_in);

  while (!isEmpty(mclReadInput(fig, "fig")) &&
         !mlfTobool(
             mlfStrcmp(constants->figure, mlfNGet(mclReadInput(fig, "fig"), constants->type))))
    fig = mlfNGet(mclReadInput(fig, "fig"), constants->parent);

  // An input that tests false gives an uninitialised array instead of being dereferenced.
  mxArray result = fig ? *fig : mxArray();
  mclCheckOutput(result, nargout, "fig", "guihandles/getParentFigure");
  return result;
}

mxArray mlfGuihandles_getParentFigure(const mxArray* fig) {
  return Mguihandles_getParentFigure(1, fig);
}

// Column `k` of `a`, as a column of its own.
mxArray columnOf(const mxArray& a, std::size_t k) {
  mxArray column = mxArray::Matrix(a.rows(), 1);
  for (std::size_t r = 0; r < a.rows(); ++r)
    column.mutableDoubles()[r] = a.doubles()[k * a.rows() + r];
  return column;
}

mxArray Mguihandles_createHandles(int nargout, const mxArray* fig_in) {
  mclBodyFrame frame(&_local_function_table_guihandles);
  mxArray handles, all_h, this_h, tag, prev_h;
  const mclInput fig = mclCopyArray(fig_in);

  all_h = mlfFindall(mclReadInput(fig, "fig"));
  handles = constants->empty;
  // One pass per column of the transpose: the objects are listed in a column, so each pass
  // takes one handle, in the order they were listed.
  const mxArray objects = mlfCtranspose(mclReadVar(all_h, "all_h"));
  // With no objects there are no passes, and the result stays the 0x0 numeric array instead of a
  // structure.
  for (std::size_t k = 0; k < objects.cols(); ++k) {
    this_h = columnOf(objects, k);
    tag = mlfNGet(this_h, constants->tag);
    // Field names have to be valid variable names, so objects whose tag is empty or is not a valid
    // name are left out.
    if (!isEmpty(mclReadVar(tag, "tag")) && mlfTobool(mlfIsvarname(&tag))) {
      // A repeated tag adds to the row already stored. Two objects tagged "ok", met in that order,
      // give handles.ok = [h1 h2].
      if (mlfTobool(mlfIsfield(mclReadVar(handles, "handles"), tag)))
        prev_h = mlfGetfield(handles, tag);
      else
        prev_h = constants->empty;
      // The first use of a tag turns the empty array into a structure.
      handles = mlfSetfield(handles, tag, mlfHorzcat({mclReadVar(prev_h, "prev_h"), this_h}));
    }
  }

  mclCheckOutput(handles, nargout, "handles", "guihandles/createHandles");
  return handles;
}

mxArray mlfGuihandles_createHandles(const mxArray* fig) {
  return Mguihandles_createHandles(1, fig);
}

// With no input, or with a null input through mlfGuihandles, the current figure is used. With an
// input, fig stays empty unless h is one valid handle, so a vector of handles also raises
// notAFigure.
mxArray Mguihandles(int nargout, const mxArray* h_in) {
  mclBodyFrame frame(&_local_function_table_guihandles);
  const int nargin = mclNargin(1, {h_in});
  mxArray handles, fig;
  const mclInput h = mclCopyArray(h_in);

  if (nargin > 0) {
    fig = constants->empty;
    if (mlfTobool(mlfIshandle(mclReadInput(h, "h"))) && mclLengthInt(mclReadInput(h, "h")) == 1)
      fig = mlfGuihandles_getParentFigure(&mclReadInput(h, "h"));
    if (isEmpty(mclReadVar(fig, "fig"))) mlfError(constants->notAFigure);
  } else {
    fig = mlfGcf();
  }
  handles = mlfGuihandles_createHandles(&mclReadVar(fig, "fig"));

  mclCheckOutput(handles, nargout, "handles", "guihandles");
  return handles;
}

}  // namespace

// Fills the constants table. The entry points below read it through `constants`.
void InitializeModule_guihandles() { constants.build(); }

void TerminateModule_guihandles() { constants.free(); }

// Checks the counts against one output and one input before the input slot is passed on to the
// body.
void mlxGuihandles(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, constants->outputsMessage.get(), nrhs, 1,
                 constants->inputsMessage.get());
  const mclInputSlots<1> in(nrhs, prhs);
  plhs[0] = Mguihandles(nlhs, in[0]);
}

// The header gives h a default of nullptr, so calling this with no argument takes the
// current-figure branch.
mxArray mlfGuihandles(const mxArray* h) { return Mguihandles(1, h); }

// Gives by-name access to the parent-figure walk, with the same one-output, one-input count check.
void mlxGuihandles_getParentFigure(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, constants->getParentFigureOutputsMessage.get(), nrhs, 1,
                 constants->getParentFigureInputsMessage.get());
  const mclInputSlots<1> in(nrhs, prhs);
  plhs[0] = Mguihandles_getParentFigure(nlhs, in[0]);
}

// Gives by-name access to the tag grouping for a figure that is already known.
void mlxGuihandles_createHandles(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, constants->createHandlesOutputsMessage.get(), nrhs, 1,
                 constants->createHandlesInputsMessage.get());
  const mclInputSlots<1> in(nrhs, prhs);
  plhs[0] = Mguihandles_createHandles(nlhs, in[0]);
}
