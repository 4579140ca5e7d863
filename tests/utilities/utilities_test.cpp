// The window utilities: name validity (isvarname, iskeyword) and figure placement (movegui).
#include <cmath>
#include <string>
#include <vector>

#include "platform/graphics/frontend.h"
#include "platform/graphics/registry.h"
#include "platform/graphics/root.h"
#include "support/module_fixture.h"

namespace module_test {
namespace {

// Tests cla, isvarname, iskeyword and movegui in two ways: through their direct mlf entry points,
// and through the mlx dispatcher entries that callEntry drives with explicit output and input
// counts. ModuleTest builds windows from JSON descriptions and gives back property values, console
// text and error messages, so each test sets up figures, calls one function and compares the state
// that follows. All movegui tests assume one 1920 by 1080 pixel screen and a fixed frame
// allowance. The Movegui fixture reads outer rectangles in pixels and leaves each figure's Units
// as it found them. The first test only checks that every module builds and frees its constants.
TEST(UtilityModules, EachBuildsAndFreesItsConstants) {
  expectConstantsBuiltAndFreed({"cla", "isvarname", "iskeyword", "movegui"});
}

// Adds no members; it only gives the utility tests ModuleTest's setup and teardown under the suite
// name Utilities.
class Utilities : public ModuleTest {};

// Every row passes nrhs copies of the same one-letter text, so only the counts decide the outcome.
// A row that exceeds both limits, such as isvarname with 2 outputs and 2 inputs, must report the
// outputs, which shows that the output count is checked first.
TEST_F(Utilities, DispatcherEntriesRejectTooManyOutputsOrInputsOutputsFirst) {
  const mxArray a = text("a");
  struct Row {
    mlxFunctionPtr entry;
    int nlhs;
    int nrhs;
    std::string expected;
  };
  // countMessage builds the dispatcher's wording from a function name, a number, the kind of count
  // and the declared limit. The literal comparison after the loop shows one full instance of that
  // wording.
  const std::vector<Row> rows = {
      {mlxIsvarname, 2, 2, countMessage("isvarname", 1, "outputs", 1)},
      {mlxIsvarname, 1, 2, countMessage("isvarname", 1, "inputs", 1)},
      {mlxIskeyword, 2, 2, countMessage("iskeyword", 1, "outputs", 1)},
      {mlxIskeyword, 0, 2, countMessage("iskeyword", 1, "inputs", 1)},
      {mlxMovegui, 1, 0, countMessage("movegui", 1, "outputs", 0)},
      {mlxMovegui, 0, 4, "Too many input arguments."},  // the body's own count check
      {mlxMovegui_get_parent_fig, 2, 2, countMessage("movegui/get_parent_fig", 166, "outputs", 1)},
      {mlxMovegui_get_parent_fig, 1, 2, countMessage("movegui/get_parent_fig", 166, "inputs", 1)},
  };
  for (const Row& row : rows) {
    // Holds nrhs pointers that all point at a; for nrhs 0 the vector is empty and the entry gets
    // no inputs.
    const std::vector<const mxArray*> args(static_cast<std::size_t>(row.nrhs), &a);
    EXPECT_EQ(errorOf([&] { callEntry(row.entry, row.nlhs, args); }), row.expected);
  }
  // One literal text, so that the common wording is checked once as it stands.
  EXPECT_EQ(errorOf([&] { callEntry(mlxMovegui_get_parent_fig, 2, {}); }),
            "Run-time Error: File: movegui/get_parent_fig Line: 166 Column: 1 The function "
            "\"movegui/get_parent_fig\" was called with more than the declared number of "
            "outputs (1).");
}

// --- cla -----------------------------------------------------------------------------------

TEST_F(Utilities, ClaClearsTheCurrentAxesAndHandsItsArgumentsOn) {
  // One figure whose only child is a tagged axes with its grid on, so a plain clear can later be
  // told apart from a reset.
  const mxArray fig = window(R"({"properties": {}, "children": [
      {"type": "axes", "properties": {"Tag": "plot", "XGrid": "on"}}]})");
  const mxArray axes = number(objectsOfType(fig, "axes").front());
  // The rest of the test relies on this axes being current, because cla acts on the current axes.
  ASSERT_EQ(mlfGca().scalar(), axes.scalar());
  mlfNPlot({row({1, 2, 3})});
  // Hold on between the two plots keeps the first line, which leaves two lines to clear.
  mlfHold(text("on"));
  mlfNPlot({row({3, 2, 1})});
  ASSERT_EQ(objectsOfType(fig, "line").size(), 2u);

