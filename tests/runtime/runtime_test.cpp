// The calling runtime: name resolution, body frames, try blocks, read checks, argument lists,
// count checks and the constants registry.
#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <stdexcept>

#include "platform/runtime/repaint_pacing.h"
#include "platform/runtime/runtime.h"

namespace {

// A dispatcher entry that answers with a fixed number, so tests can see which entry a name
// resolved to.
template <int Answer>
void answer(int, mxArray plhs[], int, const mxArray*[]) {
  // Each value of Answer is a separate function, so the number returned identifies the table entry
  // that ran.
  plhs[0] = mxArray::Double(Answer);
}

// "shared" appears in all three tables with answers 1, 3 and 5, so the number a call returns shows
// which table resolved the name; the other names appear in only one table.
const mclFunctionTableEntry localEntries[] = {{"shared", answer<1>, 0, 1, nullptr},
                                              {"onlyLocal", answer<2>, 0, 1, nullptr}};
const mclLocalFunctionTable localTable = {2, localEntries};
// The program's "shared" entry points at localTable in its last field, the slot every other entry
// leaves null.
const mclFunctionTableEntry programEntries[] = {{"shared", answer<3>, 0, 1, &localTable},
                                                {"onlyProgram", answer<4>, 0, 1, nullptr}};
const mclFunctionTableEntry platformEntries[] = {{"shared", answer<5>, 0, 1, nullptr},
                                                 {"onlyPlatform", answer<6>, 0, 1, nullptr}};

class Runtime : public ::testing::Test {
 protected:
  // The console is redirected to console_ so that warnings can be read back, and the previous
  // stream is kept for TearDown to put back.
  void SetUp() override {
    mclSetProgramFunctionTable(programEntries, 2);
    mclRegisterPlatformFunctions(platformEntries, 2);
    saved_ = mclSetConsole(&console_);
  }
  // The current local table is cleared too, so a table left current by one test cannot change how
  // names resolve in the next.
  void TearDown() override {
    mclSetProgramFunctionTable(nullptr, 0);
    mclSetCurrentLocalFunctionTable(nullptr);
    mclSetConsole(saved_);
  }
  // Calls the named function with no arguments and one requested result, and returns that result's
  // first number.
  static double call(const char* name) {
    return mlfFeval(1, mxArray::String(name), {})[0].scalar();
  }
  std::ostringstream console_;
  std::ostream* saved_ = nullptr;
};

TEST_F(Runtime, NamesResolveLocalThenProgramThenPlatform) {
  // With no body frame there is no local table: "shared" resolves to the program's entry (3), not
  // the platform's (5), and "onlyLocal" is not found at all.
  EXPECT_EQ(call("shared"), 3);
  EXPECT_EQ(call("onlyPlatform"), 6);
  EXPECT_EQ(mclFindFunction("onlyLocal"), nullptr);
  {
    // The frame makes localTable current for its scope only; inside it the local entry wins (1),
    // while names missing from it still fall through to the program table (4).
    mclBodyFrame frame(&localTable);
    EXPECT_EQ(call("shared"), 1);
    EXPECT_EQ(call("onlyLocal"), 2);
    EXPECT_EQ(call("onlyProgram"), 4);
  }
  // Leaving the frame's scope sets the current table back to null.
  EXPECT_EQ(mclCurrentLocalFunctionTable(), nullptr);
  EXPECT_EQ(call("shared"), 3);
  try {
    call("nowhere");
    FAIL();
  } catch (const mclError& e) {
    EXPECT_STREQ(e.what(), "Undefined function \"nowhere\".");
  }
}

// An error three bodies deep reaches the try block, which finds its own table current again.
void raiseDeep(int depth) {
  // An empty table, so each level of recursion pushes a frame whose table differs from the test's;
  // raiseDeep(3) pushes four frames and raises from the innermost one.
  static const mclLocalFunctionTable inner = {0, nullptr};
  mclBodyFrame frame(&inner);
  if (depth == 0) mclRaise("deep trouble");
  if (depth > 0) raiseDeep(depth - 1);
}

TEST_F(Runtime, TryBlockRestoresTableAndKeepsLastError) {
  // The outer frame is pushed before the try block is made, so the table the block must find
  // current again after the unwind is localTable.
  mclBodyFrame outer(&localTable);
  mclTryBlock block;
  try {
    raiseDeep(3);
  } catch (const mclError&) {
    // Handing the exception to the block is what makes mlfLasterr return its text below.
    block.caught(std::current_exception());
  }
  EXPECT_EQ(mclCurrentLocalFunctionTable(), &localTable);
  EXPECT_EQ(mlfLasterr().text(), "deep trouble");
}

// One wording for every failure that reaches the user, and one out-of-memory text.
TEST_F(Runtime, FailuresAreWordedOneWay) {
  struct Row {
    std::exception_ptr failure;
    std::string text;
  };
  // An mclError or any other std::exception is shown by its what() text, bad_alloc by a fixed
  // out-of-memory text, and an exception of any other type (here an int) by a generic text.
  const std::vector<Row> rows = {
      {std::make_exception_ptr(mclError("bad box")), "bad box"},
      {std::make_exception_ptr(std::bad_alloc()), "Out of memory: the action could not finish."},
      {std::make_exception_ptr(std::length_error("too long")), "too long"},
      {std::make_exception_ptr(42), "An unexpected failure stopped the action."},
  };
  for (const Row& row : rows) EXPECT_EQ(mclFailureText(row.failure), row.text);
  // 1.5 × 1024³ bytes is reported as "1.5 GB", so the unit is 1024³ bytes; a size as large as
  // 1e300 is worded as more than any machine has.
  EXPECT_EQ(mclOutOfMemoryText(1.5 * 1024 * 1024 * 1024),
            "Out of memory: the action could not finish. It asked for 1.5 GB.");
  try {
    mclRaiseOutOfMemory(1e300);
  } catch (const mclError& e) {
    EXPECT_STREQ(e.what(),
                 "Out of memory: the action could not finish. It asked for more than any machine has.");
  }
}

TEST_F(Runtime, ReadChecksNameTheVariable) {
  // A default-constructed mclInput counts as missing, and reading it throws with the argument's
  // name.
  const mclInput missing;
  try {
    mclReadInput(missing, "p");
    FAIL();
  } catch (const mclError& e) {
    EXPECT_STREQ(e.what(), "Input argument \"p\" is undefined.");
  }
  // A default mxArray is uninitialized: mclReadVar hands back an empty value in its place,
  // mclPlainVar hands it back unchanged, and both warn on the console with the variable's name.
  const mxArray unassigned;
  EXPECT_TRUE(mclReadVar(unassigned, "stemph").isEmpty());
  EXPECT_FALSE(mclReadVar(unassigned, "stemph").isUninitialized());
  EXPECT_TRUE(mclPlainVar(unassigned, "nwalks").isUninitialized());
  EXPECT_NE(console_.str().find("\"stemph\""), std::string::npos);
  EXPECT_NE(console_.str().find("\"nwalks\""), std::string::npos);

  console_.str("");
  // With no outputs requested an unassigned output draws no warning; with one requested, the
  // warning names the function.
  mclCheckOutput(unassigned, 0, "y", "getwalk");
  EXPECT_EQ(console_.str(), "");  // nothing requested, nothing to warn about
  mclCheckOutput(unassigned, 1, "y", "getwalk");
  EXPECT_NE(console_.str().find("getwalk"), std::string::npos);
}

TEST_F(Runtime, NarginCountsSuppliedInputs) {
  const mxArray a = mxArray::Double(1);
  const mxArray two = mxArray::Cell(1, 2);
  const mxArray none = mxArray::Cell(0, 0);
  struct Row {
    int code;
    std::vector<const mxArray*> inputs;
    int expected;
  };
  // A positive code counts the non-null inputs among that many; a code of -k takes k−1 named
  // inputs and adds the element count of the cell after them, so -4 with three values and a
  // two-element cell gives 3 + 2 = 5, and -1 with that cell alone gives 2.
  const std::vector<Row> rows = {
      {2, {&a, &a}, 2},       {2, {&a, nullptr}, 1}, {2, {nullptr, nullptr}, 0},
      {-1, {&two}, 2},        {-1, {&none}, 0},      {-4, {&a, nullptr, nullptr, &none}, 1},
      {-4, {&a, &a, &a, &two}, 5},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(mclNargin(row.code, std::span<const mxArray* const>(row.inputs)), row.expected)
        << "code " << row.code;
  }
}

TEST_F(Runtime, ArgumentListsAndResultSlots) {
  const mxArray a = mxArray::Double(7);
  const mxArray* args[] = {&a, &a};
  // A negative count gives an empty cell.
  EXPECT_EQ(mclCreateVararginCell(2, args).numel(), 2u);
  EXPECT_EQ(mclCreateVararginCell(-2, args).numel(), 0u);  // fewer than the named inputs came
  EXPECT_EQ(mclVarargin({&a, nullptr, &a}).numel(), 1u);   // the list ends at the first NULL

  // One value returned into two slots fills the first (7) and leaves the second uninitialized.
  mxArray out = mxArray::Cell(1, 1);
  out.mutableCellAt(0) = a;
  mxArray slots[2];
  mclAssignVarargoutCell(2, slots, out);
  EXPECT_EQ(slots[0].scalar(), 7);
  EXPECT_TRUE(slots[1].isUninitialized());
}

TEST_F(Runtime, CountChecksReportOutputsFirst) {
  EXPECT_EQ(mxArray::String16(mclRuntimeErrorText("guidata/getParentFigure", 99, "outputs", 1))
                .text(),
            "Run-time Error: File: guidata/getParentFigure Line: 99 Column: 1 The function "
            "\"guidata/getParentFigure\" was called with more than the declared number of "
            "outputs (1).");
  const mxArray outputs = mxArray::String("too many outputs");
  const mxArray inputs = mxArray::String("too many inputs");
  struct Row {
    int nlhs, nrhs;
    const char* expected;  // nullptr: accepted
  };
  // The limits are 1 output and 2 inputs; the row {2, 3} breaks both and gets the outputs message,
  // so outputs are checked first.
  for (const Row& row : std::vector<Row>{{1, 2, nullptr},
                                         {0, 0, nullptr},
                                         {2, 2, "too many outputs"},
                                         {1, 3, "too many inputs"},
                                         {2, 3, "too many outputs"}}) {
    try {
      mclCheckCounts(row.nlhs, 1, &outputs, row.nrhs, 2, &inputs);
      EXPECT_EQ(row.expected, nullptr);
    } catch (const mclError& e) {
      ASSERT_NE(row.expected, nullptr);
      EXPECT_STREQ(e.what(), row.expected);
    }
  }
  // With a null inputs message, 99 inputs against a limit of 0 still pass.
  EXPECT_NO_THROW(mclCheckCounts(0, 1, &outputs, 99, 0, nullptr));  // no inputs test
}

TEST_F(Runtime, ArgumentCountMessages) {
  // An empty result means the count was acceptable, so it is mapped to "" instead of being read as
  // text.
  const auto text = [](mxArray m) { return m.isEmpty() ? std::string() : m.text(); };
  const mxArray one = mxArray::Double(1), two = mxArray::Double(2);
  EXPECT_EQ(text(mlfNargchk(one, two, mxArray::Double(0))), "Not enough input arguments.");
  EXPECT_EQ(text(mlfNargchk(one, two, mxArray::Double(3))), "Too many input arguments.");
  EXPECT_EQ(text(mlfNargchk(one, two, two)), "");
  EXPECT_EQ(text(mlfNargoutchk(mxArray::Double(0), mxArray::Double(0), one)),
            "Too many output arguments.");
  // An empty message raises nothing; a non-empty one throws mclError.
  EXPECT_NO_THROW(mlfError(mxArray::CharMatrix(0, 0)));
  EXPECT_THROW(mlfError(mxArray::String("boom")), mclError);
}

TEST(Constants, EachIsFreedExactlyOnceCellElementsIncluded) {
  // The counts are compared as differences from this snapshot, since constants built elsewhere may
  // still be live.
  const mclConstantStats before = mclConstantRegistryStats();
  mxArray* a = mclInitializeString(u"break");
  mxArray* b = mclInitializeDouble(2);
  mxArray* elements[] = {a, b};
  // Five arrays are counted as built in this test: a, b, the cell, the pair and the empty one.
  mxArray* cell = mclInitializeCellVector(2, 1, elements);
  const double values[] = {0, 0};
  mxArray* pair = mclInitializeDoubleVector(1, 2, values);
  mxArray* empty = mclInitializeCharVector(0, 0, nullptr);
  EXPECT_EQ(mclConstantRegistryStats().built - before.built, 5u);
  EXPECT_EQ(cell->cellAt(0).text(), "break");
  EXPECT_EQ(pair->cols(), 2u);
  EXPECT_TRUE(empty->isChar() && empty->isEmpty());

  // Destroying the cell freed neither a nor b; b is freed here by itself, and a below, which
  // brings the freed count to five.
  for (mxArray* c : {empty, pair, cell, b}) mxDestroyArray(c);
  EXPECT_TRUE(mclConstantIsLive(a));  // the cell did not own its element
  mxDestroyArray(a);
  EXPECT_EQ(mclConstantRegistryStats().freed - before.freed, 5u);
  EXPECT_EQ(mclConstantRegistryStats().live(), before.live());
}

// A module's table of constants, as the program's modules declare theirs.
struct SampleConstants {
  mclConstant message{u"too many"};
  mclConstant two{2.0};
  mclConstantStrings words{u"break", u"case"};
  mclConstant wordList = mclConstant::Cell(2, 1, words);
  mclConstant pair = mclConstant::Cell(1, 2, {&message, &two});
  mclConstant corner = mclConstant::Matrix(1, 2, {0.0, 0.0});
  mclConstant empty = mclConstant::Matrix(0, 0, {});
  mclConstant noText = mclConstant::CharMatrix(0, 0, u"");
};

TEST(Constants, ATableIsBuiltWholeAndFreedWhole) {
  // The table starts unbuilt; build() creates every constant in SampleConstants at once.
  mclConstantTable<SampleConstants> constants;
  const mclConstantStats before = mclConstantRegistryStats();
  constants.build();
  // Nine arrays: message, two, the two strings in words, wordList, pair, corner, empty and noText.
  EXPECT_EQ(mclConstantRegistryStats().built - before.built, 9u);
  EXPECT_EQ(mxArray(constants->message).text(), "too many");
  EXPECT_EQ(constants->two.get()->numberAt(0), 2.0);
  EXPECT_EQ(constants->words.size(), 2u);
  EXPECT_EQ(constants->words[1].text(), "case");
  EXPECT_EQ(constants->wordList.get()->rows(), 2u);
  EXPECT_EQ(constants->wordList.get()->cellAt(0).text(), "break");
  EXPECT_EQ(constants->pair.get()->cellAt(1).numberAt(0), 2.0);
  EXPECT_EQ(constants->corner.get()->cols(), 2u);
  EXPECT_TRUE(constants->empty.get()->isDouble() && constants->empty.get()->isEmpty());
  EXPECT_TRUE(constants->noText.get()->isChar() && constants->noText.get()->isEmpty());
  // The pointer is kept so that it can be checked as no longer live once the table is freed.
  const mxArray* first = constants->message.get();

  constants.free();
  EXPECT_FALSE(mclConstantIsLive(first));
  EXPECT_EQ(mclConstantRegistryStats().freed - before.freed, 9u);
  EXPECT_EQ(mclConstantRegistryStats().live(), before.live());

  // A freed table may be built again, and freeing an already freed table frees nothing more.
  constants.build();  // a module started again after its end builds afresh
  EXPECT_EQ(mclConstantRegistryStats().live() - before.live(), 9u);
  constants.free();
  constants.free();  // nothing left to free
  EXPECT_EQ(mclConstantRegistryStats().live(), before.live());
}

TEST(ConstantsDeath, ATableReadBeforeItIsBuiltOrBuiltTwiceStops) {
  mclConstantTable<SampleConstants> constants;
  // Reading a constant before build() and calling build() twice each end the process with the
  // message given.
  EXPECT_DEATH((void)constants->two, "read before they were built");
  constants.build();
  EXPECT_DEATH(constants.build(), "built twice");
  constants.free();
}

TEST(ConstantsDeath, FreeingTwiceStops) {
  mxArray* a = mclInitializeDouble(1);
  mxDestroyArray(a);
  // Destroying an array that is no longer live ends the process.
  EXPECT_DEATH(mxDestroyArray(a), "not live");
}

// The wait after a repaint is the base interval, or nine times the repaint's cost when that is
// longer, counted from the repaint's end: a slow repaint can never fill the action's time.
TEST(Interrupt, RepaintsAreSpacedByTheirOwnCost) {
  using std::chrono::milliseconds;
  // The clock's start point is passed in as a value, so the times in each row are exact.
  const mclRepaintPacing::Clock::time_point t0{};
  const struct {
    int costMs, nextDueMs;
  } rows[] = {{0, 200}, {10, 210}, {22, 222}, {23, 23 + 9 * 23}, {1000, 10'000}};
  for (const auto& row : rows) {
    // A new pacing object for each row, with a 200 ms base and a factor of 9.
    mclRepaintPacing pacing(milliseconds(200), 9);
    pacing.restart(t0);
    EXPECT_FALSE(pacing.due(t0 + milliseconds(199)));
    ASSERT_TRUE(pacing.due(t0 + milliseconds(200)));
    const auto start = t0 + milliseconds(200);
    pacing.painted(start, start + milliseconds(row.costMs));
    EXPECT_FALSE(pacing.due(start + milliseconds(row.nextDueMs - 1))) << row.costMs;
    EXPECT_TRUE(pacing.due(start + milliseconds(row.nextDueMs))) << row.costMs;
  }
}

}  // namespace

namespace {

int progressCalls = 0;
void countProgress() { ++progressCalls; }

TEST(Interrupt, CtrlCStopsOnlyARunningActionAndProgressIsRateLimited) {
  // With no action scope open the request is dropped, which is why the first poll inside the scope
  // below does not throw.
  mclRequestInterrupt();  // nothing runs: nothing to stop
  {
    mclActionScope action;
    EXPECT_NO_THROW(mclPollAction());
    mclRequestInterrupt();
    try {
      mclPollAction();
      FAIL() << "the action went on";
    } catch (const mclError& e) {
      EXPECT_STREQ(e.what(), "Interrupted: the action was stopped with Ctrl+C.");
    }
    // The poll that threw also cleared the request, so a second poll goes on.
    EXPECT_NO_THROW(mclPollAction());  // one Ctrl+C stops one action

    // The error says what stopped the action.
    const struct {
      mclInterruptCause cause;
      const char* said;
    } causes[] = {
        {mclInterruptCause::CtrlC, "Interrupted: the action was stopped with Ctrl+C."},
        {mclInterruptCause::StopInWindow,
         "Interrupted: the action was stopped from the window (Esc or Stop)."},
        {mclInterruptCause::WindowClosed,
         "Interrupted: the action was stopped because its window was closed."},
    };
    for (const auto& row : causes) {
      mclRequestInterrupt(row.cause);
      try {
        mclPollAction();
        ADD_FAILURE() << row.said << ": the action went on";
      } catch (const mclError& e) {
        EXPECT_STREQ(e.what(), row.said);
      }
    }

    progressCalls = 0;
    // With an interval of 0 the hook runs on every poll; with 60'000 the poll right after it skips
    // the hook, since the last call was too recent.
    mclSetActionProgressHook(countProgress, 0);
    mclPollAction();
    EXPECT_EQ(progressCalls, 1);
    mclSetActionProgressHook(countProgress, 60'000);
    mclPollAction();
    EXPECT_EQ(progressCalls, 1);
    // The hook is cleared so that polls elsewhere do not call countProgress.
    mclSetActionProgressHook(nullptr, 0);
  }
  mclActionScope next;  // a Ctrl+C from an earlier action does not carry over
  EXPECT_NO_THROW(mclPollAction());
}

}  // namespace
