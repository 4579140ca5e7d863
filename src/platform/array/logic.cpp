// Comparisons, logical operators, any/all and the truth value of a condition.
#include "platform/array/logic.h"

#include <cmath>

#include "platform/array/mxError.h"
#include "platform/array/mxInternal.h"

using mx_detail::elementwise;
using mx_detail::requireNumeric;
using mx_detail::requireValue;

namespace {

// A number used as a truth value; NaN has none.
bool truth(double x) {
  // Raises for NaN instead of choosing a truth value, so every logical operator built on this one
  // rejects NaN operands.
  if (std::isnan(x)) mclRaise("NaN's cannot be converted to logicals.");
  return x != 0;
}

// True when the logical array is non-empty and all its elements are true.
bool allTrue(const mxArray& logical) {
  const std::size_t n = logical.numel();
  // An empty logical is false, so a comparison against an empty value is false in the Bool forms.
  if (n == 0) return false;
  const double* p = logical.doubles();
  for (std::size_t i = 0; i < n; ++i)
    if (p[i] == 0) return false;
  return true;
}

}  // namespace

// These comparisons use ordinary double semantics, so any comparison involving NaN is 0, except
// ne, which is 1.
mxArray mclEq(const mxArray& a, const mxArray& b) {
  return elementwise(a, b, "eq", true, [](double x, double y) { return double(x == y); });
}
mxArray mclNe(const mxArray& a, const mxArray& b) {
  return elementwise(a, b, "ne", true, [](double x, double y) { return double(x != y); });
}
mxArray mclLt(const mxArray& a, const mxArray& b) {
  return elementwise(a, b, "lt", true, [](double x, double y) { return double(x < y); });
}
mxArray mclLe(const mxArray& a, const mxArray& b) {
  return elementwise(a, b, "le", true, [](double x, double y) { return double(x <= y); });
}
mxArray mclGt(const mxArray& a, const mxArray& b) {
  return elementwise(a, b, "gt", true, [](double x, double y) { return double(x > y); });
}
mxArray mclGe(const mxArray& a, const mxArray& b) {
  return elementwise(a, b, "ge", true, [](double x, double y) { return double(x >= y); });
}

mxArray mclAnd(const mxArray& a, const mxArray& b) {
  // && short-circuits, so truth(y) runs only when x is true: 0 & NaN gives 0, while NaN & 0 raises
  // the NaN error.
  return elementwise(a, b, "and", true,
                     [](double x, double y) { return double(truth(x) && truth(y)); });
}

mxArray mclOr(const mxArray& a, const mxArray& b) {
  // || short-circuits the same way: 1 | NaN gives 1 without raising.
  return elementwise(a, b, "or", true,
                     [](double x, double y) { return double(truth(x) || truth(y)); });
}

mxArray mclNot(const mxArray& a) {
  requireValue(a, "not");
  requireNumeric(a);
  mxArray result = mxArray::LogicalMatrix(a.rows(), a.cols());
  double* out = result.mutableDoubles();
  const mx_detail::NumberView v(a);
  // A NaN element raises through truth; mclNotBool skips that check.
  for (std::size_t i = 0, n = a.numel(); i < n; ++i) out[i] = truth(v[i]) ? 0.0 : 1.0;
  return result;
}

mxArray mlfAny(const mxArray& a) {
  requireValue(a, "any");
  requireNumeric(a);
  // Only 0x0 gives the scalar false directly; other empty shapes such as 0x3 go through the fold.
  if (a.rows() == 0 && a.cols() == 0) return mxArray::Logical(false);
  return mx_detail::foldFirstDimension(a, true, [](const double* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
      if (p[i] != 0 && !std::isnan(p[i])) return 1.0;
    return 0.0;
  });
}

mxArray mlfAll(const mxArray& a) {
  requireValue(a, "all");
  requireNumeric(a);
  // The 0x0 array is treated as true, as with any test over no elements.
  if (a.rows() == 0 && a.cols() == 0) return mxArray::Logical(true);
  return mx_detail::foldFirstDimension(a, true, [](const double* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
      if (p[i] == 0) return 0.0;
    return 1.0;
  });
}

// These forms go through the element-wise comparison and then require a non-empty, all-true
// result.
bool mclGtBool(const mxArray& a, const mxArray& b) { return allTrue(mclGt(a, b)); }
bool mclLtBool(const mxArray& a, const mxArray& b) { return allTrue(mclLt(a, b)); }
bool mclEqBool(const mxArray& a, const mxArray& b) { return allTrue(mclEq(a, b)); }
// not(a) as one truth value: true when a is non-empty and every element is zero. A NaN makes
// it false (rather than raising as mclNot does), like every Bool form.
bool mclNotBool(const mxArray& a) {
  requireValue(a, "not");
  requireNumeric(a);
  const std::size_t n = a.numel();
  if (n == 0) return false;
  // numberAt reads char elements as their codes, so char input works here as well.
  for (std::size_t i = 0; i < n; ++i)
    if (a.numberAt(i) != 0) return false;
  return true;
}

bool mlfTobool(const mxArray& a) {
  requireValue(a, "a condition");
  // Cells and structs are rejected before numberAt, which reads only numbers and characters.
  if (a.isCell()) mclRaise("Conversion to logical from cell is not possible.");
  if (a.isStruct()) mclRaise("Conversion to logical from struct is not possible.");
  const std::size_t n = a.numel();
  if (n == 0) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (a.numberAt(i) == 0) return false;
  return true;
}
