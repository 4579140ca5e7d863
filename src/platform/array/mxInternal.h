// Private helpers of the value layer, shared by its .cpp files. Not part of array.h: code
// outside src/platform/array/ must not include this header.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/array/mxArray.h"

namespace mx_detail {

// --- Misuse checks ------------------------------------------------------------------------
// An uninitialised array where a value is needed is a programming error of the caller (reads
// of unassigned variables go through the runtime's checked reads first). Debug builds stop at
// an assertion; release builds raise an error naming the operation instead of crashing.
void requireValue(const mxArray& a, const char* operation);
// The characters of a one-row text argument; `what` names the operation in the error.
std::u16string rowText(const mxArray& a, const char* what);

// --- Classes ------------------------------------------------------------------------------
const char* className(mxClassID id);  // "double", "char", "logical", "cell", "struct"
inline const char* className(const mxArray& a) { return className(a.classID()); }
// A zero-filled array of the class (doubles for mxUNKNOWN_CLASS); structs are not allowed.
mxArray zeros(mxClassID id, std::size_t rows, std::size_t cols);
// Copies element `from` of `src` into element `to` of `dst`, both of the same class.
void copyElement(mxArray& dst, std::size_t to, const mxArray& src, std::size_t from);
// A number stored into a char array: rounded, limited to 0..65535, NaN as 0.
char16_t toCharCode(double value);
// Raises "Undefined operation on cell arrays." (or struct) unless `a` is double, logical or char.
void requireNumeric(const mxArray& a);

// --- Element-wise operations ---------------------------------------------------------------
// The numbers of a double, logical or char array (char as its codes), without copying doubles.
class NumberView {
 public:
  explicit NumberView(const mxArray& a);
  double operator[](std::size_t i) const { return data_[i]; }
  const double* data() const { return data_; }

 private:
  std::vector<double> converted_;
  const double* data_ = nullptr;
};

// The size of an element-wise result of a and b: the other's size when one is a scalar, else
// the common size; different sizes raise "Matrix dimensions must agree.".
struct ElementwiseShape {
  std::size_t rows, cols;
  bool aScalar, bScalar;
};
ElementwiseShape elementwiseShape(const mxArray& a, const mxArray& b);

// op(x, y) over the elements of a and b with scalar expansion; both must be double, logical
// or char (cells and structs raise). The result is a double array, or logical when asked.
template <typename Op>
mxArray elementwise(const mxArray& a, const mxArray& b, const char* operation, bool logical, Op op) {
  requireValue(a, operation);
  requireValue(b, operation);
  requireNumeric(a);
  requireNumeric(b);
  const ElementwiseShape shape = elementwiseShape(a, b);
  mxArray result = logical ? mxArray::LogicalMatrix(shape.rows, shape.cols)
                           : mxArray::Matrix(shape.rows, shape.cols);
  const std::size_t n = shape.rows * shape.cols;
  if (n == 0) return result;
  const NumberView x(a), y(b);
  double* out = result.mutableDoubles();
  if (shape.aScalar && shape.bScalar) {
    out[0] = op(x[0], y[0]);
  } else if (shape.aScalar) {
    const double x0 = x[0];
    for (std::size_t i = 0; i < n; ++i) out[i] = op(x0, y[i]);
  } else if (shape.bScalar) {
    const double y0 = y[0];
    for (std::size_t i = 0; i < n; ++i) out[i] = op(x[i], y0);
  } else {
    for (std::size_t i = 0; i < n; ++i) out[i] = op(x[i], y[i]);
  }
  return result;
}

// Folds the numbers of a along its first non-singleton dimension: each column of a matrix
// (or of an empty array with rows other than 1) gives one element of a 1 x cols row; a row
// (including 1x1 and 1x0) gives one scalar. `fold(const double* first, std::size_t count)`
// sees contiguous elements. Callers decide what a 0x0 array gives before calling.
template <typename Fold>
mxArray foldFirstDimension(const mxArray& a, bool logical, Fold fold) {
  const NumberView v(a);
  const std::size_t rows = a.rows(), cols = a.cols();
  if (rows == 1) {
    mxArray result = logical ? mxArray::Logical(false) : mxArray::Double(0);
    result.mutableDoubles()[0] = fold(v.data(), cols);
    return result;
  }
  mxArray result = logical ? mxArray::LogicalMatrix(1, cols) : mxArray::Matrix(1, cols);
  double* out = result.mutableDoubles();
  for (std::size_t c = 0; c < cols; ++c) out[c] = fold(v.data() + c * rows, rows);
  return result;
}

// --- Text ---------------------------------------------------------------------------------
// Joins pieces of text (also sidesteps a false -Wrestrict of GCC 12 on "literal" + string).
std::string concat(std::initializer_list<std::string_view> parts);

// --- Numbers as text (independent of the process's C locale) ------------------------------
// Runs snprintf with one complete conversion for a double ("%10.4f", "%-8.3e"...).
std::string printfDouble(const std::string& spec, double value);
// Runs snprintf with one complete conversion for a long long ("%5lld", "%llx"...).
std::string printfInteger(const std::string& spec, long long value);
// The shortest text that reads back as the same double: "5", "-0.25", "1e+20"; whole
// numbers below 1e15 in magnitude without exponent; "NaN", "Inf", "-Inf".
std::string shortestNumber(double value);
// True for a finite whole number.
bool isWhole(double value);

// --- Characters ---------------------------------------------------------------------------
// The letter test of isletter: see mlfIsletter in strings.cpp for the ranges.
bool isLetterCode(char16_t code);
// Trailing blanks dropped by strcat and strmatch: space, \t, \n, \v, \f, \r and NUL.
bool isBlankCode(char16_t code);
std::u16string trimTrailingBlanks(std::u16string text);
// A valid field name: a letter, then letters, digits and underscores; at most 63 characters.
bool isValidName(std::u16string_view name);

}  // namespace mx_detail
