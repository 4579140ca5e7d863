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
mxArray* _mxarray0_;   // guidata: outputs message (1)
mxArray* _mxarray1_;   // guidata: inputs message (2)
mxArray* _mxarray2_;   // getParentFigure: outputs message (1)
mxArray* _mxarray3_;   // getParentFigure: inputs message (1)
mxArray* _mxarray4_;   // "UsedByGUIData_m", the name the data is kept under on the figure
mxArray* _mxarray5_;   // 1
mxArray* _mxarray6_;   // 2
mxArray* _mxarray7_;   // 0
mxArray* _mxarray8_;   // []
mxArray* _mxarray9_;   // "H must be the handle to a figure or figure descendent."
mxArray* _mxarray10_;  // "figure"
mxArray* _mxarray11_;  // "type"
mxArray* _mxarray12_;  // "parent"

bool isEmpty(const mxArray& a) { return mlfTobool(mlfIsempty(a)); }

mxArray Mguidata_getParentFigure(int nargout, const mxArray* fig_in) {
  mclBodyFrame frame(&_local_function_table_guidata);
  // The result has the input's name: one copy serves as both.
  mclInput fig = mclCopyArray(fig_in);

  while (!isEmpty(mclReadInput(fig, "fig")) &&
         !mlfTobool(mlfStrcmp(*_mxarray10_, mlfNGet(mclReadInput(fig, "fig"), *_mxarray11_))))
    fig = mlfNGet(mclReadInput(fig, "fig"), *_mxarray12_);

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

  PROP_NAME = *_mxarray4_;
  const mxArray count = mxArray::Double(nargin);
  mlfError(mlfNargchk(*_mxarray5_, *_mxarray6_, count));
  // A store hands nothing back, so it may not be asked for a result.
  if (nargin == 2) mlfError(mlfNargoutchk(*_mxarray7_, *_mxarray7_, mxArray::Double(nargout)));

  fig = *_mxarray8_;
  if (mlfTobool(mlfIshandle(mclReadInput(h, "h"))) && mclLengthInt(mclReadInput(h, "h")) == 1)
    fig = mlfGuidata_getParentFigure(&mclReadInput(h, "h"));
  if (isEmpty(mclReadVar(fig, "fig"))) mlfError(*_mxarray9_);

  if (nargin == 1)
    data = mlfGetappdata(fig, mclReadVar(PROP_NAME, "PROP_NAME"));
  else
    mlfSetappdata(fig, mclReadVar(PROP_NAME, "PROP_NAME"), mclReadInput(data_in, "data_in"));

  mclCheckOutput(data, nargout, "data", "guidata");
  return data;
}

}  // namespace

void InitializeModule_guidata() {
  _mxarray0_ = mclInitializeString(mclRuntimeErrorText("guidata", 1, "outputs", 1));
  _mxarray1_ = mclInitializeString(mclRuntimeErrorText("guidata", 1, "inputs", 2));
  _mxarray2_ =
      mclInitializeString(mclRuntimeErrorText("guidata/getParentFigure", 99, "outputs", 1));
  _mxarray3_ = mclInitializeString(mclRuntimeErrorText("guidata/getParentFigure", 99, "inputs", 1));
  _mxarray4_ = mclInitializeString(u"UsedByGUIData_m");
  _mxarray5_ = mclInitializeDouble(1.0);
  _mxarray6_ = mclInitializeDouble(2.0);
  _mxarray7_ = mclInitializeDouble(0.0);
  _mxarray8_ = mclInitializeDoubleVector(0, 0, nullptr);
  _mxarray9_ = mclInitializeString(u"H must be the handle to a figure or figure descendent.");
  _mxarray10_ = mclInitializeString(u"figure");
  _mxarray11_ = mclInitializeString(u"type");
  _mxarray12_ = mclInitializeString(u"parent");
}

void TerminateModule_guidata() {
  mxArray* const built[] = {_mxarray0_,  _mxarray1_,  _mxarray2_, _mxarray3_, _mxarray4_,
                            _mxarray5_,  _mxarray6_,  _mxarray7_, _mxarray8_, _mxarray9_,
                            _mxarray10_, _mxarray11_, _mxarray12_};
  for (std::size_t i = std::size(built); i-- > 0;) mxDestroyArray(built[i]);
}

void mlxGuidata(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, _mxarray0_, nrhs, 2, _mxarray1_);
  const mclInputSlots<2> in(nrhs, prhs);
  plhs[0] = Mguidata(nlhs, in[0], in[1]);
}

mxArray mlfGuidata(const mxArray* h, const mxArray* data_in) { return Mguidata(1, h, data_in); }

mxArray mlfNGuidata(int nargout, const mxArray* h, const mxArray* data_in) {
  return Mguidata(nargout, h, data_in);
}

void mlfVGuidata(const mxArray* h, const mxArray* data_in) { Mguidata(0, h, data_in); }

void mlxGuidata_getParentFigure(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, _mxarray2_, nrhs, 1, _mxarray3_);
  const mclInputSlots<1> in(nrhs, prhs);
  plhs[0] = Mguidata_getParentFigure(nlhs, in[0]);
}
