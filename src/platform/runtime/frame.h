// The frame every body runs in: the current local function table, copies of the inputs,
// tested reads of variables, argument lists and the count checks of dispatcher entries.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "platform/array/mxArray.h"
#include "platform/runtime/functions.h"

// Makes a module's local function table current for the life of a body and puts the saved
// table back when the body ends, normally or by an error.
class mclBodyFrame {
 public:
  explicit mclBodyFrame(const mclLocalFunctionTable* table)
      : saved_(mclSetCurrentLocalFunctionTable(table)) {}
  ~mclBodyFrame() { mclSetCurrentLocalFunctionTable(saved_); }
  mclBodyFrame(const mclBodyFrame&) = delete;
  mclBodyFrame& operator=(const mclBodyFrame&) = delete;

 private:
  const mclLocalFunctionTable* saved_;
};

// A body's own copy of an input: empty (std::nullopt) when the caller supplied none.
using mclInput = std::optional<mxArray>;
mclInput mclCopyArray(const mxArray* input);

// --- Reads of variables ---------------------------------------------------------------------
// Kinds: 0 for an input parameter of the function, 1 for any other variable.
[[noreturn]] void mclValidateError(int kind, const char* name);
// Reports a read of a variable never assigned; answers whether the read should go on with an
// empty value in its place (it does).
bool mclUninitWarning(const char* name);
// Reports an output that was requested but not assigned by the end of `function`.
void mclValidateOutputWarning(const char* name, const char* function);

// Value reads (operands, arguments, conditions): a missing input is an error; an unassigned
// variable is reported and read as empty.
const mxArray& mclReadInput(const mclInput& input, const char* name);
const mxArray& mclReadVar(const mxArray& var, const char* name);
// Plain reads (indexed arrays, whole right-hand sides, displays): as above, but an unassigned
// variable is reported and read as it is.
const mxArray& mclPlainInput(const mclInput& input, const char* name);
const mxArray& mclPlainVar(const mxArray& var, const char* name);

// The epilogue's check of a one-output body.
void mclCheckOutput(const mxArray& output, int nargout, const char* name, const char* function);

// Number of inputs actually supplied, given the declared input code and the inputs as received
// (for a variable list, its cell comes last).
int mclNargin(int code, std::span<const mxArray* const> inputs);
inline int mclNargin(int code, std::initializer_list<const mxArray*> inputs) {
  return mclNargin(code, std::span(inputs.begin(), inputs.size()));
}

// --- Argument lists -------------------------------------------------------------------------
// A 1-by-n cell of the arguments; a count of 0 or less gives an empty cell.
mxArray mclCreateVararginCell(int count, const mxArray* const args[]);
mxArray mclVarargin(std::initializer_list<const mxArray*> args);
// Hands the elements of a varargout cell to the caller's result slots; slots beyond the cell
// stay uninitialised.
void mclAssignVarargoutCell(int nlhs, mxArray plhs[], const mxArray& varargout);
// Pointers to the elements of a cell, for passing them on as separate arguments.
std::vector<const mxArray*> mclCellArgs(const mxArray& cell);

// --- Count checks ---------------------------------------------------------------------------
// The fixed run-time error text of a dispatcher entry, e.g. for ("getwalk", 1, "inputs", 2):
// Run-time Error: File: getwalk Line: 1 Column: 1 The function "getwalk" was called with more
// than the declared number of inputs (2).
std::u16string mclRuntimeErrorText(const char* function, int line, const char* what, int count);
// Raises `outputsMessage` when nlhs > maxOut, then `inputsMessage` when nrhs > maxIn; a null
// message means that test does not exist.
void mclCheckCounts(int nlhs, int maxOut, const mxArray* outputsMessage, int nrhs, int maxIn,
                    const mxArray* inputsMessage);
// The named input slots of a dispatcher entry: the first min(nrhs, N) arguments, nullptr after.
template <int N>
struct mclInputSlots {
  const mxArray* slot[N > 0 ? N : 1] = {};
  mclInputSlots(int nrhs, const mxArray* prhs[]) {
    for (int i = 0; i < N && i < nrhs; ++i) slot[i] = prhs[i];
  }
  const mxArray* operator[](int i) const { return slot[i]; }
};
