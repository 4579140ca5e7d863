// str2num: what is read as numbers, and everything that is not (which gives 0x0 empty).
#include <cmath>
#include <limits>

#include "array_test_helpers.h"

using namespace array_test;

namespace {

// The expected value both for the words Inf and -Inf and for an exponent too large for a double,
// such as "1e999".
const double kInf = std::numeric_limits<double>::infinity();

// One accepted text: the rows and columns of the double matrix it must give, and its elements in
// column-major order. So "[1, 2; 3 4]" expects {1, 3, 2, 4}.
struct Good {
  const char* text;
  std::size_t rows, cols;
  std::vector<double> columnMajor;
};

// Spaces, tabs and commas separate columns, while a semicolon or newline starts a row. One
// trailing row separator is allowed, as in "[1;2;]". "1 -2" reads as two elements, but "1 - 2" is
// rejected further down.
TEST(Str2num, AcceptsNumbersAndMatrices) {
  const std::vector<Good> table = {
      {"12", 1, 1, {12}},
      {"-3.5e2", 1, 1, {-350}},
      {"+4", 1, 1, {4}},
      {".5", 1, 1, {0.5}},
      {"5.", 1, 1, {5}},
      {"1E+03", 1, 1, {1000}},
      {"  7  ", 1, 1, {7}},
      {"Inf", 1, 1, {kInf}},
      {"-Inf", 1, 1, {-kInf}},
      {"inf", 1, 1, {kInf}},
      {"1e999", 1, 1, {kInf}},
      {"1e-999", 1, 1, {0}},
      {"1 2 3", 1, 3, {1, 2, 3}},
      {"1,2,3", 1, 3, {1, 2, 3}},
      {"1, 2 ,3", 1, 3, {1, 2, 3}},
      {"1 -2", 1, 2, {1, -2}},
      {"[1, 2; 3 4]", 2, 2, {1, 3, 2, 4}},
      {"1 2\n3 4\n", 2, 2, {1, 3, 2, 4}},
      {"[1;2;]", 2, 1, {1, 2}},
      {"\t25\t", 1, 1, {25}},
  };
  for (const Good& g : table) {
    SCOPED_TRACE(g.text);
    const mxArray v = mlfStr2num(str(g.text));
    ASSERT_TRUE(v.isDouble());
    EXPECT_SIZE(v, g.rows, g.cols);
    EXPECT_EQ(numbers(v), g.columnMajor);
  }
}

TEST(Str2num, NaNInAnyCase) {
  for (const char* text : {"NaN", "nan", "-NAN"}) {
    SCOPED_TRACE(text);
    const mxArray v = mlfStr2num(str(text));
    ASSERT_EQ(v.numel(), 1u);
    EXPECT_TRUE(std::isnan(v.scalar()));
  }
}

// No error is raised for any of these texts: each gives a 0x0 double. They include ragged rows,
// expressions, unbalanced brackets, doubled or leading separators, hex, words other than Inf and
// NaN, and text holding a NUL byte.
TEST(Str2num, EverythingElseIsEmpty) {
  const std::vector<std::string> bad = {
      "", "   ", "abc", "1 2; 3", "1e", "1..2", "--1", "1 - 2", "1+2", "2abc", "[1 2",
      "1 2]", "1,,2", ",1", "1,", "1.5.2", ".", "e5", "0x10", "info", "Inf5", "[1] 2",
      "exit", "quit force", "system('ls')", "1;2 3", "+", "1e+", std::string("1\0", 2) + "x",
  };
  for (const std::string& text : bad) {
    SCOPED_TRACE(text);
    const mxArray v = mlfStr2num(str(text));
    EXPECT_TRUE(v.isDouble());
    EXPECT_SIZE(v, 0u, 0u);
  }
}

// Inputs that are not text give 0x0, including a number, a cell, a struct and a
// default-constructed mxArray.
TEST(Str2num, NonTextIsEmpty) {
  for (const mxArray& a : {num(5), mxArray::Cell(1, 1), mxArray::Struct(), mxArray()}) {
    const mxArray v = mlfStr2num(a);
    EXPECT_SIZE(v, 0u, 0u);
  }
}

// Each row of the char matrix is read as one row of numbers. Characters are stored column-major,
// so row r, column c sits at r + c * 2.
TEST(Str2num, CharMatrixReadsRowByRow) {
  mxArray text = mxArray::CharMatrix(2, 3);  // "1 2" over "3 4"
  const std::u16string rows[2] = {u"1 2", u"3 4"};
  for (std::size_t r = 0; r < 2; ++r)
    for (std::size_t c = 0; c < 3; ++c) text.mutableChars()[r + c * 2] = rows[r][c];
  const mxArray v = mlfStr2num(text);
  EXPECT_SIZE(v, 2u, 2u);
  EXPECT_EQ(numbers(v), (std::vector<double>{1, 3, 2, 4}));
}

// All 20000 values must be read. Text of 100000 opening brackets must return an empty result
// without the call crashing.
TEST(Str2num, LongTextDoesNotCrash) {
  std::string many;
  for (int i = 0; i < 20000; ++i) many += "1 ";
  EXPECT_EQ(mlfStr2num(str(many)).numel(), 20000u);
  EXPECT_TRUE(mlfStr2num(str(std::string(100000, '['))).isEmpty());
}

}  // namespace
