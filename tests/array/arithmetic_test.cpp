// Arithmetic and logic: scalar expansion, NaN, empties, size errors and reductions.
#include <cmath>
#include <limits>

#include "array_test_helpers.h"

using namespace array_test;

namespace {

// Special values used in the expected-value tables and as inputs to the operations.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Compares numbers, NaN equal to NaN.
void expectNumbers(const mxArray& a, const std::vector<double>& expected) {
  const std::vector<double> got = numbers(a);
  // ASSERT stops here on a length mismatch, so the loop never reads past the end of either vector.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (std::isnan(expected[i])) {
      EXPECT_TRUE(std::isnan(got[i])) << "element " << i;
    } else {
      // EXPECT_DOUBLE_EQ allows a few units in the last place, which the "times scalar" case
      // needs: 100*(2/3) and 200/3 can differ in their final bit.
      EXPECT_DOUBLE_EQ(got[i], expected[i]) << "element " << i;
    }
  }
}

// Each result is computed while the table is built, so an error from any operation ends the whole
// test before the loop. SCOPED_TRACE labels each later failure with the case name.
TEST(Arithmetic, ElementWiseTable) {
  struct Case {
    const char* name;
    mxArray result;
    std::size_t rows, cols;
    std::vector<double> values;
  };
  // Character and logical operands take part as numbers, so 'a'+1 is 97+1 = 98 and true+true is 2.
  // A 0x0 operand gives a 0x0 result even against a scalar. A 2x0 times 0x2 product sums over no
  // terms and gives a 2x2 matrix of zeros.
  const std::vector<Case> table = {
      {"plus scalars", mclPlus(num(1), num(2)), 1, 1, {3}},
      {"plus expands", mclPlus(row({1, 2, 3}), num(0.2)), 1, 3, {1.2, 2.2, 3.2}},
      {"minus expands left", mclMinus(num(10), col({1, 2})), 2, 1, {9, 8}},
      {"char as codes", mclPlus(str("a"), num(1)), 1, 1, {98}},
      {"logical as numbers", mclPlus(mxArray::Logical(true), mxArray::Logical(true)), 1, 1, {2}},
      {"empty with scalar", mclPlus(mxArray::Empty(), num(1)), 0, 0, {}},
      {"zero over zero", mclMrdivide(num(0), num(0)), 1, 1, {kNaN}},
      {"one over zero", mclMrdivide(num(1), num(0)), 1, 1, {kInf}},
      {"divide row", mclMrdivide(row({2, 4}), num(2)), 1, 2, {1, 2}},
      {"times scalar", mclMtimes(num(100), mclMrdivide(num(2), num(3))), 1, 1, {200.0 / 3}},
      {"scalar over empty", mclMrdivide(num(0), mxArray::Empty()), 0, 0, {}},
      {"empty over empty", mclMrdivide(mxArray::Empty(), mxArray::Empty()), 0, 0, {}},
      {"matrix product", mclMtimes(matrix(2, 2, {1, 2, 3, 4}), col({1, 1})), 2, 1, {3, 7}},
      {"row times column", mclMtimes(row({1, 2, 3}), col({4, 5, 6})), 1, 1, {32}},
      {"empty inner product", mclMtimes(mxArray::Matrix(2, 0), mxArray::Matrix(0, 2)), 2, 2,
       {0, 0, 0, 0}},
      {"abs", mlfAbs(row({-1, 2, -kInf})), 1, 3, {1, 2, kInf}},
      {"NaN propagates", mclPlus(num(kNaN), num(1)), 1, 1, {kNaN}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    // Every case expects a double result, including those that start from char or logical
    // operands.
    EXPECT_TRUE(c.result.isDouble());
    EXPECT_SIZE(c.result, c.rows, c.cols);
    expectNumbers(c.result, c.values);
  }
}

// Each operation is wrapped in a lambda so that its error is raised inside errorOf, not while the
// table is built.
TEST(Arithmetic, Errors) {
  const std::vector<std::pair<std::function<void()>, std::string>> table = {
      {[] { mclPlus(row({1, 2}), row({1, 2, 3})); }, "Matrix dimensions must agree."},
      {[] { mclMinus(row({1, 2}), col({1, 2})); }, "Matrix dimensions must agree."},
      {[] { mclPlus(mxArray::Cell(1, 1), num(1)); }, "Undefined operation on cell arrays."},
      {[] { mclPlus(mxArray::Struct(), num(1)); }, "Undefined operation on struct arrays."},
      {[] { mclMtimes(row({1, 2}), row({1, 2})); }, "Inner matrix dimensions must agree."},
      {[] { mclMrdivide(num(1), row({1, 2})); },
       "Matrix division is supported only by a scalar divisor."},
      {[] { mlfMax(mxArray::Cell(1, 2)); }, "Undefined operation on cell arrays."},
  };
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The cases have no names, so failures are labelled with their table position.
    SCOPED_TRACE(i);
    EXPECT_EQ(errorOf(table[i].first), table[i].second);
  }
}

