// The figure file loader: bad files and their error texts, a small valid file, and the
// program's real window layout.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "graphics_fixture.h"
#include "platform/array/display.h"
#include "platform/graphics/axes.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/figure_file.h"
#include "platform/graphics/line.h"
#include "platform/graphics/frontend.h"
#include "platform/graphics/registry.h"
#include "platform/graphics/root.h"

using namespace graphics;
namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary folder, named after the run's random seed and the test name, so
// tests do not share files. TearDown removes it before the base fixture tears down.
class FigureFile : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    dir = fs::temp_directory_path() /
          ("meandrix-figfile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    GraphicsTest::TearDown();
  }
  // The function returns the full path, which the loader's error texts quote word for word.
  std::string write(const std::string& name, const std::string& text) {
    const fs::path path = dir / name;
    std::ofstream(path) << text;
    return path.string();
  }

  fs::path dir;
};

// The function wraps a list of figures in the smallest valid header, so each case only states the
// part under test.
std::string wrap(const std::string& figures) {
  return R"({"format": "meandrix-figure", "version": 1, "figures": [)" + figures + "]}";
}

TEST_F(FigureFile, BadFilesAreRejectedWithTheFilePathAndProblem) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "bad JSON: parse error at line 1, column 1"},
      {"{\n  \"format\": \n}", "bad JSON: parse error at line 3, column 1"},
      {R"({"format": "meandrix-figure", "version": 1, "figures": [{"properties": {"FontSize": 1e400}}]})",
       "bad JSON: number overflow parsing '1e400'"},
      {"[]", "the top level must be an object with \"format\", \"version\" and \"figures\"."},
      {R"({"format": "other", "version": 1, "figures": []})",
       "not a figure file of this program (\"format\" must be \"meandrix-figure\")."},
      {R"({"format": "meandrix-figure", "version": 2, "figures": []})",
       "unsupported version 2 (this program reads version 1)."},
      {R"({"format": "meandrix-figure", "version": "1", "figures": []})", "\"version\" must be a number."},
      {R"({"format": "meandrix-figure", "version": 1, "figures": {}})", "\"figures\" must be an array."},
      {R"({"format": "meandrix-figure", "version": 1, "figures": [], "extra": 0})",
       "unknown top-level key \"extra\"."},
      {wrap("null"), "figures[0]: expected an object, found null."},
      {wrap(R"({"kids": []})"),
       "figures[0]: unknown key \"kids\" (expected \"type\", \"properties\" or \"children\")."},
      {wrap(R"({"children": [{"type": "button"}]})"),
       "figures[0].children[0]: unknown type \"button\" (expected \"figure\", \"axes\", \"uicontrol\" or \"line\")."},
      {wrap(R"({"children": [{"properties": {}}]})"), "figures[0].children[0]: the object has no \"type\"."},
      {wrap(R"({"type": "axes"})"), "figures[0] (axes): only figures can be at the top of \"figures\"."},
      {wrap(R"({"children": [{"type": "line"}]})"), "figures[0].children[0] (line): a line must be inside axes."},
      {wrap(R"({"children": [{"type": "uicontrol", "children": [{"type": "uicontrol"}]}]})"),
       "figures[0].children[0].children[0] (uicontrol): this object must be inside a figure."},
      {wrap(R"({"children": [{"type": "axes"}, {"type": "axes"}, {"type": "uicontrol"},
               {"type": "uicontrol", "properties": {"Colr": "r"}}]})"),
       "figures[0].children[3] (uicontrol): unknown property \"Colr\"."},
      {wrap(R"({"properties": "Name"})"), "figures[0] (figure): \"properties\" must be an object."},
      {wrap(R"({"children": {}})"), "figures[0] (figure): \"children\" must be an array."},
      {wrap(R"({"properties": {"Type": "figure"}})"), "figures[0] (figure): property \"Type\" is read-only."},
      {wrap(R"({"properties": {"CurrentAxes": 3}})"),
       "figures[0] (figure): property \"CurrentAxes\" holds a handle and cannot come from a file."},
      {wrap(R"({"properties": {"Name": "a", "NAME": "b"}})"),
       "figures[0] (figure): property \"Name\" is given twice."},
      {wrap(R"({"properties": {"Visible": true}})"),
       "figures[0] (figure): property \"Visible\": true is not a string, a number or an array of numbers."},
      {wrap(R"({"properties": {"Name": null}})"),
       "figures[0] (figure): property \"Name\": null is not a string, a number or an array of numbers."},
      {wrap(R"({"properties": {"Position": [1, "a", 3, 4]}})"),
       "figures[0] (figure): property \"Position\": [1,\"a\",3,4] is not a string, a number or an array of numbers."},
      {wrap(R"({"properties": {"Position": [[[1]]]}})"),
       "figures[0] (figure): property \"Position\": [[[1]]] is not a string, a number or an array of numbers."},
      {wrap(R"({"properties": {"Position": [1, 2, 3]}})"),
       "figures[0] (figure): bad value for property \"Position\": expected four numbers [left bottom width height] with width and height not negative."},
      {wrap(R"({"children": [{"type": "axes", "properties": {"XLim": [5, 1]}}]})"),
       "figures[0].children[0] (axes): bad value for property \"XLim\": expected two increasing numbers."},
      {wrap(R"({"children": [{"type": "uicontrol", "properties": {"FontSize": "NaN"}}]})"),
       "figures[0].children[0] (uicontrol): bad value for property \"FontSize\": expected a positive number."},
      {wrap(R"({}, {"children": [{"type": "axes", "children": [{"type": "line", "properties": {"XData": "x"}}]}]})"),
       "figures[1].children[0].children[0] (line): bad value for property \"XData\": expected a vector of numbers."},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].first);
    // Each case is written to its own file, so the path in its message is distinct.
    const std::string path = write("bad" + std::to_string(i) + ".fig", cases[i].first);
    const std::string text = errorText([&] { loadFigureFile(path); });
    const std::string prefix = "Cannot load figure file \"" + path + "\": ";
    ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
    EXPECT_EQ(text.substr(prefix.size(), cases[i].second.size()), cases[i].second) << text;
    // Nothing is left behind even when the error comes after valid siblings, as with children[3];
    // the one live object is the root.
    EXPECT_EQ(liveObjectCount(), 1u);  // nothing created: the root alone
  }
}

