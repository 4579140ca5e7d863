// The value library's functions as scripts and callback strings reach them: by name, with the
// counts of their table checked by the entry the table makes.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "platform/array/display.h"
#include "platform/array/mxError.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/program.h"
#include "platform/runtime/value_functions.h"

namespace {

// Both helpers wrap plain C++ values as platform values, so each argument list in these tests fits
// in a brace list.
mxArray str(const char* text) { return mxArray::String(text); }
mxArray num(double value) { return mxArray::Double(value); }
// Copies all numel doubles in storage order, so the 3-by-4 size result comes back as {3, 4}.
std::vector<double> numbers(const mxArray& a) {
  return std::vector<double>(a.doubles(), a.doubles() + a.numel());
}

// The function is named by a text value, so mlfFeval has to find it by name. The pointers point
// into args, which lives until call returns, so they stay valid for the whole mlfFeval call.
std::vector<mxArray> call(const char* name, int nargout, std::initializer_list<mxArray> args) {
  std::vector<const mxArray*> pointers;
  for (const mxArray& a : args) pointers.push_back(&a);
  return mlfFeval(nargout, str(name), std::span<const mxArray* const>(pointers));
}
// Asks for exactly one output and returns the first value that comes back.
mxArray call1(const char* name, std::initializer_list<mxArray> args) { return call(name, 1, args)[0]; }

class ByName : public ::testing::Test {
 protected:
  // The library is set up before each test and shut down after it, so every lookup by name runs
  // against a freshly set-up library.
  void SetUp() override { libmmfileInitialize(); }
  void TearDown() override { libmmfileTerminate(); }
};

TEST_F(ByName, TypeTestsAndSize) {
  EXPECT_TRUE(call1("ischar", {str("a")}).scalar());
  EXPECT_TRUE(call1("isstr", {str("a")}).scalar());
  EXPECT_FALSE(call1("ischar", {num(1)}).scalar());
  EXPECT_TRUE(call1("isnumeric", {num(1)}).scalar());
  // A logical true is not numeric, and neither is the text "1".
  EXPECT_FALSE(call1("isnumeric", {mxArray::Logical(true)}).scalar());
  EXPECT_FALSE(call1("isnumeric", {str("1")}).scalar());
  // The answer is a logical value, not a double.
  EXPECT_TRUE(call1("ischar", {str("a")}).isLogical());

  const mxArray m = mxArray::Matrix(3, 4);
  EXPECT_EQ(numbers(call1("size", {m})), (std::vector<double>{3, 4}));
  // Dimension 3 of a 3-by-4 matrix is a trailing dimension of length 1.
  EXPECT_EQ(call1("size", {m, num(2)}).scalar(), 4);
  EXPECT_EQ(call1("size", {m, num(3)}).scalar(), 1);
  // With two outputs, size splits the 1-by-5 text "hello" into rows 1 and columns 5.
  const std::vector<mxArray> rc = call("size", 2, {str("hello")});
  EXPECT_EQ(rc[0].scalar(), 1);
  EXPECT_EQ(rc[1].scalar(), 5);
}

TEST_F(ByName, CountsComeFromTheTable) {
  // The first six messages come from the counts in the function table. disp declares no output,
  // and size allows up to two inputs but only one output. The dimension 0 case passes the count
  // checks and fails inside size itself.
  const std::vector<std::pair<std::function<void()>, const char*>> cases = {
      {[] { call("ischar", 1, {str("a"), str("b")}); }, "ischar: too many input arguments."},
      {[] { call("ischar", 2, {str("a")}); }, "ischar: too many output arguments."},
      {[] { call("isnumeric", 1, {}); }, "isnumeric: expected one value."},
      {[] { call("disp", 1, {str("a")}); }, "disp: too many output arguments."},
      {[] { call("size", 1, {num(1), num(1), num(1)}); }, "size: too many input arguments."},
      {[] { call("size", 2, {num(1), num(1)}); }, "size: too many output arguments."},
      {[] { call("size", 1, {num(1), num(0)}); }, "size: the dimension must be a positive whole number."},
      {[] { call("isstr", 1, {mxArray()}); }, "isstr: argument 1 has no value."},
  };
  for (const auto& [action, expected] : cases) {
    // A call that throws nothing keeps this text, so the comparison with the expected message
    // fails.
    std::string error = "(no error)";
    try {
      action();
    } catch (const mclError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, expected);
  }
  const mxArray a = str("a");
  // mclFevalValue calls the entry function directly, and it applies the same checks.
  EXPECT_TRUE(mclFevalValue(mlxIschar, {&a}).scalar());  // the entry reached without its name
}

}  // namespace