  // No argument and no result, the form the "Clear" action uses: the lines go, nothing comes
  // back, and the result that was not asked for is not warned about.
  EXPECT_TRUE(mlfNCla(0).isUninitialized());
  EXPECT_TRUE(objectsOfType(fig, "line").empty());
  // A second clear on axes with no lines left still succeeds and does not touch the axes' own
  // properties.
  mlfVCla();
  EXPECT_EQ(get(axes, "XGrid").text(), "on");  // nothing but the lines was cleared
  // console() collects printed output; an empty string shows that no warning about the unrequested
  // result was printed.
  EXPECT_EQ(console(), "");

  // One result: the current axes, asked for after the clearing.
  EXPECT_EQ(mlfCla().scalar(), axes.scalar());
  // Through the dispatcher, one requested output yields the axes handle and zero outputs leave the
  // first slot uninitialized.
  EXPECT_EQ(callEntry(mlxCla, 1, {})[0].scalar(), axes.scalar());
  EXPECT_TRUE(callEntry(mlxCla, 0, {})[0].isUninitialized());

  // Further arguments reach the clearing after the axes, in the caller's order, and what the
  // clearing says of them passes through unchanged.
  const mxArray reset = text("reset"), bogus = text("bogus");
  // The reset option turns XGrid from on back to off, while the Tag set at creation survives.
  mlfVCla({&reset});
  EXPECT_EQ(get(axes, "XGrid").text(), "off");
  EXPECT_EQ(get(axes, "Tag").text(), "plot");
  // The clo prefix shows that the extra argument reached that clearing routine and its error was
  // not reworded on the way back.
  EXPECT_EQ(errorOf([&] { mlfVCla({&bogus}); }),
            "clo: unknown option (only \"reset\" is accepted).");
  // Two extra arguments are more than the clearing routine takes, and its own count complaint also
  // comes through unchanged.
  EXPECT_EQ(errorOf([&] { callEntry(mlxCla, 0, {&reset, &bogus}); }),
            "clo: too many input arguments.");

  // Any number of arguments is let through to the body; two results are not.
  EXPECT_EQ(errorOf([&] { callEntry(mlxCla, 2, {}); }), countMessage("cla", 1, "outputs", 1));
}

// --- isvarname, iskeyword ------------------------------------------------------------------

const char* const keywords[] = {"break",      "case",   "catch",    "continue", "else", "elseif",
                                "end",        "for",    "function", "global",   "if",   "otherwise",
                                "persistent", "return", "switch",   "try",      "while"};

// Calls isvarname directly and checks on every call that the answer is a 1-by-1 logical before
// converting it, so every row also tests the shape of the result.
bool isvarname(const mxArray& s) {
  const mxArray t = mlfIsvarname(&s);
  EXPECT_TRUE(t.isLogical());
  EXPECT_EQ(t.numel(), 1u);
  return mlfTobool(t);
}

