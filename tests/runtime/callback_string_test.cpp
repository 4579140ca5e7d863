// Callback strings: what parses, what is called with which arguments, what is shown, and the
// errors for strings that do not parse or names that resolve to nothing.
#include <gtest/gtest.h>

#include <clocale>
#include <sstream>

#include "platform/runtime/callback_string.h"
#include "platform/runtime/runtime.h"

namespace {

std::vector<std::string> calls;  // what the recording functions were called with

std::string describe(const mxArray& a) {
  if (a.isUninitialized()) return "?";
  if (a.isChar()) return "'" + a.text() + "'";
  if (a.isEmpty()) return "[]";
  std::ostringstream out;
  out << a.scalar();
  return out.str();
}

// Records its arguments; returns nothing.
void record(int, mxArray[], int nrhs, const mxArray* prhs[]) {
  std::string line = "record(";
  for (int i = 0; i < nrhs; ++i) line += (i ? "," : "") + describe(*prhs[i]);
  calls.push_back(line + ")");
}

// Returns the number of its arguments.
void count(int, mxArray plhs[], int nrhs, const mxArray*[]) { plhs[0] = mxArray::Double(nrhs); }

const mclFunctionTableEntry entries[] = {{"record", record, -1, 0, nullptr},
                                         {"count", count, -1, 1, nullptr}};

class CallbackString : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    mclSetProgramFunctionTable(entries, 2);
    saved_ = mclSetConsole(&console_);
  }
  void TearDown() override {
    mclSetProgramFunctionTable(nullptr, 0);
    mclSetConsole(saved_);
  }
  std::ostringstream console_;
  std::ostream* saved_ = nullptr;
};

TEST_F(CallbackString, ArgumentsReachTheCalledFunction) {
  struct Row {
    const char* text;
    std::vector<std::string> expected;
  };
  const std::vector<Row> rows = {
      {"record", {"record()"}},
      {"record()", {"record()"}},
      {"record('Walk')", {"record('Walk')"}},
      {"record('it''s', -2.5e1, +3, .5, [])", {"record('it's',-25,3,0.5,[])"}},
      {"record(count(1,2,3))", {"record(3)"}},
      {"  record ( 'a' , count )  ", {"record('a',0)"}},
      {"record(1); record(2), record(3)", {"record(1)", "record(2)", "record(3)"}},
      {";;record(1);", {"record(1)"}},
  };
  for (const Row& row : rows) {
    calls.clear();
    mclEvalString(row.text);
    EXPECT_EQ(calls, row.expected) << row.text;
  }
}

// The C library's own number reading follows LC_NUMERIC, which a GUI toolkit sets from the
// user's environment; numbers in callback strings and on the console must not.
TEST_F(CallbackString, NumbersDoNotDependOnTheLocale) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  bool commaLocale = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
    if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') {
      commaLocale = true;
      break;
    }
  if (!commaLocale) {
    std::setlocale(LC_ALL, saved.c_str());
    GTEST_SKIP() << "no comma-decimal locale installed (tools/deps.sh makes de_DE.UTF-8)";
  }
  calls.clear();
  std::string error;
  try {
    mclEvalString("record(1.5, -2.5e1, .25)");
  } catch (const mclError& e) {
    error = e.what();
  }
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(error, "");
  EXPECT_EQ(calls, std::vector<std::string>{"record(1.5,-25,0.25)"});
}

TEST_F(CallbackString, ValuesAreShownUnlessTheStatementEndsWithSemicolon) {
  mclEvalString("count(1,2)");
  EXPECT_NE(console_.str().find("ans ="), std::string::npos);
  EXPECT_NE(console_.str().find("2"), std::string::npos);
  console_.str("");
  mclEvalString("count(1,2);");
  EXPECT_EQ(console_.str(), "");
  mclEvalString("record(1)");  // no value, nothing shown
  EXPECT_EQ(console_.str(), "");
}

TEST_F(CallbackString, BadStringsAreClearErrors) {
  struct Row {
    const char* text;
    const char* expected;
  };
  const std::vector<Row> rows = {
      {"record('Walk'", "Cannot run callback \"record('Walk'\": expected ',' or ')' in the arguments of record at column 14."},
      {"record('Walk)", "Cannot run callback \"record('Walk)\": unterminated text at column 14."},
      {"record(1 2)", "Cannot run callback \"record(1 2)\": expected ',' or ')' in the arguments of record at column 10."},
      {"record([1])", "Cannot run callback \"record([1])\": only the empty value [] may be written in brackets at column 9."},
      {"system('rm -rf /')", "Undefined function or variable \"system\"."},
      {"record(x)", "Undefined function or variable \"x\"."},
      {"record(0x10)", "Cannot run callback \"record(0x10)\": malformed number at column 8."},
      {"record(inf)", "Undefined function or variable \"inf\"."},
      {"count(record)", "\"record\" did not return a value."},
      {"a = 1", "Cannot run callback \"a = 1\": expected ',' or ';' between statements at column 3."},
  };
  for (const Row& row : rows) {
    try {
      mclEvalString(row.text);
      ADD_FAILURE() << row.text << " ran";
    } catch (const mclError& e) {
      EXPECT_STREQ(e.what(), row.expected);
    }
  }
  // Nesting is bounded: 64 levels run, one more is refused (a string nested thousands deep,
  // as a command line can hold, would otherwise overflow the stack).
  const auto nested = [](int depth) {  // record(count(...count(1)...)), `depth` levels in all
    std::string text = "record(";
    for (int i = 2; i < depth; ++i) text += "count(";
    return text + "1" + std::string(static_cast<std::size_t>(depth - 1), ')');
  };
  calls.clear();
  mclEvalString(nested(64) + ";");
  EXPECT_EQ(calls, std::vector<std::string>{"record(1)"});
  for (int depth : {65, 40000}) {
    try {
      mclEvalString(nested(depth));
      ADD_FAILURE() << depth << " levels ran";
    } catch (const mclError& e) {
      EXPECT_NE(std::string(e.what()).find("expressions nested more than 64 deep at column "),
                std::string::npos)
          << e.what();
      EXPECT_LT(std::string(e.what()).size(), 200u);  // a long string is quoted in part
    }
  }

  // A string that does not parse runs none of its statements.
  calls.clear();
  EXPECT_THROW(mclEvalString("record(1); record("), mclError);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
