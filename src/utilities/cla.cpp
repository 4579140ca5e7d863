/*
 * Clears the current axes: Mcla hands the current axes, followed by every caller argument in
 * order, to the platform's private clearing routine, then fetches the current axes only when an
 * output is wanted. The entries differ only in how many outputs they ask for: mlxCla and mlfNCla
 * pass the caller's count, mlfCla one and mlfVCla none. The error text comes from the constant
 * table, which InitializeModule_cla builds and TerminateModule_cla frees.
 */
#include "utilities/cla.h"

#include <vector>

#include "platform/graphics/graphics.h"

const mclLocalFunctionTable _local_function_table_cla = {0, nullptr};

namespace {

// Module constants, in the order they are built.
struct Constants {
  mclConstant outputsMessage{mclRuntimeErrorText("cla", 1, "outputs", 1)};
};
mclConstantTable<Constants> constants;

mxArray Mcla(int nargout, const mxArray& varargin_in) {
  mclBodyFrame frame(&_local_function_table_cla);
  mxArray ret_ax;
  mxArray ans;
  const mclInput varargin = mclCopyArray(&varargin_in);

  // The current axes first, then every argument of the caller, in order.
  const mxArray axes = mlfGca();
  std::vector<const mxArray*> args{&axes};
  for (const mxArray* arg : mclCellArgs(mclPlainInput(varargin, "varargin"))) args.push_back(arg);
  mclAssignAns(&ans, std::move(mclFeval(mlxGraphics_private_clo, 0, args)[0]));

  if (nargout != 0) ret_ax = mlfGca();  // asked again, after the clearing
  mclCheckOutput(ret_ax, nargout, "ret_ax", "cla");
  return ret_ax;
}

}  // namespace

void InitializeModule_cla() { constants.build(); }

void TerminateModule_cla() { constants.free(); }

void mlxCla(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  // Allows at most one output, using the message built in the constant table.
  mclCheckCounts(nlhs, 1, constants->outputsMessage.get(), nrhs, 0, nullptr);
  const mxArray varargin = mclCreateVararginCell(nrhs, prhs);
  plhs[0] = Mcla(nlhs, varargin);
}

mxArray mlfNCla(int nargout, std::initializer_list<const mxArray*> args) {
  return Mcla(nargout, mclVarargin(args));
}

mxArray mlfCla(std::initializer_list<const mxArray*> args) { return Mcla(1, mclVarargin(args)); }

void mlfVCla(std::initializer_list<const mxArray*> args) { Mcla(0, mclVarargin(args)); }
