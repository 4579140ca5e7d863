// Display of named values, disp, ans, and the console redirection.
#include <cmath>
#include <limits>
#include <sstream>

#include "array_test_helpers.h"

using namespace array_test;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Captures the console for the life of the object.
class Capture {
 public:
  Capture() : previous_(mclSetConsole(&stream_)) {}
  ~Capture() { mclSetConsole(previous_); }
  std::string text() const { return stream_.str(); }

 private:
  std::ostringstream stream_;
  std::ostream* previous_;
};

struct DisplayCase {
  const char* name;
  mxArray value;
  std::string expected;
};

// The expected texts show the layout rules: whole numbers right-aligned in equal fields, non-whole
// values with four decimals, large non-whole values in exponent form, and char shown bare. A
// struct header carries a space after '='. An uninitialised value prints nothing.
TEST(Display, Table) {
  mxArray s = mxArray::Struct();
  s.setField("a", num(5));
  s.setField("abc", str("text"));
  s.setField("m", matrix(2, 2, {1, 2, 3, 4}));
  const std::vector<DisplayCase> table = {
      {"scalar", num(5), "x =\n\n     5\n\n"},
      {"negative", num(-5), "x =\n\n    -5\n\n"},
      {"row", row({1, 2, 3}), "x =\n\n     1     2     3\n\n"},
      {"wide integers", row({10, 200, 12345}), "x =\n\n      10     200   12345\n\n"},
      {"non-whole", num(1.5), "x =\n\n    1.5000\n\n"},
      {"mixed row", row({1.5, 2}), "x =\n\n    1.5000    2.0000\n\n"},
      {"negative non-whole", row({-1, 2.5}), "x =\n\n   -1.0000    2.5000\n\n"},
      {"large non-whole", num(123456.5), "x =\n\n   1.2346e+05\n\n"},
      {"matrix", matrix(2, 2, {1, 2, 3, 4}), "x =\n\n     1     2\n     3     4\n\n"},
      {"NaN and Inf", row({1, kNaN, -kInf}), "x =\n\n      1    NaN   -Inf\n\n"},
      {"logical", mxArray::Logical(true), "x =\n\n     1\n\n"},
      {"empty", mxArray::Empty(), "x =\n\n     []\n\n"},
      {"empty row", mxArray::Matrix(1, 0), "x =\n\n     []\n\n"},
      {"empty text", str(""), "x =\n\n     ''\n\n"},
      {"text", str("hello"), "x =\n\nhello\n\n"},
      {"cell", cellRow({row({1, 2, 3}), str("text"), num(5), mxArray::Empty()}),
       "x =\n\n    [1x3 double]    'text'    [5]    []\n\n"},
      {"struct", s, "x = \n\n      a: 5\n    abc: 'text'\n      m: [2x2 double]\n\n"},
      {"uninitialised", mxArray(), ""},
  };
  for (const DisplayCase& c : table) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(mclFormatArray(c.value, "x"), c.expected);
  }
}

TEST(Display, PrintArrayWritesToTheConsole) {
  Capture console;
  mclPrintArray(num(5), "nh");
  // Printing an uninitialised value writes nothing, so only the first call appears in the captured
  // text.
  mclPrintArray(mxArray(), "nothing");
  EXPECT_EQ(console.text(), "nh =\n\n     5\n\n");
}

TEST(Display, PrintAnsKeepsAndShows) {
  Capture console;
  mxArray ans;
  mclPrintAns(&ans, num(3));
  EXPECT_EQ(ans.scalar(), 3);
  // An uninitialised value clears ans and shows nothing.
  mclPrintAns(&ans, mxArray());
  EXPECT_TRUE(ans.isUninitialized());
  EXPECT_EQ(console.text(), "ans =\n\n     3\n\n");
}

TEST(Display, AssignAnsIsSilent) {
  Capture console;
  mxArray ans;
  mclAssignAns(&ans, str("quiet"));
  EXPECT_EQ(ans.text(), "quiet");
  EXPECT_EQ(console.text(), "");
}

TEST(Display, Disp) {
  mxArray twoRows = mxArray::CharMatrix(2, 2);  // "ab" over "cd"
  const char16_t codes[] = {u'a', u'c', u'b', u'd'};
  // CharMatrix data is column-major, so the codes a, c, b, d give the rows "ab" and "cd".
  for (int i = 0; i < 4; ++i) twoRows.mutableChars()[i] = codes[i];
  const std::vector<DisplayCase> table = {
      {"text", str("Callback not implemented"), "Callback not implemented\n"},
      {"char matrix", twoRows, "ab\ncd\n"},
      {"numbers", row({1, 2}), "     1     2\n"},
      {"empty", mxArray::Empty(), ""},
      {"empty text", str(""), ""},
      {"uninitialised", mxArray(), ""},
  };
  for (const DisplayCase& c : table) {
    SCOPED_TRACE(c.name);
    // A fresh Capture for each case, so each expected text is compared only with that case's own
    // output.
    Capture console;
    mlfDisp(c.value);
    EXPECT_EQ(console.text(), c.expected);
  }
}

// mclSetConsole returns the console it replaced, nullptr while the standard output is in use.
// Passing nullptr switches back to std::cout.
TEST(Display, ConsoleDefaultsToStandardOutput) {
  EXPECT_EQ(&mclConsole(), &std::cout);
  std::ostringstream other;
  EXPECT_EQ(mclSetConsole(&other), nullptr);
  EXPECT_EQ(&mclConsole(), &other);
  EXPECT_EQ(mclSetConsole(nullptr), &other);
  EXPECT_EQ(&mclConsole(), &std::cout);
}

}  // namespace