// Accepted names start with a letter and go on with letters, digits or underscores, up to 31
// characters. Each refused row breaks one of these rules or is not a single row of text.
TEST_F(Utilities, IsvarnameAcceptsNamesUpTo31Characters) {
  struct Row {
    mxArray value;
    bool expected;
  };
  // A 2-by-3 character matrix of 'a': each row alone would be a valid name, so only the row count
  // makes it fail.
  mxArray twoRows = mxArray::CharMatrix(2, 3);
  for (std::size_t i = 0; i < twoRows.numel(); ++i) twoRows.mutableChars()[i] = u'a';
  const std::vector<Row> rows = {
      {text("a"), true},
      {text("abc"), true},
      {text("a_1"), true},
      {text("x9"), true},
      {text("End"), true},  // keywords are compared case-sensitively
      {text("WHILE"), true},
      {text(std::string(31, 'q').c_str()), true},
      {text(std::string(32, 'q').c_str()), false},
      {text("_a"), false},
      {text("9a"), false},
      {text("a b"), false},
      {text("a-b"), false},
      {text("a."), false},
      {mxArray::CharMatrix(0, 0), false},
      {mxArray::CharMatrix(1, 0), false},  // one row, nothing in it: no first letter
      {twoRows, false},
      {number(7), false},
      {mxArray::Cell(1, 1), false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(isvarname(row.value), row.expected) << '"' << row.value.text() << '"';
  // Every keyword is refused, even though each one would otherwise pass the character rules.
  for (const char* keyword : keywords) EXPECT_FALSE(isvarname(text(keyword))) << keyword;
}

// The list form must be a 17-by-1 cell whose entries follow the keywords array in order, so that
// array doubles as the expected output.
TEST_F(Utilities, IskeywordListsTheKeywordsOrTestsOne) {
  const mxArray list = mlfIskeyword();
  ASSERT_TRUE(list.isCell());
  ASSERT_EQ(list.rows(), 17u);
  ASSERT_EQ(list.cols(), 1u);
  for (std::size_t i = 0; i < 17; ++i) EXPECT_EQ(list.cellAt(i).text(), keywords[i]);

  // Through the dispatcher: no argument gives the list too.
  EXPECT_TRUE(mlfIsequal(callEntry(mlxIskeyword, 1, {})[0], list).scalar());

  struct Row {
    mxArray value;
    bool expected;
  };
  // Matching is exact: a capital letter or an extra letter gives false, and an empty text or a
  // number gives false rather than an error.
  const std::vector<Row> rows = {{text("end"), true},   {text("while"), true}, {text("End"), false},
                                 {text("ends"), false}, {text(""), false},     {number(1), false}};
  for (const Row& row : rows) {
    const mxArray answer = mlfIskeyword(&row.value);
    EXPECT_EQ(answer.numel(), 1u);
    EXPECT_EQ(mlfTobool(answer), row.expected) << row.value.text();
  }
}

// --- movegui -------------------------------------------------------------------------------

// The screen is 1920 x 1080 pixels; a figure's outer rectangle is its inner one plus a frame
// of 3 pixels left, right and below and 21 above (6 wider, 24 taller).
constexpr double screenWidth = 1920, screenHeight = 1080;

// Fixture that builds figures placed in pixels, each holding an axes and an edit control, and
// reads their outer rectangles.
class Movegui : public ModuleTest {
 protected:
  // A figure whose inner rectangle is [left bottom width height] in pixels.
  static mxArray figureAt(double left, double bottom, double width, double height) {
    // std::to_string writes six decimals, for example 200.000000, which is still a plain JSON
    // number.
    return window(R"({"properties": {"Units": "pixels", "Position": [)" + std::to_string(left) +
                  "," + std::to_string(bottom) + "," + std::to_string(width) + "," +
                  std::to_string(height) +
                  R"(]}, "children": [{"type": "axes", "properties": {}},
                     {"type": "uicontrol", "properties": {"Style": "edit"}}]})");
  }
  static std::vector<double> outer(const mxArray& fig) {
    // Units are switched to pixels only for this read and then restored, so tests can compare
    // pixel numbers and still check that movegui left Units as they were.
    const mxArray units = get(fig, "Units");
    set(fig, "Units", text("pixels"));
    std::vector<double> rect = numbersOf(fig, "OuterPosition");
    set(fig, "Units", units);
    return rect;
  }
};

