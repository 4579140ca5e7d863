/*
 * Runs one platform function call: it checks the counts and the arguments, copies the arguments
 * into values, and hands them with the result slots to the body.
 */
#include "platform/runtime/platform_function.h"

#include <string>
#include <vector>

#include "platform/array/mxError.h"

const mxArray& mclPlatformCall::arg(std::size_t i) const {
  static const mxArray none;
  return i < args.size() ? args[i] : none;
}

void mclPlatformCall::fail(std::string_view problem) const { mclArgumentError(name, problem); }

void mclCallPlatformBody(std::string_view name, int nargin, int nargout, mclPlatformBody body,
                         int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  // Count codes: n >= 0 allows at most n; a negative code ends in a list of any length.
  if (nargout >= 0 && nlhs > nargout) mclArgumentError(name, "too many output arguments");
  if (nargin >= 0 && nrhs > nargin) mclArgumentError(name, "too many input arguments");
  std::vector<mxArray> args;
  // Clamped so that a negative count cannot become a huge reservation.
  args.reserve(static_cast<std::size_t>(std::max(nrhs, 0)));
  for (int i = 0; i < nrhs; ++i) {
    if (!prhs[i] || prhs[i]->isUninitialized())
      mclArgumentError(name, "argument " + std::to_string(i + 1) + " has no value");
    args.push_back(*prhs[i]);
  }
  // The call's span views the local vector, so it is valid only until the body returns.
  mclPlatformCall call{name, nlhs, args, plhs};
  body(call);
}
