// sprintf: a table of formats, values and the exact text they give.
#include <cmath>
#include <limits>

#include "array_test_helpers.h"

using namespace array_test;

namespace {

// NaN and the infinities feed the rows for non-finite values. These print as text and ignore the
// precision, so "%6.2f" of -Inf gives "  -Inf", but they still pad to the width.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// One table row: the format, the values passed after it in order, and the exact character row
// sprintf must return. `name` labels the row in a failure trace.
struct SprintfCase {
  const char* name;
  std::string format;
  std::vector<mxArray> args;
  std::string expected;
};

// The expected texts show how values are used. All arguments form one queue, each read in
// column-major order, and empty ones add nothing. The format repeats while values remain. Output
// stops just before the first conversion with no value left, so "%d %d\n" over 1,2,3 gives "1 2\n3
// ". A non-whole number under %d or %i prints in %e form but keeps the width. A text under %d
// gives its character codes.
std::vector<SprintfCase> cases() {
  return {
      // The report sentence of the simulation.
      {"percent two decimals", "%3.2f", {num(12)}, "12.00"},
      {"two thirds", "%3.2f", {mclMtimes(mclMrdivide(num(2), num(3)), num(100))}, "66.67"},
      {"one third", "%3.2f", {mclMtimes(mclMrdivide(num(1), num(3)), num(100))}, "33.33"},
      {"hundred", "%3.2f", {num(100)}, "100.00"},
      {"zero over zero", "%3.2f", {mclMrdivide(num(0), num(0))}, "NaN"},
      {"integer", "%i", {num(10)}, "10"},
      {"sentence",
       "Under the %s hypothesis, the simulations exceeded your target values of %i steps",
       {str("Random Walk model"), num(10)},
       "Under the Random Walk model hypothesis, the simulations exceeded your target values "
       "of 10 steps"},
      {"second half", " a total of %i times in %i trials, or %3.2f percent of the time",
       {num(3), num(25), num(12)}, " a total of 3 times in 25 trials, or 12.00 percent of the time"},
      // Integers and non-integers under %d / %i.
      {"large whole", "%d", {num(1e15)}, "1000000000000000"},
      {"huge whole", "%d", {num(1e20)}, "100000000000000000000"},
      {"negative whole", "%d", {num(-7)}, "-7"},
      {"non-whole under %i", "%i", {num(2.5)}, "2.500000e+00"},
      {"non-whole under %d with width", "%14d", {num(-0.5)}, " -5.000000e-01"},
      {"width and zero flag", "%05d", {num(42)}, "00042"},
      {"left justified", "[%-4d]", {num(7)}, "[7   ]"},
      // Non-finite values honour the width with spaces.
      {"NaN", "%d", {num(kNaN)}, "NaN"},
      {"Inf width", "%5d", {num(kInf)}, "  Inf"},
      {"-Inf width f", "%6.2f", {num(-kInf)}, "  -Inf"},
      {"NaN left", "%-5f|", {num(kNaN)}, "NaN  |"},
      // Other conversions.
      {"exponent", "%e", {num(12345.678)}, "1.234568e+04"},
      {"general", "%g", {num(0.0001)}, "0.0001"},
      {"hex", "%x", {num(255)}, "ff"},
      {"octal", "%o", {num(8)}, "10"},
      {"char from code", "%c%c", {num(72), num(105)}, "Hi"},
      {"star width", "%*d", {num(4), num(7)}, "   7"},
      {"precision of text", "%.3s", {str("abcdef")}, "abc"},
      {"text width", "%6s|", {str("ab")}, "    ab|"},
      // Values given to %s that are numbers, and text given to numbers.
      {"number to %s", "%s", {num(42)}, "42"},
      {"fraction to %s", "%s", {num(0.25)}, "0.25"},
      {"text codes to %d", "%d,", {str("AB")}, "65,66,"},
      // Reuse of the format and where output stops.
      {"reuse", "%d,", {row({1, 2, 3})}, "1,2,3,"},
      {"reuse stops before a conversion", "%d %d\\n", {row({1, 2, 3})}, "1 2\n3 "},
      {"stop at first missing value", "a %d b %d c", {num(1)}, "a 1 b "},
      {"no values at all", "Value: %d!", {}, "Value: "},
      {"empty argument gives no value", "x%dy", {mxArray::Empty()}, "x"},
      {"empty argument skipped", "%d-%d", {mxArray::Empty(), num(1), mxArray::Empty(), num(2)},
       "1-2"},
      {"values across arguments", "%d %s|", {num(1), str("ab"), row({2, 3})}, "1 ab|2 3|"},
      {"text split by a number conversion", "%d %s|", {str("ab")}, "97 b|"},
      {"matrix column-major", "%d", {matrix(2, 2, {1, 2, 3, 4})}, "1324"},
      {"no conversion printed once", "plain", {num(1), num(2)}, "plain"},
      {"target missing", "of %i steps", {mxArray::Empty()}, "of "},
      // Escapes.
      {"escapes", "a\\tb\\\\c%%\\n", {}, "a\tb\\c%\n"},
      {"unknown escape kept", "\\q", {}, "\\q"},
      {"malformed conversion kept", "100%", {}, "100%"},
      {"unknown conversion kept", "%y%d", {num(1)}, "%y1"},
      // Non-ASCII text passes through.
      {"unicode", "%s!", {str("Größe")}, "Größe!"},
  };
}

// SCOPED_TRACE tags any failure with the row's name. Besides the exact text, every result must be
// a char array.
TEST(Sprintf, Table) {
  for (const SprintfCase& c : cases()) {
    SCOPED_TRACE(c.name);
    const mxArray out = mlfSprintf(str(c.format), c.args);
    EXPECT_TRUE(out.isChar());
    EXPECT_EQ(out.text(), c.expected);
    // Empty output must be 0x0 rather than 1x0. Any non-empty output must be a single row.
    if (c.expected.empty()) {
      EXPECT_SIZE(out, 0u, 0u);
    } else {
      EXPECT_EQ(out.rows(), 1u);
    }
  }
}

// "%d" with only an empty argument prints nothing, because output stops at the first conversion
// that has no value. The result is still char and sized 0x0.
TEST(Sprintf, EmptyResultIsZeroByZero) {
  const mxArray out = mlfSprintf(str("%d"), {mxArray::Empty()});
  EXPECT_TRUE(out.isChar());
  EXPECT_SIZE(out, 0u, 0u);
}

// The values are given as a braced list straight at the call instead of a stored vector.
TEST(Sprintf, InitializerListForm) {
  EXPECT_EQ(mlfSprintf(str("%s=%d"), {str("n"), num(5)}).text(), "n=5");
}

// A cell among the values and a non-text format are each rejected, and errorOf must return the
// fixed message for each.
TEST(Sprintf, RejectsCellsAndStructs) {
  EXPECT_EQ(errorOf([] { mlfSprintf(str("%d"), {mxArray::Cell(1, 1)}); }),
            "sprintf does not accept cell arguments.");
  EXPECT_EQ(errorOf([] { mlfSprintf(num(1), {}); }), "The format of sprintf must be a text.");
}

}  // namespace