// Compares element by element within 1e-9, so fractional origins such as 12.5 or 7.25 match; a
// failing element is reported counting from 1.
void expectRect(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-9) << "element " << i + 1;
}

TEST_F(Movegui, NamedPositionsPlaceTheOuterRectangle) {
  // A 400 x 300 inner rectangle gains 6 in width and 24 in height from the frame, giving 406 x
  // 324.
  const double w = 406, h = 324;  // outer size of a 400 x 300 window
  // Centered origins: (1920 - 406) / 2 = 757 and (1080 - 324) / 2 = 378.
  const double midX = (screenWidth - w) / 2, midY = (screenHeight - h) / 2;
  // Origins at the far edges: 1920 - 406 = 1514 and 1080 - 324 = 756.
  const double right = screenWidth - w, top = screenHeight - h;
  struct Row {
    const char* name;
    double left, bottom;
  };
  const std::vector<Row> rows = {
      {"north", midX, top},   {"south", midX, 0},        {"east", right, midY},
      {"west", 0, midY},      {"northeast", right, top}, {"southeast", right, 0},
      {"northwest", 0, top},  {"southwest", 0, 0},       {"center", midX, midY},
      {"onscreen", 197, 297},  // already on the screen: stays
  };
  for (const Row& row : rows) {
    // A fresh figure on every row starts at inner (200, 300), which is outer (197, 297), so every
    // name is measured from the same start.
    const mxArray fig = figureAt(200, 300, 400, 300);
    const mxArray name = text(row.name);
    // Cleared on every row so the newpos check sees only this call's output.
    clearConsole();
    mlfMovegui({&fig, &name});
    expectRect(outer(fig), {row.left, row.bottom, w, h});
    // Only "north" shows the origin it chose.
    const bool shown = console().find("newpos") != std::string::npos;
    EXPECT_EQ(shown, std::string(row.name) == "north") << row.name << ": " << console();
  }
}

// A two-element origin sets the outer rectangle's lower left corner. A negative value counts back
// from the right or top edge: -10 across gives 1920 - 406 - 10 = 1504.
TEST_F(Movegui, GivenOriginsCountNegativeNumbersFromTheFarEdge) {
  const double w = 406, h = 324;
  struct Row {
    std::vector<double> origin;
    double left, bottom;
  };
  const std::vector<Row> rows = {
      {{0, 0}, 0, 0},
      {{-10, 20}, screenWidth - w - 10, 20},
      {{30, -40}, 30, screenHeight - h - 40},
      {{-1, -1}, screenWidth - w - 1, screenHeight - h - 1},
      {{12.5, 7.25}, 12.5, 7.25},
  };
  for (const Row& row : rows) {
    const mxArray fig = figureAt(200, 300, 400, 300);
    const mxArray origin = mxArray::Row(row.origin);
    mlfMovegui({&origin, &fig});  // the order of the arguments does not matter
    expectRect(outer(fig), {row.left, row.bottom, w, h});
  }
}

TEST_F(Movegui, OnscreenPullsAWindowBackIntoView) {
  struct Row {
    double left, bottom;            // of the inner rectangle
    double outerLeft, outerBottom;  // expected afterwards
  };
  // Inner left -47 is outer left -50 and moves to 0, while outer bottom 97 is already on screen
  // and stays. Inner left 1800 spans 1797 to 2203, so it moves to 1514. Inner bottom 1000 puts the
  // top at 1321, so the bottom becomes 756.
  const std::vector<Row> rows = {
      {-47, 100, 0, 97},                    // left edge at -50
      {1800, 100, screenWidth - 406, 97},   // past the right edge
      {100, 1000, 97, screenHeight - 324},  // past the top
      {-500, -500, 0, 0},
  };
  for (const Row& row : rows) {
    const mxArray fig = figureAt(row.left, row.bottom, 400, 300);
    mlfMovegui({&fig});  // "onscreen" by default
    expectRect(outer(fig), {row.outerLeft, row.outerBottom, 406, 324});
  }
}

