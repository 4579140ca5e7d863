/*
 * Turns raised values, caught failures and argument counts into error texts. A failure given to
 * mclTryBlock::caught passes through mclFailureText into a file-wide last-error string, which
 * mlfLasterr reads back.
 */
#include "platform/runtime/errors.h"

#include <cmath>
#include <new>

namespace {
std::string lastError;

// The count checks share one shape: "Not enough ..." below the range, "Too many ..." above.
mxArray countMessage(const mxArray& low, const mxArray& high, const mxArray& n,
                     const char* what) {
  const double count = n.scalar();
  // E.g. with low 1 and high 3, n 0 gives "Not enough " and n 4 gives "Too many ". n 2 gives
  // neither, so an empty 0-by-0 char matrix comes back.
  const char* problem = count < low.scalar() ? "Not enough " : count > high.scalar() ? "Too many " : nullptr;
  if (!problem) return mxArray::CharMatrix(0, 0);
  std::string text = problem;
  text.append(what).append(" arguments.");
  return mxArray::String(text);
}
}  // namespace

void mlfError(const mxArray& message) {
  // An unassigned or empty message raises nothing, so an empty count-check result can be passed
  // straight in.
  if (message.isUninitialized() || message.isEmpty()) return;
  mclRaise(message.isChar() ? message.text() : std::string("Error raised with a non-text value."));
}

mxArray mlfLasterr() { return mxArray::String(lastError); }
void mclSetLastError(const std::string& text) { lastError = text; }

mxArray mlfNargchk(const mxArray& low, const mxArray& high, const mxArray& n) {
  return countMessage(low, high, n, "input");
}

mxArray mlfNargoutchk(const mxArray& low, const mxArray& high, const mxArray& n) {
  return countMessage(low, high, n, "output");
}

std::string mclFailureText(const std::exception_ptr& failure) {
  // std::bad_alloc derives from std::exception, so it must be caught first or the out-of-memory
  // text would never be chosen.
  try {
    std::rethrow_exception(failure);
  } catch (const mclError& e) {
    return e.what();
  } catch (const std::bad_alloc&) {
    return mclOutOfMemoryText();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "An unexpected failure stopped the action.";
  }
}

void mclTryBlock::caught(const std::exception_ptr& failure) {
  mclSetCurrentLocalFunctionTable(table_);
  mclSetLastError(mclFailureText(failure));
}