TEST(Arithmetic, Reductions) {
  struct Case {
    const char* name;
    mxArray result;
    std::size_t rows, cols;
    std::vector<double> values;
  };
  // The reductions work per column on matrices. matrix(2,2,{1,5,4,2}) is [1 5;4 2], whose column
  // maxima are [4 5]. NaN is skipped unless every element is NaN, including in the pairwise form:
  // max(NaN,3) is 3. The product of an empty is 1, so a 0x3 input gives one 1 per column.
  const std::vector<Case> table = {
      {"max of row", mlfMax(row({0, 3, -1})), 1, 1, {3}},
      {"max of column", mlfMax(col({0, 3, -1})), 1, 1, {3}},
      {"max of matrix", mlfMax(matrix(2, 2, {1, 5, 4, 2})), 1, 2, {4, 5}},
      {"max ignores NaN", mlfMax(row({kNaN, 2, kNaN})), 1, 1, {2}},
      {"max of all NaN", mlfMax(row({kNaN, kNaN})), 1, 1, {kNaN}},
      {"max of empty", mlfMax(mxArray::Empty()), 0, 0, {}},
      {"min of row", mlfMin(row({4, -2, 9})), 1, 1, {-2}},
      {"min of text", mlfMin(str("ba")), 1, 1, {97}},
      {"max pairwise", mlfMax(row({1, 5, kNaN}), num(3)), 1, 3, {3, 5, 3}},
      {"min pairwise", mlfMin(row({25, 31}), num(31)), 1, 2, {25, 31}},
      {"prod of row", mlfProd(row({2, 3, 4})), 1, 1, {24}},
      {"prod of size", mlfProd(mlfSize(mxArray::Matrix(3, 5))), 1, 1, {15}},
      {"prod of matrix", mlfProd(matrix(2, 2, {1, 2, 3, 4})), 1, 2, {3, 8}},
      {"prod of 0x0", mlfProd(mxArray::Empty()), 1, 1, {1}},
      {"prod of 1x0", mlfProd(mxArray::Matrix(1, 0)), 1, 1, {1}},
      {"prod of 0x3", mlfProd(mxArray::Matrix(0, 3)), 1, 3, {1, 1, 1}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.result.isDouble());
    EXPECT_SIZE(c.result, c.rows, c.cols);
    expectNumbers(c.result, c.values);
  }
}

