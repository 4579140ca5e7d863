/*
 * Checks reads of inputs and variables, counts the arguments actually supplied, packs and unpacks
 * argument-list cells and builds the count-check texts of dispatcher entries. A missing input
 * raises through mclValidateError. An unassigned variable prints a console warning; value reads
 * then hand back one shared empty value in its place, while plain reads return the variable
 * itself.
 */
#include "platform/runtime/frame.h"

#include <string>

#include "platform/array/display.h"
#include "platform/array/mxError.h"

namespace {
const mxArray& emptyValue() {
  // Built once on first use and shared by every value read of an unassigned variable, so the
  // returned reference stays valid for the rest of the program.
  static const mxArray empty = mxArray::Empty();
  return empty;
}
}  // namespace

mclInput mclCopyArray(const mxArray* input) {
  if (!input) return std::nullopt;
  return *input;
}

void mclValidateError(int kind, const char* name) {
  if (kind == 0)
    mclRaise(std::string("Input argument \"") + name + "\" is undefined.",
             "MEANDRIX:undefinedInput");
  mclRaise(std::string("Variable \"") + name + "\" is undefined.", "MEANDRIX:undefinedVariable");
}

bool mclUninitWarning(const char* name) {
  mclConsole() << "Warning: Variable \"" << name
               << "\" is used before it is assigned a value; an empty value is used.\n";
  return true;
}

void mclValidateOutputWarning(const char* name, const char* function) {
  mclConsole() << "Warning: One or more output arguments not assigned during call to \""
               << function << "\" (" << name << ").\n";
}

const mxArray& mclReadInput(const mclInput& input, const char* name) {
  if (!input) mclValidateError(0, name);
  return mclReadVar(*input, name);
}

const mxArray& mclReadVar(const mxArray& var, const char* name) {
  // mclUninitWarning always answers true, so an unassigned variable is reported and then read as
  // the shared empty value.
  if (var.isUninitialized() && mclUninitWarning(name)) return emptyValue();
  return var;
}

const mxArray& mclPlainInput(const mclInput& input, const char* name) {
  if (!input) mclValidateError(0, name);
  return mclPlainVar(*input, name);
}

const mxArray& mclPlainVar(const mxArray& var, const char* name) {
  if (var.isUninitialized()) mclUninitWarning(name);
  return var;
}

void mclCheckOutput(const mxArray& output, int nargout, const char* name, const char* function) {
  if (nargout >= 1 && output.isUninitialized()) mclValidateOutputWarning(name, function);
}

int mclNargin(int code, std::span<const mxArray* const> inputs) {
  // With a variable list the cell comes last and counts by its elements.
  const bool hasList = code < 0;
  int count = 0;
  int position = 0;
  // A negative code means a trailing list: -1 gives 0 named inputs and -3 gives 2.
  const int named = hasList ? -code - 1 : code;
  // The count is the position of the last supplied named input, plus the list's elements when it
  // has any. E.g. code -2 with {a, a 3-element cell} gives 1 + 3 = 4, and code 3 with {nullptr, b,
  // nullptr} gives 2.
  for (const mxArray* input : inputs) {
    if (position < named) {
      if (input) count = position + 1;
    } else if (hasList && input) {
      if (input->numel() > 0) count = named + static_cast<int>(input->numel());
    }
    ++position;
  }
  return count;
}

mxArray mclCreateVararginCell(int count, const mxArray* const args[]) {
  const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
  // A count of 3 gives a 1-by-3 cell; 0 or less gives a 0-by-0 cell. Null arguments become
  // default-constructed elements.
  mxArray cell = mxArray::Cell(n ? 1 : 0, n);
  for (std::size_t i = 0; i < n; ++i)
    cell.mutableCellAt(i) = args[i] ? *args[i] : mxArray();
  return cell;
}

mxArray mclVarargin(std::initializer_list<const mxArray*> args) {
  std::vector<const mxArray*> present;
  for (const mxArray* a : args) {
    if (!a) break;  // the list ends at the first NULL
    present.push_back(a);
  }
  return mclCreateVararginCell(static_cast<int>(present.size()), present.data());
}

void mclAssignVarargoutCell(int nlhs, mxArray plhs[], const mxArray& varargout) {
  const std::size_t available = varargout.isCell() ? varargout.numel() : 0;
  // At least one slot is filled even for a statement call (nlhs 0), so the first element can still
  // reach the caller. A varargout that is not a cell fills none.
  const std::size_t wanted = nlhs > 0 ? static_cast<std::size_t>(nlhs) : 1;
  for (std::size_t i = 0; i < wanted && i < available; ++i) plhs[i] = varargout.cellAt(i);
}

std::vector<const mxArray*> mclCellArgs(const mxArray& cell) {
  std::vector<const mxArray*> args;
  for (std::size_t i = 0; i < cell.numel(); ++i) args.push_back(&cell.cellAt(i));
  return args;
}

std::u16string mclRuntimeErrorText(const char* function, int line, const char* what, int count) {
  const std::string text = std::string("Run-time Error: File: ") + function + " Line: " +
                           std::to_string(line) + " Column: 1 The function \"" + function +
                           "\" was called with more than the declared number of " + what + " (" +
                           std::to_string(count) + ").";
  // Each byte of the narrow text becomes one UTF-16 code unit.
  return std::u16string(text.begin(), text.end());
}

void mclCheckCounts(int nlhs, int maxOut, const mxArray* outputsMessage, int nrhs, int maxIn,
                    const mxArray* inputsMessage) {
  // Outputs are tested first, so when both counts are exceeded it is the outputs message that is
  // raised.
  if (outputsMessage && nlhs > maxOut) mclRaise(outputsMessage->text());
  if (inputsMessage && nrhs > maxIn) mclRaise(inputsMessage->text());
}