// An outer size of 2506 x 1524 is clamped to 1920 x 1080 at the origin. For the tall window only
// the height is clamped; its width stays 306, so northeast puts it at 1920 - 306 = 1614.
TEST_F(Movegui, AWindowLargerThanTheScreenTakesTheScreensSize) {
  const mxArray fig = figureAt(10, 10, 2500, 1500);
  const mxArray center = text("center"), northeast = text("northeast");
  mlfMovegui({&fig, &center});
  expectRect(outer(fig), {0, 0, screenWidth, screenHeight});
  const mxArray tall = figureAt(10, 10, 300, 1500);
  mlfMovegui({&tall, &northeast});
  expectRect(outer(tall), {screenWidth - 306, 0, 306, screenHeight});
}

// Margins of -3 and -21 give an outer rectangle of 400 - 6 = 394 by 300 - 24 = 276, while the
// inner one stays 400 x 300.
TEST_F(Movegui, AnInnerRectangleLargerThanTheOuterOneGetsTheFrameAllowance) {
  // A frame reported with negative margins makes the outer rectangle the smaller one.
  graphics::root().setFrameMargins({-3, -3, -3, -21});
  const mxArray fig = figureAt(200, 300, 400, 300);  // outer 394 x 276
  const mxArray southwest = text("southwest"), center = text("center");
  mlfMovegui({&fig, &southwest});
  // After the move the outer rectangle gets the 6 x 24 allowance back, giving 400 x 300 at the
  // corner.
  expectRect(outer(fig), {0, 0, 394 + 6, 276 + 24});

  // The origin is computed from the size before the allowance.
  const mxArray other = figureAt(200, 300, 400, 300);
  mlfMovegui({&other, &center});
  // center measures from 394 x 276, giving (1920 - 394) / 2 = 763 and (1080 - 276) / 2 = 402, yet
  // the final size is 400 x 300.
  expectRect(outer(other), {(screenWidth - 394) / 2, (screenHeight - 276) / 2, 400, 300});
}

// The figure's Units and ActivePositionProperty and the root's Units are each set away from pixels
// first. All three must read as set afterwards, and the figure must still land at north, (757,
// 756).
TEST_F(Movegui, UnitsAndPositionModeComeBackAsTheyWere) {
  const mxArray fig = figureAt(200, 300, 400, 300);
  set(fig, "Units", text("characters"));
  set(fig, "ActivePositionProperty", text("position"));
  set(number(0), "Units", text("normalized"));
  const mxArray north = text("north");
  mlfMovegui({&fig, &north});
  EXPECT_EQ(get(fig, "Units").text(), "characters");
  EXPECT_EQ(get(fig, "ActivePositionProperty").text(), "position");
  EXPECT_EQ(get(number(0), "Units").text(), "normalized");
  expectRect(outer(fig), {(screenWidth - 406) / 2, screenHeight - 324, 406, 324});
}

TEST_F(Movegui, ADescendantsHandleMovesItsFigure) {
  const mxArray fig = figureAt(200, 300, 400, 300);
  const mxArray southwest = text("southwest");
  // Both an axes handle and a control handle lead to the figure. The figure is put back at (50,
  // 50) before each pass so each move can be seen, and the name comes first to show that order is
  // free here too.
  for (const char* type : {"axes", "uicontrol"}) {
    set(fig, "OuterPosition", row({50, 50, 406, 324}));
    const mxArray child = number(objectsOfType(fig, type).front());
    mlfMovegui({&southwest, &child});
    expectRect(outer(fig), {0, 0, 406, 324});
  }
}

