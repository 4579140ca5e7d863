// Raising errors, the last error, argument-count checks and the try block.
#pragma once

#include <exception>
#include <string>

#include "platform/array/mxArray.h"
#include "platform/array/mxError.h"
#include "platform/runtime/functions.h"

// Raises the text of `message` as an error; an empty message does nothing.
void mlfError(const mxArray& message);
// The text of the last error caught by a try block (empty text before any).
mxArray mlfLasterr();
void mclSetLastError(const std::string& text);

// Empty when low <= n <= high, else "Not enough input arguments." or "Too many input arguments."
mxArray mlfNargchk(const mxArray& low, const mxArray& high, const mxArray& n);
// The same for output counts: "Not enough output arguments." / "Too many output arguments."
mxArray mlfNargoutchk(const mxArray& low, const mxArray& high, const mxArray& n);

// The text a failure that escapes to the user is shown with, whatever it is: an mclError's
// own text, the one out-of-memory text for std::bad_alloc, what() of another exception. Used
// by the try block below and by every guard of an event from the window system.
std::string mclFailureText(const std::exception_ptr& failure);

// A try block: remembers the current local function table on entry; `caught` records the
// failure's text (mclFailureText) as the last error and puts that table back. Use as
//   mclTryBlock block;
//   try { ... } catch (...) { block.caught(std::current_exception()); ... mlfLasterr() ... }
class mclTryBlock {
 public:
  mclTryBlock() : table_(mclCurrentLocalFunctionTable()) {}
  void caught(const std::exception_ptr& failure);

 private:
  const mclLocalFunctionTable* table_;
};
