// The platform's own functions callable by name (size, ischar, get, plot...): each is a body and
// one row of its layer's table, and the row's counts are the only place they are declared.
//
//   constexpr mclFunctionTableEntry kTable[] = {
//       mclPlatformFunction<"get", 2, 1, get>,  // at most 2 inputs, at most 1 output
//       ...
//   };
//
// mclPlatformFunction makes the dispatcher entry from the row: it refuses more results or
// arguments than the counts allow, and an argument without a value, each with the one wording
// of argument errors (mclArgumentError: "get: too many input arguments."), then calls the body
// with the arguments as values. The body checks what only it knows (which arguments, in which
// form) through mclArgumentError too.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/array/mxArray.h"
#include "platform/runtime/functions.h"

// A function's name as a template argument.
template <std::size_t N>
struct mclFunctionName {
  constexpr mclFunctionName(const char (&name)[N]) { std::copy_n(name, N, text); }
  char text[N];
};

// What a body receives: the arguments supplied (each with a value) and the result slots.
struct mclPlatformCall {
  std::string_view name;
  int nargout;                     // results asked for; 0 for a statement
  std::span<const mxArray> args;   // at most the declared count
  mxArray* results;                // max(nargout, 1) slots, filled by the body

  // Argument i (from 0), uninitialised when it was not supplied.
  const mxArray& arg(std::size_t i) const;
  // mclArgumentError with this function's name.
  [[noreturn]] void fail(std::string_view problem) const;
  void expect(bool ok, std::string_view problem) const {
    if (!ok) fail(problem);
  }
};

using mclPlatformBody = void (*)(mclPlatformCall& call);

// What every entry does before the body: the count checks and the arguments as values.
void mclCallPlatformBody(std::string_view name, int nargin, int nargout, mclPlatformBody body,
                         int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]);

// The dispatcher entry of one row.
template <mclFunctionName Name, int NargIn, int NargOut, mclPlatformBody Body>
void mclPlatformEntry(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  mclCallPlatformBody(Name.text, NargIn, NargOut, Body, nlhs, plhs, nrhs, prhs);
}

// One row of a table: the name, the entry made from the counts, the counts.
template <mclFunctionName Name, int NargIn, int NargOut, mclPlatformBody Body>
inline constexpr mclFunctionTableEntry mclPlatformFunction = {
    Name.text, mclPlatformEntry<Name, NargIn, NargOut, Body>, NargIn, NargOut, nullptr};
