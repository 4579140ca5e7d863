// Type tests: ischar, isletter, isempty, isnumeric, isequal.
#include "platform/array/type_tests.h"

#include <string>
#include <vector>

#include "platform/array/mxError.h"
#include "platform/array/mxInternal.h"

using mx_detail::requireValue;

namespace {

// Recursive equality: uninitialized matches only itself; char and numbers compare value by value
// through numberAt; cells entry by entry; structures by field name in any order; sizes must match
// at each level.
bool equalValues(const mxArray& a, const mxArray& b) {
  if (a.isUninitialized() || b.isUninitialized())  // only inside cells or fields
    return a.isUninitialized() && b.isUninitialized();
  const bool aNumeric = a.hasNumbers() || a.isChar();
  const bool bNumeric = b.hasNumbers() || b.isChar();
  if (aNumeric != bNumeric) return false;
  if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
  const std::size_t n = a.numel();
  if (aNumeric) {
    // Written as !(x == y), so any NaN makes the arrays unequal, even where both hold NaN.
    for (std::size_t i = 0; i < n; ++i)
      if (!(a.numberAt(i) == b.numberAt(i))) return false;
    return true;
  }
  if (a.isCell() != b.isCell() || a.isStruct() != b.isStruct()) return false;
  if (a.isCell()) {
    for (std::size_t i = 0; i < n; ++i)
      if (!equalValues(a.cellAt(i), b.cellAt(i))) return false;
    return true;
  }
  // Structures: the same field names (in any order) with equal values.
  if (a.fields().size() != b.fields().size()) return false;
  for (const mxArray::Field& field : a.fields()) {
    const mxArray* other = b.findField(field.first);
    if (!other || !equalValues(field.second, *other)) return false;
  }
  return true;
}

}  // namespace

mxArray mlfIschar(const mxArray& a) {
  requireValue(a, "ischar");
  return mxArray::Logical(a.isChar());
}

mxArray mlfIsletter(const mxArray& a) {
  requireValue(a, "isletter");
  // Non-char input gives one false rather than an array shaped like the input.
  if (!a.isChar()) return mxArray::Logical(false);
  mxArray result = mxArray::LogicalMatrix(a.rows(), a.cols());
  double* out = result.mutableDoubles();
  const char16_t* codes = a.chars();
  for (std::size_t i = 0, n = a.numel(); i < n; ++i) out[i] = mx_detail::isLetterCode(codes[i]);
  return result;
}

mxArray mlfIsempty(const mxArray& a) {
  requireValue(a, "isempty");
  return mxArray::Logical(a.isEmpty());
}

mxArray mlfIsnumeric(const mxArray& a) {
  requireValue(a, "isnumeric");
  // Numeric here means isDouble alone.
  return mxArray::Logical(a.isDouble());
}

mxArray mlfIsequal(const mxArray& a, const mxArray& b) {
  requireValue(a, "isequal");
  requireValue(b, "isequal");
  return mxArray::Logical(equalValues(a, b));
}
