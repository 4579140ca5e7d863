// Class helpers shared by the operations of the value layer.
#include "platform/array/mxInternal.h"

#include <cassert>
#include <cmath>
#include <string>

#include "platform/array/mxError.h"

namespace mx_detail {

// Returns at once when `a` holds a value; otherwise debug builds stop at the assertion, and
// release builds go on to raise an error that names `operation`.
void requireValue(const mxArray& a, const char* operation) {
  if (!a.isUninitialized()) return;
  assert(!"an uninitialised array was passed where a value is needed");
  mclRaise(std::string("Internal error: ") + operation + " was given a variable that has no value.");
}

// Any id without a case of its own, mxUNKNOWN_CLASS included, falls through to "unknown".
const char* className(mxClassID id) {
  switch (id) {
    case mxDOUBLE_CLASS: return "double";
    case mxCHAR_CLASS: return "char";
    case mxLOGICAL_CLASS: return "logical";
    case mxCELL_CLASS: return "cell";
    case mxSTRUCT_CLASS: return "struct";
    case mxUNKNOWN_CLASS: break;
  }
  return "unknown";
}

// Every id not listed here, mxUNKNOWN_CLASS included, gets a zero-filled double matrix.
mxArray zeros(mxClassID id, std::size_t rows, std::size_t cols) {
  switch (id) {
    case mxCHAR_CLASS: return mxArray::CharMatrix(rows, cols);
    case mxLOGICAL_CLASS: return mxArray::LogicalMatrix(rows, cols);
    case mxCELL_CLASS: return mxArray::Cell(rows, cols);
    case mxSTRUCT_CLASS: assert(!"structs are always 1x1"); break;
    default: break;
  }
  return mxArray::Matrix(rows, cols);
}

// Logical arrays keep their elements in the same double storage as double arrays, so one branch
// covers both classes.
void copyElement(mxArray& dst, std::size_t to, const mxArray& src, std::size_t from) {
  assert(dst.classID() == src.classID());
  switch (src.classID()) {
    case mxCHAR_CLASS: dst.mutableChars()[to] = src.chars()[from]; break;
    case mxCELL_CLASS: dst.mutableCellAt(to) = src.cellAt(from); break;
    case mxDOUBLE_CLASS:
    case mxLOGICAL_CLASS: dst.mutableDoubles()[to] = src.doubles()[from]; break;
    default: assert(!"copyElement: no elements to copy"); break;
  }
}

// Summing the sizes first lets a single reserve cover every append.
std::string concat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string out;
  out.reserve(size);
  for (std::string_view part : parts) out.append(part);
  return out;
}

// Rounds to the nearest code and clamps it: -3 and NaN give 0, 65.6 gives 66, and 70000 gives
// 65535.
char16_t toCharCode(double value) {
  if (!(value > 0)) return 0;  // also NaN
  if (value >= 65535) return 65535;
  return static_cast<char16_t>(std::lround(value));
}

// Double, logical and char arrays pass without a check; only cells and structs raise.
void requireNumeric(const mxArray& a) {
  if (a.isCell()) mclRaise("Undefined operation on cell arrays.");
  if (a.isStruct()) mclRaise("Undefined operation on struct arrays.");
}

// An array of zero or one row passes, so an empty text is accepted.
std::u16string rowText(const mxArray& a, const char* what) {
  if (a.rows() > 1) mclRaise(std::string(what) + " does not accept texts of more than one row.");
  return a.text16();
}

}  // namespace mx_detail

namespace mx_detail {

// Double-backed arrays are borrowed without copying, so the view is valid only while `a` lives
// unchanged. Other classes are converted element by element into `converted_`, which the view
// owns.
NumberView::NumberView(const mxArray& a) {
  if (a.hasNumbers()) {
    data_ = a.doubles();
    return;
  }
  const std::size_t n = a.numel();
  converted_.resize(n);
  for (std::size_t i = 0; i < n; ++i) converted_[i] = a.numberAt(i);
  data_ = converted_.data();
}

// A scalar side takes the other side's shape: 1x1 with 0x3 gives 0x3, flagged {true, false}. Two
// scalars give 1x1 with both flags set.
ElementwiseShape elementwiseShape(const mxArray& a, const mxArray& b) {
  const bool aScalar = a.isScalar(), bScalar = b.isScalar();
  if (aScalar) return {b.rows(), b.cols(), true, bScalar};
  if (bScalar) return {a.rows(), a.cols(), false, true};
  if (a.rows() != b.rows() || a.cols() != b.cols()) mclRaise("Matrix dimensions must agree.");
  return {a.rows(), a.cols(), false, false};
}

}  // namespace mx_detail
