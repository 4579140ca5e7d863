/*
 * Bodies of the value library's functions callable by name, each run through mclPlatformFunction's
 * count and value checks before it is called. The entries are kept both as a table, for
 * registration, and as separate references. The mlx functions call those references, so a direct
 * call is checked the same way as a call by name.
 */
#include "platform/runtime/value_functions.h"

#include <iterator>
#include <vector>

#include "platform/array/display.h"
#include "platform/array/indexing.h"
#include "platform/array/text.h"
#include "platform/array/type_tests.h"
#include "platform/runtime/platform_function.h"

namespace {

// size(x), size(x, dim), [r, c, ...] = size(x): one dimension per output, 1 beyond the second.
void size(mclPlatformCall& call) {
  call.expect(!call.args.empty(), "expected a value and an optional dimension");
  const mxArray& a = call.arg(0);
  if (call.args.size() == 2) {
    // With a dimension there is only one answer, so more outputs are refused here; the row's
    // output count of -1 lets the other forms through.
    call.expect(call.nargout <= 1, "too many output arguments");
    call.results[0] = mlfSize(a, call.arg(1));
    return;
  }
  if (call.nargout <= 1) {
    call.results[0] = mlfSize(a);
    return;
  }
  // With two or more outputs, output i gets the size along dimension i + 1; for example [r, c] =
  // size(x) asks for dimensions 1 and 2.
  for (int i = 0; i < call.nargout; ++i) call.results[i] = mlfSize(a, mxArray::Double(i + 1.0));
}

void disp(mclPlatformCall& call) {
  call.expect(call.args.size() == 1, "expected one value");
  mlfDisp(call.arg(0));
}

// sprintf(format, values...): the text.
void sprintf(mclPlatformCall& call) {
  call.expect(!call.args.empty(), "expected a format and its values");
  // Everything after the format, copied into a vector that may be empty.
  const std::vector<mxArray> values(call.args.begin() + 1, call.args.end());
  call.results[0] = mlfSprintf(call.arg(0), values);
}

void ischar(mclPlatformCall& call) {
  call.expect(call.args.size() == 1, "expected one value");
  call.results[0] = mlfIschar(call.arg(0));
}

void isnumeric(mclPlatformCall& call) {
  call.expect(call.args.size() == 1, "expected one value");
  call.results[0] = mlfIsnumeric(call.arg(0));
}

// A count of -1 allows any number: size may fill any number of outputs, and sprintf may take any
// number of values.
constexpr const mclFunctionTableEntry& kSize = mclPlatformFunction<"size", 2, -1, size>;
constexpr const mclFunctionTableEntry& kDisp = mclPlatformFunction<"disp", 1, 0, disp>;
constexpr const mclFunctionTableEntry& kSprintf = mclPlatformFunction<"sprintf", -1, 1, sprintf>;
constexpr const mclFunctionTableEntry& kIschar = mclPlatformFunction<"ischar", 1, 1, ischar>;
// isstr is a second name for the same body as ischar.
constexpr const mclFunctionTableEntry& kIsstr = mclPlatformFunction<"isstr", 1, 1, ischar>;
constexpr const mclFunctionTableEntry& kIsnumeric =
    mclPlatformFunction<"isnumeric", 1, 1, isnumeric>;

const mclFunctionTableEntry kValueFunctions[] = {kSize,   kDisp,  kSprintf,
                                                 kIschar, kIsstr, kIsnumeric};

}  // namespace

const mclFunctionTableEntry* mclValueFunctionTable() { return kValueFunctions; }
int mclValueFunctionCount() { return static_cast<int>(std::size(kValueFunctions)); }

void mlxSize(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  kSize.function(nlhs, plhs, nrhs, prhs);
}
void mlxDisp(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  kDisp.function(nlhs, plhs, nrhs, prhs);
}
void mlxIschar(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  kIschar.function(nlhs, plhs, nrhs, prhs);
}
void mlxIsstr(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  kIsstr.function(nlhs, plhs, nrhs, prhs);
}
void mlxIsnumeric(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  kIsnumeric.function(nlhs, plhs, nrhs, prhs);
}
