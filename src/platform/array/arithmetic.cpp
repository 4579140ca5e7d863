// Double arithmetic: element-wise operators, the matrix product, reductions and transpose.
#include "platform/array/arithmetic.h"

#include <algorithm>
#include <cmath>

#include "platform/array/mxError.h"
#include "platform/array/mxInternal.h"

using mx_detail::elementwise;
using mx_detail::foldFirstDimension;
using mx_detail::requireNumeric;
using mx_detail::requireValue;

namespace {

// Larger (or smaller) of two numbers, ignoring a NaN unless both are NaN.
double maxIgnoringNaN(double x, double y) {
  if (std::isnan(x)) return y;
  if (std::isnan(y)) return x;
  return x < y ? y : x;
}

double minIgnoringNaN(double x, double y) {
  if (std::isnan(x)) return y;
  if (std::isnan(y)) return x;
  return y < x ? y : x;
}

enum class Extreme { Smallest, Largest };

template <typename Pick>
mxArray extreme(const mxArray& a, const char* operation, Extreme which, Pick pick) {
  requireValue(a, operation);
  requireNumeric(a);
  if (a.isEmpty()) return mxArray::Empty();
  // A vector whose maker noted its range holds the answer already.
  if (const auto range = a.wholeRange(); range && (a.rows() == 1 || a.cols() == 1))
    return mxArray::Double(which == Extreme::Largest ? range->hi : range->lo);
  return foldFirstDimension(a, false, [&](const double* p, std::size_t n) {
    double best = p[0];
    for (std::size_t i = 1; i < n; ++i) best = pick(best, p[i]);
    return best;
  });
}

}  // namespace

mxArray mclPlus(const mxArray& a, const mxArray& b) {
  return elementwise(a, b, "plus", false, [](double x, double y) { return x + y; });
}

mxArray mclMinus(const mxArray& a, const mxArray& b) {
  return elementwise(a, b, "minus", false, [](double x, double y) { return x - y; });
}

mxArray mclMtimes(const mxArray& a, const mxArray& b) {
  requireValue(a, "mtimes");
  requireValue(b, "mtimes");
  requireNumeric(a);
  requireNumeric(b);
  if (a.isScalar() || b.isScalar())
    return elementwise(a, b, "mtimes", false, [](double x, double y) { return x * y; });
  if (a.cols() != b.rows()) mclRaise("Inner matrix dimensions must agree.");
  const std::size_t m = a.rows(), k = a.cols(), n = b.cols();
  mxArray result = mxArray::Matrix(m, n);
  double* out = result.mutableDoubles();
  const mx_detail::NumberView x(a), y(b);
  for (std::size_t j = 0; j < n; ++j)
    for (std::size_t p = 0; p < k; ++p) {
      const double ypj = y[p + j * k];
      for (std::size_t i = 0; i < m; ++i) out[i + j * m] += x[i + p * m] * ypj;
    }
  return result;
}

mxArray mclMrdivide(const mxArray& a, const mxArray& b) {
  requireValue(a, "mrdivide");
  requireValue(b, "mrdivide");
  requireNumeric(a);
  requireNumeric(b);
  // A scalar or an empty value over an empty divisor is empty, as every element-wise operation
  // with an empty operand is (an empty card count gives an empty chance, not an error); other
  // non-scalar divisors would need a linear solve, which nothing here needs.
  if (b.isEmpty() && (a.isScalar() || a.isEmpty())) return mxArray::Empty();
  if (!b.isScalar()) mclRaise("Matrix division is supported only by a scalar divisor.");
  return elementwise(a, b, "mrdivide", false, [](double x, double y) { return x / y; });
}

mxArray mlfAbs(const mxArray& a) {
  requireValue(a, "abs");
  requireNumeric(a);
  mxArray result = mxArray::MatrixToFill(a.rows(), a.cols());
  double* out = result.mutableDoubles();
  const mx_detail::NumberView v(a);
  const std::size_t n = a.numel();
  const auto range = a.wholeRange();
  if (!range || n == 0) {
    for (std::size_t i = 0; i < n; ++i) out[i] = std::fabs(v[i]);
    return result;
  }
  // Whole numbers stay whole: their new range comes from the same pass.
  double lo = std::fabs(v[0]), hi = lo;
  for (std::size_t i = 0; i < n; ++i) {
    const double distance = std::fabs(v[i]);
    out[i] = distance;
    lo = std::min(lo, distance);
    hi = std::max(hi, distance);
  }
  result.noteWholeRange({lo, hi});
  return result;
}

// The picks are passed as lambdas, so that each pass calls them inline.
mxArray mlfMax(const mxArray& a) {
  return extreme(a, "max", Extreme::Largest, [](double x, double y) { return maxIgnoringNaN(x, y); });
}
mxArray mlfMin(const mxArray& a) {
  return extreme(a, "min", Extreme::Smallest, [](double x, double y) { return minIgnoringNaN(x, y); });
}

mxArray mlfMax(const mxArray& a, const mxArray& b) {
  return elementwise(a, b, "max", false, maxIgnoringNaN);
}

mxArray mlfMin(const mxArray& a, const mxArray& b) {
  return elementwise(a, b, "min", false, minIgnoringNaN);
}

mxArray mlfProd(const mxArray& a) {
  requireValue(a, "prod");
  requireNumeric(a);
  if (a.rows() == 0 && a.cols() == 0) return mxArray::Double(1);
  return foldFirstDimension(a, false, [](const double* p, std::size_t n) {
    double product = 1;
    for (std::size_t i = 0; i < n; ++i) product *= p[i];
    return product;
  });
}

mxArray mlfCtranspose(const mxArray& a) {
  requireValue(a, "ctranspose");
  if (a.isStruct()) return a;
  const std::size_t rows = a.rows(), cols = a.cols();
  if (rows <= 1 || cols <= 1) {  // a vector: same elements in the same order
    mxArray result = a;
    result.reshape(cols, rows);
    return result;
  }
  mxArray result = mx_detail::zeros(a.classID(), cols, rows);
  for (std::size_t c = 0; c < cols; ++c)
    for (std::size_t r = 0; r < rows; ++r)
      mx_detail::copyElement(result, c + r * cols, a, r + c * rows);
  return result;
}