// Hostile files: nesting that would overflow the stack, more objects or longer texts than any
// layout holds, and control characters that would reach the terminal. Each is refused with the
// file, the place and the limit, and creates nothing.
TEST_F(FigureFile, HostileFilesAreRefusedAtTheirLimits) {
  // nested(3) gives "[[[1]]]".
  const auto nested = [](std::size_t depth) {
    return std::string(depth, '[') + "1" + std::string(depth, ']');
  };
  const auto repeated = [](const char* entry, std::size_t count) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) {
      if (i > 0) list += ',';
      list += entry;
    }
    return list;
  };
  const auto controls = [&](std::size_t count) {
    return wrap(R"({"children": [)" + repeated(R"({"type":"uicontrol"})", count) + "]}");
  };
  const auto lines = [&](std::size_t count) {
    return wrap(R"({"children": [{"type": "axes", "children": [)" + repeated(R"({"type":"line"})", count) + "]}]}");
  };
  // The top object counts as level 1, and the column given is that of the bracket that opens level
  // 65. In the first case the first '[' sits at column 42 as level 2, so level 65 is at 42 + 63 =
  // 105. The object limit counts the figure and the axes too: object 200001 is line index 199998.
  // Control characters come back escaped in the message.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"format": "meandrix-figure", "version": )" + nested(100000) + "}",
       "values nested more than 64 deep at line 1, column 105."},
      {wrap(R"({"children": [{"type": "axes", "properties": {"XLim": )" + nested(70) + "}}]}"),
       "values nested more than 64 deep at line 1, column 169."},
      {lines(200000), "figures[0].children[0].children[199998]: more than 200000 objects in one file."},
      {controls(10001), "figures[0] (figure): 10001 children; a figure may hold at most 10000 controls and axes."},
      {wrap(R"({"children": [{"type": "uicontrol", "properties": {"String": ")" +
            std::string(70000, 'x') + R"("}}]})"),
       "figures[0].children[0] (uicontrol): property \"String\": a text longer than 65536 characters."},
      {wrap(R"({"children": [{"type": "uicontrol", "properties": {"String": ["a", ")" +
            std::string(70000, 'x') + R"("]}}]})"),
       "figures[0].children[0] (uicontrol): property \"String\": a text longer than 65536 characters."},
      {wrap(R"({"properties": {"\u001b[2J\u001b]0;owned\u0007\u0085": 1}})"),
       "figures[0] (figure): unknown property \"\\x1B[2J\\x1B]0;owned\\x07\\u0085\"."},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string text = errorText([&] { loadFigureText(cases[i].first, "hostile.fig"); });
    const std::string prefix = "Cannot load figure file \"hostile.fig\": ";
    ASSERT_EQ(text.rfind(prefix, 0), 0u) << text.substr(0, 300);
    EXPECT_EQ(text.substr(prefix.size(), cases[i].second.size()), cases[i].second) << text.substr(0, 300);
    EXPECT_EQ(liveObjectCount(), 1u);
  }
  // Exactly 10000 controls still load, giving root + figure + 10000 = 10002 live objects.
  loadFigureText(controls(10000), "most.fig");
  EXPECT_EQ(liveObjectCount(), 10002u);
  // The figure is deleted so that the next count starts from the root alone.
  for (GraphicsObject* figure : root().children()) deleteObject(*figure);
  // Brackets inside texts do not count, and 64 levels are still read (and judged as a value).
  loadFigureText(wrap(R"({"properties": {"Tag": ")" + std::string(100, '[') + R"("}})"), "text.fig");
  EXPECT_EQ(liveObjectCount(), 2u);
  // The Position value sits inside four enclosing levels, so its 60 brackets reach exactly level
  // 64. The file is parsed, and the value is then refused as a property value, not for its depth.
  EXPECT_NE(errorText([&] { loadFigureText(wrap(R"({"properties": {"Position": )" + nested(60) + "}}"), "deep.fig"); })
                .find("is not a string, a number or an array of numbers"),
            std::string::npos);
}

