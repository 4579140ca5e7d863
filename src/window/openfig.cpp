#include "window/openfig.h"

#include "platform/graphics/graphics.h"
#include "utilities/movegui.h"

const mclLocalFunctionTable _local_function_table_openfig = {0, nullptr};

namespace {

// Module constants, in the order they are built.
mxArray* _mxarray0_;   // outputs message (1)
mxArray* _mxarray1_;   // inputs message (2)
mxArray* _mxarray2_;   // 1
mxArray* _mxarray3_;   // 2
mxArray* _mxarray4_;   // "new"
mxArray* _mxarray5_;   // ".fig"
mxArray* _mxarray6_;   // "Argument must be a .fig file"
mxArray* _mxarray7_;   // "_SINGLETON_handle"
mxArray* _mxarray8_;   // 31, the longest application-data name kept
mxArray* _mxarray9_;   // 0, the root object's handle
mxArray* _mxarray10_;  // "reuse"
mxArray* _mxarray11_;  // "Second input argument must be 'new' or 'reuse'."
mxArray* _mxarray12_;  // "onscreen"
mxArray* _mxarray13_;  // "visible"
mxArray* _mxarray14_;  // "on"

bool isEmpty(const mxArray& a) { return mlfTobool(mlfIsempty(a)); }

// The figures a load returned, as a row like the list they join.
mxArray asRow(mxArray handles) {
  handles.reshape(1, handles.numel());
  return handles;
}

// The last element of `a`: a(end).
mxArray lastOf(const mxArray& a) { return mclArrayRef1(a, mlfEnd(a, *_mxarray2_, *_mxarray2_)); }

mxArray Mopenfig(int nargout, const mxArray* filename_in, const mxArray* policy_in) {
  mclBodyFrame frame(&_local_function_table_openfig);
  const int nargin = mclNargin(2, {filename_in, policy_in});
  mxArray fig, path, name, ext, TOKEN, figs;
  mclInput filename = mclCopyArray(filename_in);
  mclInput policy = mclCopyArray(policy_in);
  const mxArray& root = *_mxarray9_;

  mlfError(mlfNargchk(*_mxarray2_, *_mxarray3_, mxArray::Double(nargin)));
  if (nargin == 1) policy = *_mxarray4_;

  path = mlfFileparts(&name, &ext, mclReadInput(filename, "filename"));
  if (isEmpty(mclReadVar(ext, "ext")))
    ext = *_mxarray5_;
  else if (!mlfTobool(mlfIsequal(ext, *_mxarray5_)))
    mlfError(*_mxarray6_);
  filename = mlfFullfile({mclReadVar(path, "path"), mlfHorzcat({name, ext})});

  // The list of figures opened from this file lives on the root object, under a name made
  // from the base name and cut to the longest name the platform keeps.
  TOKEN = mlfHorzcat({mclReadVar(name, "name"), *_mxarray7_});
  const mxArray kept = mlfMin(mlfEnd(TOKEN, *_mxarray2_, *_mxarray2_), *_mxarray8_);
  TOKEN = mclArrayRef1(mclPlainVar(TOKEN, "TOKEN"), mlfColon(*_mxarray2_, kept));
  figs = mlfGetappdata(root, TOKEN);
  // Forget the figures that were closed since.
  figs = mclArrayRef1(mclPlainVar(figs, "figs"), mlfIshandle(figs));

  const mxArray& choice = mclReadInput(policy, "policy");
  if (mclSwitchCompare(choice, *_mxarray4_)) {
    // Every figure the file defines is a new entry; the last one is the window to use.
    const mxArray loaded = asRow(mlfNHgload(mclReadInput(filename, "filename")));
    figs = mlfHorzcat({mclReadVar(figs, "figs"), loaded});
    fig = lastOf(loaded);
  } else if (mclSwitchCompare(choice, *_mxarray10_)) {
    if (isEmpty(mclReadVar(figs, "figs")))
      figs = asRow(mlfNHgload(mclReadInput(filename, "filename")));
    fig = lastOf(mclPlainVar(figs, "figs"));
  } else {
    mlfError(*_mxarray11_);
  }
  mlfSetappdata(root, TOKEN, figs);

  mlfMovegui({&fig, _mxarray12_});
  // An invisible figure is left where it is in the stacking order.
  if (mlfTobool(mlfIsequal(mlfNGet(mclReadVar(fig, "fig"), *_mxarray13_), *_mxarray14_)))
    mlfNFigure(fig);

  mclCheckOutput(fig, nargout, "fig", "openfig");
  return fig;
}

}  // namespace

void InitializeModule_openfig() {
  _mxarray0_ = mclInitializeString(mclRuntimeErrorText("openfig", 1, "outputs", 1));
  _mxarray1_ = mclInitializeString(mclRuntimeErrorText("openfig", 1, "inputs", 2));
  _mxarray2_ = mclInitializeDouble(1.0);
  _mxarray3_ = mclInitializeDouble(2.0);
  _mxarray4_ = mclInitializeString(u"new");
  _mxarray5_ = mclInitializeString(u".fig");
  _mxarray6_ = mclInitializeString(u"Argument must be a .fig file");
  _mxarray7_ = mclInitializeString(u"_SINGLETON_handle");
  _mxarray8_ = mclInitializeDouble(31.0);
  _mxarray9_ = mclInitializeDouble(0.0);
  _mxarray10_ = mclInitializeString(u"reuse");
  _mxarray11_ = mclInitializeString(u"Second input argument must be 'new' or 'reuse'.");
  _mxarray12_ = mclInitializeString(u"onscreen");
  _mxarray13_ = mclInitializeString(u"visible");
  _mxarray14_ = mclInitializeString(u"on");
}

void TerminateModule_openfig() {
  mxArray* const built[] = {_mxarray0_,  _mxarray1_,  _mxarray2_,  _mxarray3_,  _mxarray4_,
                            _mxarray5_,  _mxarray6_,  _mxarray7_,  _mxarray8_,  _mxarray9_,
                            _mxarray10_, _mxarray11_, _mxarray12_, _mxarray13_, _mxarray14_};
  for (std::size_t i = std::size(built); i-- > 0;) mxDestroyArray(built[i]);
}

void mlxOpenfig(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, _mxarray0_, nrhs, 2, _mxarray1_);
  const mclInputSlots<2> in(nrhs, prhs);
  plhs[0] = Mopenfig(nlhs, in[0], in[1]);
}

mxArray mlfOpenfig(const mxArray* filename, const mxArray* policy) {
  return Mopenfig(1, filename, policy);
}