// Inside CallbackScope, the figure that owns the running control moves even though second is
// current. second stays at outer (247, 347) until the scope ends, and then the next call moves the
// current figure.
TEST_F(Movegui, WithoutAHandleTheCallbacksFigureElseTheCurrentOneMoves) {
  const mxArray first = figureAt(200, 300, 400, 300);
  const mxArray second = figureAt(250, 350, 400, 300);  // loaded last: current
  const mxArray southwest = text("southwest");
  {
    graphics::CallbackScope running(objectsOfType(first, "uicontrol").front());
    mlfMovegui({&southwest});
  }
  expectRect(outer(first), {0, 0, 406, 324});
  expectRect(outer(second), {247, 347, 406, 324});
  mlfMovegui({&southwest});
  expectRect(outer(second), {0, 0, 406, 324});
}

// Every row must fail with its message and leave the Units ("characters") and the outer rectangle
// exactly as read before, which needs every check to run before any property is touched.
TEST_F(Movegui, RejectedArgumentsChangeNothing) {
  const mxArray fig = figureAt(200, 300, 400, 300);
  set(fig, "Units", text("characters"));
  const std::vector<double> before = outer(fig);
  // Handle 0 is the root and not a figure or a descendant; 12345.5 names no object; a
  // three-element row is neither a handle nor an origin.
  const mxArray root = number(0), notHandle = number(12345.5), three = row({1, 2, 3});
  const mxArray empty = mxArray::Empty(), cell = mxArray::Cell(1, 2), structure = mxArray::Struct();
  // Position names are matched exactly, so "North" and "centre" are both refused.
  const mxArray north = text("North"), centre = text("centre"), center = text("center");
  struct Row {
    std::vector<const mxArray*> args;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {{&root}, "handle of figure or descendant required"},
      {{&fig, &north}, "unrecognized position"},
      {{&centre}, "unrecognized position"},
      {{&fig, &notHandle}, "unrecognized input argument"},
      {{&three}, "unrecognized input argument"},
      {{&empty}, "unrecognized input argument"},
      {{&cell}, "unrecognized input argument"},
      {{&structure, &fig}, "unrecognized input argument"},
      {{&fig, &center, &north}, "unrecognized position"},  // the first offence decides
      {{&fig, &center, &center, &center}, "Too many input arguments."},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(errorOf([&] { callEntry(mlxMovegui, 0, row.args); }), row.expected);
    EXPECT_EQ(get(fig, "Units").text(), "characters");
    expectRect(outer(fig), before);
  }
}

// While a callback runs, a value that is not a handle is let through only in second place. In
// first or third place the same 12345.5 is refused.
TEST_F(Movegui, InsideACallbackOnlyTheSecondArgumentMayBeIgnored) {
  const mxArray fig = figureAt(200, 300, 400, 300);
  const mxArray eventData = number(12345.5), southwest = text("southwest");
  graphics::CallbackScope running(objectsOfType(fig, "uicontrol").front());
  EXPECT_EQ(errorOf([&] { mlfMovegui({&eventData, &fig}); }), "unrecognized input argument");
  EXPECT_EQ(errorOf([&] {
              mlfMovegui({&fig, &southwest, &eventData});
            }),
            "unrecognized input argument");
  mlfMovegui({&fig, &eventData, &southwest});
  expectRect(outer(fig), {0, 0, 406, 324});
}

// get_parent_fig is local to movegui, so global lookup does not find it. Once mclBodyFrame makes
// movegui's local table current, feval by name does. For the root it returns an empty array.
TEST_F(Movegui, GetParentFigureIsReachedByNameInsideItsModule) {
  const mxArray fig = figureAt(200, 300, 400, 300);
  const mxArray control = number(objectsOfType(fig, "uicontrol").front());
  EXPECT_EQ(mclFindFunction("get_parent_fig"), nullptr);
  mclBodyFrame frame(&_local_function_table_movegui);
  EXPECT_EQ(mlfFeval(1, text("get_parent_fig"), {&control})[0].scalar(), fig.scalar());
  EXPECT_EQ(mlfMovegui_get_parent_fig(&control).scalar(), fig.scalar());
  const mxArray root = number(0);
  EXPECT_TRUE(mlfFeval(1, text("get_parent_fig"), {&root})[0].isEmpty());
}

}  // namespace
}  // namespace module_test