// A file is read up to its limit and no further, whatever its size.
TEST_F(FigureFile, ALargeFileIsRefusedWithItsName) {
  // The header is followed by 64 MiB plus one byte of spaces, one byte over the limit.
  const std::string path = (dir / "huge.fig").string();
  {
    std::ofstream out(path);
    out << wrap(R"({"properties": {"Name": "x"}})");
    out << std::string((64 << 20) + 1, ' ');
  }
  EXPECT_EQ(errorText([&] { loadFigureFile(path); }),
            "Cannot load figure file \"" + path + "\": the file is larger than 64 MB.");
  EXPECT_EQ(liveObjectCount(), 1u);
}

TEST_F(FigureFile, MissingFilesSayWhereTheyWereLookedFor) {
  // The data folder is pointed at the test folder, so the message must list the current folder
  // first and then this one.
  setenv("MEANDRIX_DATA_DIR", dir.c_str(), 1);
  const std::string text = errorText([] { mlfNHgload(str("NoSuchLayout.fig")); });
  EXPECT_EQ(text.rfind("Cannot open figure file \"NoSuchLayout.fig\": no such file in " +
                           fs::current_path().string() + ", ",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find(", " + dir.string() + "."), std::string::npos) << text;
  // A name that contains a folder is looked for only there, so its message lists no other places
  // to look.
  EXPECT_EQ(errorText([] { mlfNHgload(str("/no/such/dir/x.fig")); }),
            "Cannot open figure file \"/no/such/dir/x.fig\": no such file.");
  // A non-text argument is refused before any file is looked for.
  EXPECT_EQ(errorText([] { mlfNHgload(num(3)); }), "hgload: expected a file name.");

  // A bare name is found in the data directory.
  write("FromDataDir.fig", wrap(R"({"properties": {"Name": "found"}})"));
  const mxArray handles = mlfNHgload(str("FromDataDir.fig"));
  // The variable is unset before the assertions, so a failure does not leave it set for later
  // tests.
  unsetenv("MEANDRIX_DATA_DIR");
  ASSERT_EQ(handles.numel(), 1u);
  EXPECT_EQ(mlfNGet(handles, str("Name")).text(), "found");
}

// The program's own layout is never taken from the current folder, where anyone may have put
// a file of that name; other names still are. A file the user chose stands in for it, and
// loading it says so.
TEST_F(FigureFile, TheProgramsLayoutComesOnlyFromItsOwnFilesOrTheChosenOne) {
  // "data" stands for the installed files and "work" for the current folder, which holds a planted
  // file under the program's layout name.
  fs::create_directories(dir / "data");
  fs::create_directories(dir / "work");
  write("data/Trusted.fig", wrap(R"({"properties": {"Name": "installed"}})"));
  write("work/Trusted.fig", wrap(R"({"properties": {"Name": "planted"}})"));
  write("work/Other.fig", wrap(R"({"properties": {"Name": "other"}})"));
  const std::string chosen = write("work/mine.fig", wrap(R"({"properties": {"Name": "chosen"}})"));
  const fs::path before = fs::current_path();
  fs::current_path(dir / "work");
  setenv("MEANDRIX_DATA_DIR", (dir / "data").c_str(), 1);
  std::ostringstream console;
  // The console is captured so the test can check which loads print a "Layout:" line, and the
  // saved console is restored afterwards.
  std::ostream* savedConsole = mclSetConsole(&console);
  const auto nameOf = [](const char* file) { return mlfNGet(mlfNHgload(str(file)), str("Name")).text(); };

  // With no chosen file, the bare program layout name comes from the data folder only. Other bare
  // names and names with a folder are still read from the current folder.
  setProgramLayout("Trusted.fig", "");
  const std::string installed = nameOf("Trusted.fig");
  const std::string other = nameOf("Other.fig");
  const std::string planted = nameOf("./Trusted.fig");  // named with its folder: used as given
  // None of the loads so far may print anything.
  const std::string quiet = console.str();
  // With a chosen file, asking for the program's layout loads that file. When the chosen file is
  // missing, the error names it and no "Layout:" line is printed, so the console holds exactly one
  // line at the end.
  setProgramLayout("Trusted.fig", chosen);
  const std::string chosenName = nameOf("Trusted.fig");
  setProgramLayout("Trusted.fig", chosen + ".missing");
  const std::string missing = errorText([&] { nameOf("Trusted.fig"); });

  // The layout, console, environment and current folder are all restored before any expectation,
  // so a failure does not leak state into later tests.
  setProgramLayout("", "");
  mclSetConsole(savedConsole);
  unsetenv("MEANDRIX_DATA_DIR");
  fs::current_path(before);
  EXPECT_EQ(installed, "installed");
  EXPECT_EQ(other, "other");
  EXPECT_EQ(planted, "planted");
  EXPECT_EQ(quiet, "");
  EXPECT_EQ(chosenName, "chosen");
  EXPECT_EQ(console.str(), "Layout: " + chosen + " (chosen with --layout)\n");
  EXPECT_EQ(missing, "Cannot open figure file \"" + chosen + ".missing\": no such file.");
}

// The first figure has no "type" and still loads as a figure. Handles are given in file order, 1
// and 2.
TEST_F(FigureFile, ValidFileBuildsTheTreeInCreationOrder) {
  const std::string path = write("ok.fig", wrap(R"(
      {"properties": {"Name": "first"}},
      {"type": "figure", "properties": {"Position": [101, 101, 400, 300], "Tag": "second"},
       "children": [
         {"type": "uicontrol", "properties": {"Position": [0.5, 0.5, 0.25, 0.1], "Units": "normalized",
                                              "Style": "edit", "String": ["one", "two"]}},
         {"type": "axes", "properties": {"ColorOrder": [[1, 0, 0], [0, 0, 1]]},
          "children": [{"type": "line", "properties": {"XData": [1, 2], "YData": [3, 4], "Color": "r"}}]}
       ]})"));
  // This front end counts notifications. Two figures and no other events mean that each figure is
  // announced once, fully built, with no per-child or per-property events during loading.
  struct Counter : FrontEnd {
    int figures = 0, others = 0;
    void figureCreated(Figure&) override { ++figures; }
    void childAdded(GraphicsObject&, GraphicsObject&) override { ++others; }
    void propertyChanged(GraphicsObject&, PropId) override { ++others; }
  } counter;
  setFrontEnd(&counter);
  const mxArray handles = mlfNHgload(str(path.c_str()));
  setFrontEnd(nullptr);
  EXPECT_EQ(numbers(handles), (std::vector<double>{1, 2}));
  EXPECT_EQ(counter.figures, 2);  // each figure announced once, complete
  EXPECT_EQ(counter.others, 0);

  Figure& second = static_cast<Figure&>(objectFor(2));
  EXPECT_EQ(second.get("FileName").text(), path);
  ASSERT_EQ(second.childCount(), 2u);
  // Children are listed newest first, and the axes were written after the edit box.
  EXPECT_EQ(second.child(0).type(), ObjectType::Axes);  // newest first
  GraphicsObject& edit = second.child(1);
  // Units applies before Position, wherever it is written.
  EXPECT_EQ(numbers(edit.get("Position")), (std::vector<double>{0.5, 0.5, 0.25, 0.1}));
  // Position is read in normalized units, so its left 0.5 of the 400-pixel-wide figure is 200
  // pixels.
  EXPECT_NEAR(static_cast<PositionedObject&>(edit).pixelPosition().left, 200, 1e-9);
  EXPECT_TRUE(edit.get("String").isCell());
  auto& axes = static_cast<Axes&>(second.child(0));
  // The loaded axes becomes the figure's current axes.
  EXPECT_EQ(second.currentAxes(), &axes);
  ASSERT_EQ(axes.lines().size(), 1u);
  EXPECT_EQ(numbers(axes.lines()[0]->get("YData")), (std::vector<double>{3, 4}));
  // An array of two three-number arrays gives a two-row ColorOrder.
  EXPECT_EQ(axes.get("ColorOrder").rows(), 2u);
  // YLim follows the line's data, from 3 to 4.
  EXPECT_EQ(numbers(axes.get("YLim")), (std::vector<double>{3, 4}));
}

// --- The program's window ---------------------------------------------------------------

struct ControlCase {
  // These fields hold the control's Tag and Style and the expected Callback text.
  const char* tag;
  const char* style;
  const char* callback;
  const char* string;  // nullptr: not checked
};

// The real window layout, in the source tree the tests were built from.
std::string programWindowFile() {
  // The path is built from the source folder, not the data folder, so the test checks the file in
  // the tree.
  return (fs::path(MEANDRIX_SOURCE_DIR) / "resources" / "Meandrix.fig").string();
}

std::string stub(const char* name) {
  // The stub builds an edit box's callback text; for example, stub("NumBox_Callback") gives
  // "Meandrix('NumBox_Callback',gcbo,[],guidata(gcbo))".
  return std::string("Meandrix('") + name + "',gcbo,[],guidata(gcbo))";
}

TEST_F(FigureFile, TheProgramWindowHasEveryControlOnceWithItsCallback) {
  const mxArray handles = mlfNHgload(str(programWindowFile().c_str()));
  ASSERT_EQ(handles.numel(), 1u);
  const mxArray figure = handles;
  EXPECT_EQ(mlfNGet(figure, str("Name")).text(), "Meandrix");
  EXPECT_EQ(mlfNGet(figure, str("NumberTitle")).text(), "off");
  const std::vector<double> position = numbers(mlfNGet(figure, str("Position")));
  // The window size must lie within 100 pixels of 1200 × 800.
  EXPECT_NEAR(position[2], 1200, 100);
  EXPECT_NEAR(position[3], 800, 100);

  // Each pair is a tag and its callback name as stored; they need not match, as RedWalkBox calls
  // WalkRedBox_Callback.
  const std::vector<std::pair<const char*, const char*>> edits = {
      {"RedWalkBox", "WalkRedBox_Callback"},         {"BlackWalkBox", "BlackWalkBox_Callback"},
      {"RedBiasBox", "RedBiasBox_Callback"},         {"BlackBiasBox", "BlackBiasBox_Callback"},
      {"NumBox", "NumBox_Callback"},                 {"RedGaiaBox", "RedGaiaBox_Callback"},
      {"RedGaiaUpperBox", "RedGaiaUpperBox_Callback"}, {"GaiaLowerBox", "GaiaLowerBox_Callback"},
      {"BlackGaiaUpperBox", "BlackGaiaUpperBox_Callback"}, {"GaiaUpperBox", "GaiaUpperBox_Callback"},
      {"RedGaiaLowerBox", "RedGaiaLowerBox_Callback"}, {"BlackGaiaLowerBox", "BlackGaiaLowerBox_Callback"},
      {"TargetBox", "TargetBox_Callback"},           {"BlackGaiaBox", "BlackGaiaBox_Callback"},
  };
  std::vector<std::pair<std::string, ControlCase>> cases;
  // Edit boxes get the stub text as their expected callback, and their String is not checked here.
  for (const auto& [tag, name] : edits) cases.push_back({stub(name), {tag, "edit", nullptr, nullptr}});
  const std::vector<ControlCase> fixed = {
      {"NumWalksBox", "edit", "", "25"},
      {"pushbutton1", "pushbutton", "theoryline('Walk'); meandrixsw('Walk')", "Walk"},
      {"pushbutton2", "pushbutton", "theoryline('BiasWalk'); meandrixsw('BiasWalk')", "Biased walk"},
      {"pushbutton3", "pushbutton", "theoryline('GaiaWalk'); meandrixsw('GaiaWalk')", "Gaia walk"},
      {"pushbutton4", "pushbutton", "theoryline('AbsWalk'); meandrixsw('AbsWalk')", "Abs walk"},
      {"pushbutton5", "pushbutton", "theoryline('AbsBiasWalk'); meandrixsw('AbsBiasWalk')", "Abs biased walk"},
      {"pushbutton6", "pushbutton", "theoryline('AbsGaiaWalk'); meandrixsw('AbsGaiaWalk')", "Abs Gaia walk"},
      {"ClearButton", "pushbutton", "meandrixsw('Clear'); theoryline('Clear')", "Clear"},
      {"CopyButton", "pushbutton", "CopyBigImageNA(gcbo)", "Copy picture"},
      {"ResBox", "text", "", nullptr},
      {"TheoryBox", "text", "", nullptr},
  };
  // The fixed controls are checked against their own callback text, where "" means no callback.
  for (const ControlCase& c : fixed) cases.push_back({c.callback, c});

  // Each tag must occur exactly once under the figure.
  for (const auto& [callback, c] : cases) {
    SCOPED_TRACE(c.tag);
    const mxArray found = mlfFindobj({figure, str("Tag"), str(c.tag)});
    ASSERT_EQ(found.numel(), 1u);
    EXPECT_EQ(mlfNGet(found, str("Style")).text(), c.style);
    EXPECT_EQ(mlfNGet(found, str("Callback")).text(), callback);
    if (c.string) {
      EXPECT_EQ(mlfNGet(found, str("String")).text(), c.string);
    }
  }

  const std::map<std::string, std::string> startValues = {
      {"RedWalkBox", "26"},  {"BlackWalkBox", "26"},     {"RedBiasBox", "27"},
      {"BlackBiasBox", "25"}, {"RedGaiaBox", "26"},      {"BlackGaiaBox", "16"},
      {"RedGaiaUpperBox", "16"}, {"BlackGaiaUpperBox", "26"}, {"RedGaiaLowerBox", "26"},
      {"BlackGaiaLowerBox", "16"}, {"GaiaUpperBox", "10"}, {"GaiaLowerBox", "-10"},
      {"NumBox", "50"},      {"NumWalksBox", "25"},      {"TargetBox", "10"},
  };
  // findobj is given no figure here and searches from the root, which holds only this one figure.
  for (const auto& [tag, value] : startValues)
    EXPECT_EQ(mlfNGet(mlfFindobj({str("Tag"), str(tag.c_str())}), str("String")).text(), value) << tag;

  const mxArray axes = mlfFindobj({figure, str("Tag"), str("WalkAxes")});
  ASSERT_EQ(axes.numel(), 1u);
  // The figure's CurrentAxes holds the handle of WalkAxes.
  EXPECT_EQ(mlfNGet(figure, str("CurrentAxes")).scalar(), axes.scalar());
  const std::string result = mlfNGet(mlfFindobj({str("Tag"), str("ResBox")}), str("String")).text();
  // The result box shows some text before any walk has run.
  EXPECT_FALSE(result.empty());
}

// Every child of the window uses normalized units and lies within the window, from 0 to 1 on each
// side.
TEST_F(FigureFile, TheProgramWindowScalesAndNothingOverlaps) {
  const mxArray figure = mlfNHgload(str(programWindowFile().c_str()));
  std::vector<std::pair<std::string, std::vector<double>>> boxes;  // controls one clicks or types in
  for (GraphicsObject* child : static_cast<Figure&>(objectFor(figure.scalar())).children()) {
    SCOPED_TRACE(child->text(PropId::Tag));
    EXPECT_EQ(child->get("Units").text(), "normalized");
    const std::vector<double> p = numbers(child->get("Position"));
    EXPECT_GE(p[0], 0);
    EXPECT_GE(p[1], 0);
    EXPECT_LE(p[0] + p[2], 1);
    EXPECT_LE(p[1] + p[3], 1);
    const std::string style = child->type() == ObjectType::Axes ? "axes" : child->text(PropId::Style);
    // Only edit boxes, push buttons, the axes and ResBox are checked for overlap; the other
    // children are left out.
    if (style == "edit" || style == "pushbutton" || style == "axes" || child->text(PropId::Tag) == "ResBox")
      boxes.emplace_back(child->text(PropId::Tag), p);
  }
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const auto& a = boxes[i].second;
      const auto& b = boxes[j].second;
      // Two rectangles are apart when one lies wholly to the left of, right of, below or above the
      // other; edges that only touch count as apart.
      const bool apart = a[0] + a[2] <= b[0] || b[0] + b[2] <= a[0] || a[1] + a[3] <= b[1] ||
                         b[1] + b[3] <= a[1];
      EXPECT_TRUE(apart) << boxes[i].first << " overlaps " << boxes[j].first;
    }
  // The result sentence runs across the window below the axes.
  const std::vector<double> res = numbers(mlfNGet(mlfFindobj({str("Tag"), str("ResBox")}), str("Position")));
  const std::vector<double> axes = numbers(mlfNGet(mlfFindobj({str("Tag"), str("WalkAxes")}), str("Position")));
  // ResBox spans at least 0.8 of the width, and its top is at or below the bottom of the axes.
  EXPECT_GE(res[2], 0.8);
  EXPECT_LE(res[1] + res[3], axes[1]);
}

}  // namespace