// The values 1 to 6 listed by rows form [1 2 3;4 5 6], stored as 1 4 2 5 3 6. Its 3x2 transpose [1
// 4;2 5;3 6] is stored as 1 2 3 4 5 6. The checks that follow show that char, cell and logical
// inputs keep their class.
TEST(Arithmetic, Transpose) {
  const mxArray m = mlfCtranspose(matrix(2, 3, {1, 2, 3, 4, 5, 6}));
  EXPECT_SIZE(m, 3u, 2u);
  EXPECT_EQ(numbers(m), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  const mxArray t = mlfCtranspose(str("abc"));
  EXPECT_TRUE(t.isChar());
  EXPECT_SIZE(t, 3u, 1u);
  const mxArray c = mlfCtranspose(cellRow({num(1), str("x")}));
  EXPECT_TRUE(c.isCell());
  EXPECT_SIZE(c, 2u, 1u);
  // cellAt counts from zero, so index 1 is the second element of the transposed cell.
  EXPECT_EQ(c.cellAt(1).text(), "x");
  EXPECT_TRUE(mlfCtranspose(logicalRow({true, false})).isLogical());
}

// Comparisons with NaN are false, except ~=, which is true. Characters compare by their codes, so
// '0' <= '5' compares 48 with 53.
TEST(Logic, ComparisonsAreLogical) {
  const mxArray gt = mclGt(row({1, 5, kNaN}), num(2));
  EXPECT_TRUE(gt.isLogical());
  EXPECT_EQ(numbers(gt), (std::vector<double>{0, 1, 0}));
  EXPECT_EQ(numbers(mclNe(num(kNaN), num(kNaN))), (std::vector<double>{1}));
  EXPECT_EQ(numbers(mclEq(str("abc"), str("abd"))), (std::vector<double>{1, 1, 0}));
  EXPECT_EQ(numbers(mclLe(str("0"), str("5"))), (std::vector<double>{1}));
  EXPECT_EQ(numbers(mclGe(row({1, 2}), num(2))), (std::vector<double>{0, 1}));
  EXPECT_EQ(numbers(mclLt(row({1, 2}), num(2))), (std::vector<double>{1, 0}));
  EXPECT_EQ(numbers(mclAnd(row({1, 0}), num(1))), (std::vector<double>{1, 0}));
  EXPECT_EQ(numbers(mclOr(row({1, 0}), num(0))), (std::vector<double>{1, 0}));
  EXPECT_EQ(numbers(mclNot(row({3, 0}))), (std::vector<double>{0, 1}));
  // An empty operand compared with a scalar gives a 0x0 result instead of a size error.
  EXPECT_SIZE(mclEq(mxArray::Empty(), num(1)), 0u, 0u);
  EXPECT_EQ(errorOf([] { mclEq(str("ab"), str("abc")); }), "Matrix dimensions must agree.");
  EXPECT_EQ(errorOf([] { mclNot(num(kNaN)); }), "NaN's cannot be converted to logicals.");
}

// The bool forms are true only when the operand is non-empty and every element passes, so
// comparisons of empties give false. mclNotBool of NaN returns false, while mclNot of NaN raises
// an error.
TEST(Logic, BoolForms) {
  struct Case {
    const char* name;
    bool got, expected;
  };
  const std::vector<Case> table = {
      {"gt true", mclGtBool(num(11), num(10)), true},
      {"gt equal", mclGtBool(num(10), num(10)), false},
      {"gt NaN", mclGtBool(num(kNaN), num(10)), false},
      {"gt empty", mclGtBool(mxArray::Empty(), num(10)), false},
      {"gt all of a row", mclGtBool(row({11, 12}), num(10)), true},
      {"gt not all", mclGtBool(row({11, 9}), num(10)), false},
      {"lt", mclLtBool(num(-1), num(0)), true},
      {"lt NaN", mclLtBool(num(1), num(kNaN)), false},
      {"eq", mclEqBool(num(2), num(2)), true},
      {"eq empty", mclEqBool(mxArray::Empty(), mxArray::Empty()), false},
      {"not zero", mclNotBool(num(0)), true},
      {"not one", mclNotBool(num(1)), false},
      {"not NaN", mclNotBool(num(kNaN)), false},
      {"not empty", mclNotBool(mxArray::Empty()), false},
      {"tobool all nonzero", mlfTobool(row({1, 2})), true},
      {"tobool one zero", mlfTobool(row({1, 0})), false},
      {"tobool empty", mlfTobool(mxArray::Empty()), false},
      {"tobool text", mlfTobool(str("a")), true},
      {"tobool logical", mlfTobool(mxArray::Logical(true)), true},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.expected);
  }
  EXPECT_EQ(errorOf([] { mlfTobool(mxArray::Cell(1, 1)); }),
            "Conversion to logical from cell is not possible.");
  EXPECT_EQ(errorOf([] { mlfTobool(mxArray::Struct()); }),
            "Conversion to logical from struct is not possible.");
}

// A matrix is reduced per column: [1 0;1 1] gives all = [1 0]. A NaN counts as not true for any.
// Over an empty input, any is 0 and all is 1.
TEST(Logic, AnyAll) {
  EXPECT_EQ(numbers(mlfAny(row({0, 0, 1}))), (std::vector<double>{1}));
  EXPECT_EQ(numbers(mlfAll(row({1, 0, 1}))), (std::vector<double>{0}));
  EXPECT_EQ(numbers(mlfAll(matrix(2, 2, {1, 0, 1, 1}))), (std::vector<double>{1, 0}));
  EXPECT_EQ(numbers(mlfAny(col({0, 0}))), (std::vector<double>{0}));
  EXPECT_EQ(numbers(mlfAny(num(kNaN))), (std::vector<double>{0}));
  EXPECT_EQ(numbers(mlfAny(mxArray::Empty())), (std::vector<double>{0}));
  EXPECT_EQ(numbers(mlfAll(mxArray::Empty())), (std::vector<double>{1}));
  EXPECT_TRUE(mlfAll(row({1})).isLogical());
}

}  // namespace
