#include "window/openfig.h"

#include "platform/graphics/graphics.h"
#include "utilities/movegui.h"

const mclLocalFunctionTable _local_function_table_openfig = {0, nullptr};

namespace {

// Module constants, in the order they are built.
struct Constants {
  mclConstant outputsMessage{mclRuntimeErrorText("openfig", 1, "outputs", 1)};
  mclConstant inputsMessage{mclRuntimeErrorText("openfig", 1, "inputs", 2)};
  mclConstant one{1.0};
  mclConstant two{2.0};
  mclConstant policyNew{u"new"};
  mclConstant figExtension{u".fig"};
  mclConstant notAFigFile{u"Argument must be a .fig file"};
  mclConstant singletonSuffix{u"_SINGLETON_handle"};
  mclConstant longestName{31.0};  // the longest application-data name kept
  mclConstant root{0.0};          // the root object's handle
  mclConstant policyReuse{u"reuse"};
  mclConstant badPolicy{u"Second input argument must be 'new' or 'reuse'."};
  mclConstant onscreen{u"onscreen"};
  mclConstant visible{u"visible"};
  mclConstant on{u"on"};
};
mclConstantTable<Constants> constants;

bool isEmpty(const mxArray& a) { return mlfTobool(mlfIsempty(a)); }

// The figures a load returned, as a row like the list they join.
mxArray asRow(mxArray handles) {
  handles.reshape(1, handles.numel());
  return handles;
}

// The last element of `a`: a(end).
mxArray lastOf(const mxArray& a) {
  return mclArrayRef1(a, mlfEnd(a, constants->one, constants->one));
}

mxArray Mopenfig(int nargout, const mxArray* filename_in, const mxArray* policy_in) {
  mclBodyFrame frame(&_local_function_table_openfig);
  const int nargin = mclNargin(2, {filename_in, policy_in});
  mxArray fig, path, name, ext, TOKEN, figs;
  mclInput filename = mclCopyArray(filename_in);
  mclInput policy = mclCopyArray(policy_in);
  const mxArray& root = constants->root;

  mlfError(mlfNargchk(constants->one, constants->two, mxArray::Double(nargin)));
  if (nargin == 1) policy = constants->policyNew;

  path = mlfFileparts(&name, &ext, mclReadInput(filename, "filename"));
  if (isEmpty(mclReadVar(ext, "ext")))
    ext = constants->figExtension;
  else if (!mlfTobool(mlfIsequal(ext, constants->figExtension)))
    mlfError(constants->notAFigFile);
  filename = mlfFullfile({mclReadVar(path, "path"), mlfHorzcat({name, ext})});

  // The list of figures opened from this file lives on the root object, under a name made
  // from the base name and cut to the longest name the platform keeps.
  TOKEN = mlfHorzcat({mclReadVar(name, "name"), constants->singletonSuffix});
  const mxArray kept =
      mlfMin(mlfEnd(TOKEN, constants->one, constants->one), constants->longestName);
  TOKEN = mclArrayRef1(mclPlainVar(TOKEN, "TOKEN"), mlfColon(constants->one, kept));
  figs = mlfGetappdata(root, TOKEN);
  // Forget the figures that were closed since.
  figs = mclArrayRef1(mclPlainVar(figs, "figs"), mlfIshandle(figs));

  const mxArray& choice = mclReadInput(policy, "policy");
  if (mclSwitchCompare(choice, constants->policyNew)) {
    // Every figure the file defines is a new entry; the last one is the window to use.
    const mxArray loaded = asRow(mlfNHgload(mclReadInput(filename, "filename")));
    figs = mlfHorzcat({mclReadVar(figs, "figs"), loaded});
    fig = lastOf(loaded);
  } else if (mclSwitchCompare(choice, constants->policyReuse)) {
    if (isEmpty(mclReadVar(figs, "figs")))
      figs = asRow(mlfNHgload(mclReadInput(filename, "filename")));
    fig = lastOf(mclPlainVar(figs, "figs"));
  } else {
    mlfError(constants->badPolicy);
  }
  mlfSetappdata(root, TOKEN, figs);

  mlfMovegui({&fig, constants->onscreen.get()});
  // An invisible figure is left where it is in the stacking order.
  if (mlfTobool(mlfIsequal(mlfNGet(mclReadVar(fig, "fig"), constants->visible), constants->on)))
    mlfNFigure(fig);

  mclCheckOutput(fig, nargout, "fig", "openfig");
  return fig;
}

}  // namespace

void InitializeModule_openfig() { constants.build(); }

void TerminateModule_openfig() { constants.free(); }

void mlxOpenfig(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 1, constants->outputsMessage.get(), nrhs, 2,
                 constants->inputsMessage.get());
  const mclInputSlots<2> in(nrhs, prhs);
  plhs[0] = Mopenfig(nlhs, in[0], in[1]);
}

mxArray mlfOpenfig(const mxArray* filename, const mxArray* policy) {
  return Mopenfig(1, filename, policy);
}
