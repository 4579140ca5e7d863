// Small helpers shared by the tests of the value layer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/array/array.h"

namespace array_test {

inline mxArray num(double v) { return mxArray::Double(v); }
inline mxArray row(const std::vector<double>& v) { return mxArray::Row(v); }
inline mxArray col(const std::vector<double>& v) { return mxArray::Column(v); }
inline mxArray str(const std::string& s) { return mxArray::String(s); }

// A rows x cols double matrix from values listed row by row (as they read).
inline mxArray matrix(std::size_t rows, std::size_t cols, const std::vector<double>& byRow) {
  mxArray m = mxArray::Matrix(rows, cols);
  for (std::size_t r = 0; r < rows; ++r)
    for (std::size_t c = 0; c < cols; ++c) m.mutableDoubles()[r + c * rows] = byRow[r * cols + c];
  return m;
}

inline mxArray logicalRow(const std::vector<bool>& v) {
  mxArray m = mxArray::LogicalMatrix(1, v.size());
  for (std::size_t i = 0; i < v.size(); ++i) m.mutableDoubles()[i] = v[i];
  return m;
}

inline mxArray cellRow(const std::vector<mxArray>& v) {
  mxArray c = mxArray::Cell(1, v.size());
  for (std::size_t i = 0; i < v.size(); ++i) c.mutableCellAt(i) = v[i];
  return c;
}

// All elements as numbers, column-major.
inline std::vector<double> numbers(const mxArray& a) {
  std::vector<double> out;
  for (std::size_t i = 0; i < a.numel(); ++i) out.push_back(a.numberAt(i));
  return out;
}

// The text of the error that `action` raises ("" when it raises none).
inline std::string errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const mclError& e) {
    return e.what();
  }
  return "";
}

#define EXPECT_SIZE(a, r, c)      \
  do {                            \
    EXPECT_EQ((a).rows(), (r));   \
    EXPECT_EQ((a).cols(), (c));   \
  } while (0)

}  // namespace array_test
