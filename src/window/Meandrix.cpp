#include "window/Meandrix.h"

#include <iterator>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics.h"
#include "window/guidata.h"
#include "window/guihandles.h"
#include "window/openfig.h"

namespace {

// Each stub's place in the local function table and among the stub messages.
// clang-format off
enum Stub {
#define MEANDRIX_STUB_INDEX(Name) stub_##Name,
  MEANDRIX_CALLBACK_STUBS(MEANDRIX_STUB_INDEX)
#undef MEANDRIX_STUB_INDEX
  stubCount
};
// clang-format on

constexpr std::string_view stubNames[] = {
#define MEANDRIX_STUB_NAME(Name) #Name,
    MEANDRIX_CALLBACK_STUBS(MEANDRIX_STUB_NAME)
#undef MEANDRIX_STUB_NAME
};

const mclFunctionTableEntry local_function_table_[] = {
#define MEANDRIX_STUB_ENTRY(Name) \
  {#Name "_Callback", mlxMeandrix_##Name##_Callback, -4, -1, nullptr},
    MEANDRIX_CALLBACK_STUBS(MEANDRIX_STUB_ENTRY)
#undef MEANDRIX_STUB_ENTRY
};
static_assert(std::size(local_function_table_) == stubCount);

}  // namespace

const mclLocalFunctionTable _local_function_table_Meandrix = {stubCount, local_function_table_};

namespace {

// Each stub's message, in table order: "<Name> Callback not implemented yet."
std::vector<std::u16string> stubMessages() {
  std::vector<std::u16string> messages;
  for (std::string_view name : stubNames) {
    const std::u16string name16(name.begin(), name.end());
    messages.push_back(name16 + u" Callback not implemented yet.");
  }
  return messages;
}

// Module constants, in the order they are built.
struct Constants {
  mclConstant figureFile{u"Meandrix"};  // the figure file's base name
  mclConstant reuse{u"reuse"};
  mclConstant one{1.0};
  mclConstantStrings stubMessage{stubMessages()};  // indexed by Stub
};
mclConstantTable<Constants> constants;


// A 1-by-n cell of the first n values.
mxArray cellOf(const std::vector<mxArray>& values, std::size_t n) {
  mxArray cell = mxArray::Cell(1, n);
  for (std::size_t i = 0; i < n && i < values.size(); ++i) cell.mutableCellAt(i) = values[i];
  return cell;
}

// Hands a varargout cell to a typed entry's caller: the list's slots receive the outputs that
// follow the first `returned` ones, and the first output is the entry's result.
mxArray assignOutputs(const mxArray& varargout, int returned, mclOutputList* outputs) {
  const std::size_t available = varargout.isCell() ? varargout.numel() : 0;
  if (outputs) {
    for (int i = 0; i < outputs->count; ++i) {
      const auto k = static_cast<std::size_t>(returned + i);
      outputs->slots[i] = k < available ? varargout.cellAt(k) : mxArray();
    }
  }
  return available > 0 ? varargout.cellAt(0) : mxArray();
}

int countOf(const mclOutputList* outputs) { return outputs ? outputs->count : 0; }

// The callback switchyard: calls the function named by the first input with the others, and
// shows any error instead of passing it on, so that the window stays usable.
mxArray callByName(int nargout, const mxArray& varargin) {
  mxArray varargout;
  mclTryBlock block;
  try {
    const std::vector<const mxArray*> inputs = mclCellArgs(varargin);
    const std::span<const mxArray* const> rest = std::span(inputs).subspan(1);
    const std::vector<mxArray> outputs = mlfFeval(nargout, *inputs[0], rest);
    if (nargout > 0) varargout = cellOf(outputs, static_cast<std::size_t>(nargout));
  } catch (...) {
    block.caught(std::current_exception());  // worded as the window's own guard words it
    mlfDisp(mlfLasterr());
  }
  return varargout;
}

mxArray MMeandrix(int nargout, const mxArray& varargin_in) {
  mclBodyFrame frame(&_local_function_table_Meandrix);
  const mclInput varargin = mclCopyArray(&varargin_in);
  const int nargin = mclNargin(-1, {&*varargin});
  mxArray varargout, fig, handles, ans;

  if (nargin == 0) {
    // Start-up: one window only, whatever the number of calls.
    fig = mlfOpenfig(constants->figureFile.get(), constants->reuse.get());
    handles = mlfGuihandles(&mclReadVar(fig, "fig"));
    ans = mlfNGuidata(0, &mclReadVar(fig, "fig"), &mclReadVar(handles, "handles"));
    if (nargout > 0) varargout = cellOf({mclPlainVar(fig, "fig")}, 1);
  } else {
    const mxArray& inputs = mclReadInput(varargin, "varargin");
    const mxArray first = mlfIndexRef(inputs, "{?}", constants->one);
    if (mlfTobool(mclFevalValue(mlxIschar, {&first}))) varargout = callByName(nargout, inputs);
  }
  return varargout;
}

// The body shared by the stubs: they read none of their inputs and only show their message.
mxArray stubBody(Stub stub, const mxArray* h_in, const mxArray* event_data_in,
                 const mxArray* handles_in, const mxArray& varargin_in) {
  mclBodyFrame frame(&_local_function_table_Meandrix);
  [[maybe_unused]] const mclInput h = mclCopyArray(h_in);
  [[maybe_unused]] const mclInput event_data = mclCopyArray(event_data_in);
  [[maybe_unused]] const mclInput handles = mclCopyArray(handles_in);
  [[maybe_unused]] const mclInput varargin = mclCopyArray(&varargin_in);
  mxArray varargout;
  mlfDisp(constants->stubMessage[stub]);
  return varargout;
}

using CallbackBody = mxArray (*)(int nargout, const mxArray* h, const mxArray* event_data,
                                 const mxArray* handles, const mxArray& varargin);

void dispatchCallback(CallbackBody body, int nlhs, mxArray plhs[], int nrhs,
                      const mxArray* prhs[]) {
  plhs[0] = mxArray();
  const mclInputSlots<3> in(nrhs, prhs);
  // The inputs after the three named ones; none when fewer than four came.
  const mxArray varargin = mclCreateVararginCell(nrhs - 3, nrhs > 3 ? prhs + 3 : nullptr);
  mclAssignVarargoutCell(nlhs, plhs, body(nlhs, in[0], in[1], in[2], varargin));
}

mxArray callCallback(CallbackBody body, mclOutputList* outputs, const mxArray* h,
                     const mxArray* event_data, const mxArray* handles,
                     std::initializer_list<const mxArray*> inputs) {
  const mxArray varargout = body(countOf(outputs), h, event_data, handles, mclVarargin(inputs));
  return assignOutputs(varargout, 0, outputs);
}

}  // namespace

// Each stub's body MMeandrix_<Name>_Callback and its two entries.
#define MEANDRIX_DEFINE_CALLBACK(Name)                                                            \
  namespace {                                                                                     \
  mxArray MMeandrix_##Name##_Callback(int /*nargout*/, const mxArray* h,                          \
                                      const mxArray* event_data, const mxArray* handles,          \
                                      const mxArray& varargin) {                                  \
    return stubBody(stub_##Name, h, event_data, handles, varargin);                               \
  }                                                                                               \
  }                                                                                               \
  void mlxMeandrix_##Name##_Callback(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) { \
    dispatchCallback(MMeandrix_##Name##_Callback, nlhs, plhs, nrhs, prhs);                        \
  }                                                                                               \
  mxArray mlfMeandrix_##Name##_Callback(mclOutputList* outputs, const mxArray* h,                 \
                                        const mxArray* event_data, const mxArray* handles,        \
                                        std::initializer_list<const mxArray*> inputs) {           \
    return callCallback(MMeandrix_##Name##_Callback, outputs, h, event_data, handles, inputs);    \
  }
MEANDRIX_CALLBACK_STUBS(MEANDRIX_DEFINE_CALLBACK)
#undef MEANDRIX_DEFINE_CALLBACK

void InitializeModule_Meandrix() { constants.build(); }

void TerminateModule_Meandrix() { constants.free(); }

void mlxMeandrix(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  plhs[0] = mxArray();
  const mxArray varargin = mclCreateVararginCell(nrhs, prhs);
  mclAssignVarargoutCell(nlhs, plhs, MMeandrix(nlhs, varargin));
}

mxArray mlfMeandrix(mclOutputList* outputs, std::initializer_list<const mxArray*> inputs) {
  const mxArray varargout = MMeandrix(countOf(outputs), mclVarargin(inputs));
  return assignOutputs(varargout, 0, outputs);
}

mxArray mlfNMeandrix(int nargout, mclOutputList* outputs,
                     std::initializer_list<const mxArray*> inputs) {
  const mxArray varargout = MMeandrix(nargout + countOf(outputs), mclVarargin(inputs));
  return assignOutputs(varargout, nargout, outputs);
}

void mlfVMeandrix(std::initializer_list<const mxArray*> inputs) {
  MMeandrix(0, mclVarargin(inputs));
}
