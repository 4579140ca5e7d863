#include "window/guihandles.h"

#include "platform/graphics/graphics.h"
#include "utilities/isvarname.h"

namespace {
const mclFunctionTableEntry local_function_table_[] = {
    {"getParentFigure", mlxGuihandles_getParentFigure, 1, 1, nullptr},
    {"createHandles", mlxGuihandles_createHandles, 1, 1, nullptr},
};
}  // namespace

const mclLocalFunctionTable _local_function_table_guihandles = {2, local_function_table_};

namespace {

// Module constants, in the order they are built.
mxArray* _mxarray0_;   // guihandles: outputs message (1)
mxArray* _mxarray1_;   // guihandles: inputs message (1)
mxArray* _mxarray2_;   // getParentFigure: outputs message (1)
mxArray* _mxarray3_;   // getParentFigure: inputs message (1)
mxArray* _mxarray4_;   // createHandles: outputs message (1)
mxArray* _mxarray5_;   // createHandles: inputs message (1)
mxArray* _mxarray6_;   // []
mxArray* _mxarray7_;   // "H must be the handle to a figure or figure descendent."
mxArray* _mxarray8_;   // "figure"
mxArray* _mxarray9_;   // "type"
mxArray* _mxarray10_;  // "parent"
mxArray* _mxarray11_;  // "tag"

bool isEmpty(const mxArray& a) { return mlfTobool(mlfIsempty(a)); }

mxArray Mguihandles_getParentFigure(int nargout, const mxArray* fig_in) {
  mclBodyFrame frame(&_local_function_table_guihandles);
  // The result has the input's name: one copy serves as both.
  mclInput fig = mclCopyArray(fig_in);

  while (!isEmpty(mclReadInput(fig, "fig")) &&
         !mlfTobool(mlfStrcmp(*_mxarray8_, mlfNGet(mclReadInput(fig, "fig"), *_mxarray9_))))
    fig = mlfNGet(mclReadInput(fig, "fig"), *_mxarray10_);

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
  handles = *_mxarray6_;
  // One pass per column of the transpose: the objects are listed in a column, so each pass
  // takes one handle, in the order they were listed.
  const mxArray objects = mlfCtranspose(mclReadVar(all_h, "all_h"));
  for (std::size_t k = 0; k < objects.cols(); ++k) {
    this_h = columnOf(objects, k);
    tag = mlfNGet(this_h, *_mxarray11_);
    if (!isEmpty(mclReadVar(tag, "tag")) && mlfTobool(mlfIsvarname(&tag))) {
      if (mlfTobool(mlfIsfield(mclReadVar(handles, "handles"), tag)))
        prev_h = mlfGetfield(handles, tag);
      else
        prev_h = *_mxarray6_;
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

mxArray Mguihandles(int nargout, const mxArray* h_in) {
  mclBodyFrame frame(&_local_function_table_guihandles);
  const int nargin = mclNargin(1, {h_in});
  mxArray handles, fig;
  const mclInput h = mclCopyArray(h_in);

  if (nargin > 0) {
    fig = *_mxarray6_;
    if (mlfTobool(mlfIshandle(mclReadInput(h, "h"))) && mclLengthInt(mclReadInput(h, "h")) == 1)
      fig = mlfGuihandles_getParentFigure(&mclReadInput(h, "h"));
    if (isEmpty(mclReadVar(fig, "fig"))) mlfError(*_mxarray7_);
  } else {
    fig = mlfGcf();
  }
  handles = mlfGuihandles_createHandles(&mclReadVar(fig, "fig"));

  mclCheckOutput(handles, nargout, "handles", "guihandles");
  return handles;
}

}  // namespace

void InitializeModule_guihandles() {
  _mxarray0_ = mclInitializeString(mclRuntimeErrorText("guihandles", 1, "outputs", 1));
  _mxarray1_ = mclInitializeString(mclRuntimeErrorText("guihandles", 1, "inputs", 1));
  _mxarray2_ =
      mclInitializeString(mclRuntimeErrorText("guihandles/getParentFigure", 78, "outputs", 1));
  _mxarray3_ =
      mclInitializeString(mclRuntimeErrorText("guihandles/getParentFigure", 78, "inputs", 1));
  _mxarray4_ =
      mclInitializeString(mclRuntimeErrorText("guihandles/createHandles", 86, "outputs", 1));
  _mxarray5_ =
      mclInitializeString(mclRuntimeErrorText("guihandles/createHandles", 86, "inputs", 1));
  _mxarray6_ = mclInitializeDoubleVector(0, 0, nullptr);
  _mxarray7_ = mclInitializeString(u"H must be the handle to a figure or figure descendent.");
  _mxarray8_ = mclInitializeString(u"figure");
  _mxarray9_ = mclInitializeString(u"type");
  _mxarray10_ = mclInitializeString(u"parent");
  _mxarray11_ = mclInitializeString(u"tag");
}

void TerminateModule_guihandles() {
  mxArray* const built[] = {_mxarray0_, _mxarray1_, _mxarray2_,  _mxarray3_,
                            _mxarray4_, _mxarray5_, _mxarray6_,  _mxarray7_,
                            _mxarray8_, _mxarray9_, _mxarray10_, _mxarray11_};
  for (std::size_t i = std::size(built); i-- > 0;) mxDestroyArray(built[i]);
}

void mlxGuihandles(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, _mxarray0_, nrhs, 1, _mxarray1_);
  const mclInputSlots<1> in(nrhs, prhs);
  plhs[0] = Mguihandles(nlhs, in[0]);
}

mxArray mlfGuihandles(const mxArray* h) { return Mguihandles(1, h); }

void mlxGuihandles_getParentFigure(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, _mxarray2_, nrhs, 1, _mxarray3_);
  const mclInputSlots<1> in(nrhs, prhs);
  plhs[0] = Mguihandles_getParentFigure(nlhs, in[0]);
}

void mlxGuihandles_createHandles(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, _mxarray4_, nrhs, 1, _mxarray5_);
  const mclInputSlots<1> in(nrhs, prhs);
  plhs[0] = Mguihandles_createHandles(nlhs, in[0]);
}
