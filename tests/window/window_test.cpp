// The application window: GUI data and the handles structure (guidata, guihandles), figure
// opening (openfig), the main window function with its callback switchyard (Meandrix) and the
// copy of the plot as a picture (CopyBigImageNA).
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/graphics/frontend.h"
#include "platform/graphics/registry.h"
#include "support/module_fixture.h"

namespace module_test {
namespace {

namespace fs = std::filesystem;

// Tests the window's modules: guihandles and guidata, which collect tagged handles and keep data
// on a figure; openfig, which loads figure files and keeps a list of open copies for each file in
// root application data; Meandrix, which opens the window or runs a function named by its first
// argument; and CopyBigImageNA, which prints the enlarged axes. Fixtures either build figures from
// JSON or write figure files into a temporary directory for each test. Tests call the functions
// directly or through mlx dispatcher entries and compare properties, console output and error
// text. Some tests install a FrontEnd to record raise or print requests and must remove it before
// it goes out of scope.
TEST(WindowModules, EachBuildsAndFreesItsConstants) {
  expectConstantsBuiltAndFreed({"Meandrix", "CopyBigImageNA", "guidata", "guihandles", "openfig"});
}

// Fixture that supplies two windows: one with tags that exercise every rule for turning a tag into
// a field, and one with no tags.
class Window : public ModuleTest {
 protected:
  // A window with tagged objects: two controls share a tag, some tags cannot name a field.
  static mxArray taggedWindow() {
    // guihandles must skip the tags that cannot be field names (leading digit, space, keyword,
    // empty) and put both NumBox controls in one field. The Hidden control checks that objects
    // hidden from normal lookup are still collected.
    return window(R"({"properties": {"Tag": "figure1"}, "children": [
        {"type": "axes", "properties": {"Tag": "axes1"}},
        {"type": "uicontrol", "properties": {"Style": "edit", "Tag": "NumBox"}},
        {"type": "uicontrol", "properties": {"Style": "text", "Tag": "ResBox"}},
        {"type": "uicontrol", "properties": {"Style": "edit", "Tag": "NumBox"}},
        {"type": "uicontrol", "properties": {"Tag": "1stBox"}},
        {"type": "uicontrol", "properties": {"Tag": "two words"}},
        {"type": "uicontrol", "properties": {"Tag": "end"}},
        {"type": "uicontrol", "properties": {"Tag": ""}},
        {"type": "uicontrol", "properties": {"Tag": "Hidden", "HandleVisibility": "off"}}]})");
  }
  // Neither object has a Tag, so no field can be made from this window.
  static mxArray untaggedWindow() {
    return window(R"({"properties": {}, "children": [
        {"type": "axes", "properties": {}}, {"type": "uicontrol", "properties": {}}]})");
  }
};

// Same pattern as the utility dispatcher test: rows that exceed both limits expect the outputs
// message. guidata declares two inputs, so three trip the input check.
TEST_F(Window, DispatcherEntriesRejectTooManyOutputsOrInputsOutputsFirst) {
  const mxArray a = number(1);
  struct Row {
    mlxFunctionPtr entry;
    int nlhs;
    int nrhs;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {mlxGuidata, 2, 3, countMessage("guidata", 1, "outputs", 1)},
      {mlxGuidata, 1, 3, countMessage("guidata", 1, "inputs", 2)},
      {mlxGuidata_getParentFigure, 2, 2, countMessage("guidata/getParentFigure", 99, "outputs", 1)},
      {mlxGuidata_getParentFigure, 1, 2, countMessage("guidata/getParentFigure", 99, "inputs", 1)},
      {mlxGuihandles, 2, 2, countMessage("guihandles", 1, "outputs", 1)},
      {mlxGuihandles, 1, 2, countMessage("guihandles", 1, "inputs", 1)},
      {mlxGuihandles_getParentFigure, 2, 2,
       countMessage("guihandles/getParentFigure", 78, "outputs", 1)},
      {mlxGuihandles_getParentFigure, 0, 2,
       countMessage("guihandles/getParentFigure", 78, "inputs", 1)},
      {mlxGuihandles_createHandles, 2, 2,
       countMessage("guihandles/createHandles", 86, "outputs", 1)},
      {mlxGuihandles_createHandles, 1, 2,
       countMessage("guihandles/createHandles", 86, "inputs", 1)},
      {mlxOpenfig, 2, 3, countMessage("openfig", 1, "outputs", 1)},
      {mlxOpenfig, 1, 3, countMessage("openfig", 1, "inputs", 2)},
      {mlxCopyBigImageNA, 1, 2, countMessage("CopyBigImageNA", 1, "outputs", 0)},
      {mlxCopyBigImageNA, 0, 2, countMessage("CopyBigImageNA", 1, "inputs", 1)},
  };
  for (const Row& row : rows) {
    const std::vector<const mxArray*> args(static_cast<std::size_t>(row.nrhs), &a);
    EXPECT_EQ(errorOf([&] { callEntry(row.entry, row.nlhs, args); }), row.expected);
  }
  // Pins down one full message, so the wording that countMessage builds is checked once as literal
  // text.
  EXPECT_EQ(errorOf([&] { callEntry(mlxGuidata_getParentFigure, 2, {}); }),
            "Run-time Error: File: guidata/getParentFigure Line: 99 Column: 1 The function "
            "\"guidata/getParentFigure\" was called with more than the declared number of "
            "outputs (1).");
}

// --- guihandles, guidata ------------------------------------------------------------------

TEST_F(Window, HandlesHaveOneFieldPerValidTagInTheOrderMet) {
  const mxArray fig = taggedWindow();
  const mxArray handles = mlfGuihandles(&fig);
  ASSERT_TRUE(handles.isStruct());

  // What the walk over the figure's objects should have collected, hidden ones included.
  const std::vector<std::string> valid = {"figure1", "axes1", "NumBox", "ResBox", "Hidden"};
  // Builds the expected fields independently of guihandles. It walks the objects in mlfFindall's
  // order, skips invalid tags, and appends each handle to the field for its tag, creating the
  // field when the tag is first met.
  std::vector<std::pair<std::string, std::vector<double>>> expected;
  for (double h : numbersOf(mlfFindall(fig))) {
    const std::string tag = get(number(h), "Tag").text();
    if (std::find(valid.begin(), valid.end(), tag) == valid.end()) continue;
    auto field = std::find_if(expected.begin(), expected.end(),
                              [&](const auto& f) { return f.first == tag; });
    // A new tag is appended at the end, so field order is the order in which tags first appear.
    if (field == expected.end()) field = expected.insert(expected.end(), {tag, {}});
    field->second.push_back(h);
  }
  ASSERT_EQ(handles.fields().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(handles.fields()[i].first, expected[i].first);
    EXPECT_EQ(handles.fields()[i].second.rows(), 1u);
    EXPECT_EQ(numbersOf(handles.fields()[i].second), expected[i].second) << expected[i].first;
  }
  // The two NumBox controls end up in one field as a 1-by-2 row.
  EXPECT_EQ(handles.findField("NumBox")->numel(), 2u);

  // Any object of the figure, or the current figure when none is given, gives the same.
  const mxArray control = number(objectsOfType(fig, "uicontrol").front());
  // guihandles starts from the object's figure, so a control, or the current figure when there is
  // no argument, gives an equal struct.
  EXPECT_TRUE(mlfIsequal(mlfGuihandles(&control), handles).scalar());
  EXPECT_TRUE(mlfIsequal(mlfGuihandles(), handles).scalar());
}

// '9lives' begins with a digit and 'for' is a keyword, so neither window yields a field, and the
// result is then a 0-by-0 double rather than a struct.
TEST_F(Window, HandlesOfAWindowWithoutUsableTagsAreEmptyNumbers) {
  const mxArray untagged = untaggedWindow();
  const mxArray badTags = window(R"({"properties": {"Tag": "9lives"}, "children": [
      {"type": "uicontrol", "properties": {"Tag": "for"}}]})");
  for (const mxArray& fig : {untagged, badTags}) {
    const mxArray handles = mlfGuihandles(&fig);
    EXPECT_TRUE(handles.isDouble());
    EXPECT_EQ(handles.rows(), 0u);
    EXPECT_EQ(handles.cols(), 0u);
  }
}

TEST_F(Window, GuidataStoresOnTheFigureAndReadsFromAnyOfItsObjects) {
  const mxArray fig = taggedWindow();
  // The last control is the hidden one; reads and stores made through it still reach its figure.
  const mxArray control = number(objectsOfType(fig, "uicontrol").back());
  EXPECT_TRUE(mlfGuidata(&fig).isEmpty());  // nothing stored yet

  const mxArray first = mlfGuihandles(&fig), second = text("replaced");
  EXPECT_TRUE(mlfNGuidata(0, &control, &first).isUninitialized());
  EXPECT_TRUE(mlfIsequal(mlfGuidata(&control), first).scalar());
  // The data is kept as figure application data under the key UsedByGUIData_m, so reading that key
  // directly gives the same value.
  EXPECT_TRUE(mlfIsequal(mlfGetappdata(fig, text("UsedByGUIData_m")), first).scalar());
  mlfVGuidata(&fig, &second);
  EXPECT_EQ(mlfGuidata(&control).text(), "replaced");

  // A store asked for a result is refused and stores nothing.
  const mxArray third = number(3);
  // Two inputs together with one requested output are refused with the plain message, and the
  // earlier value "replaced" stays stored.
  EXPECT_EQ(errorOf([&] { mlfGuidata(&fig, &third); }), "Too many output arguments.");
  EXPECT_EQ(mlfGuidata(&fig).text(), "replaced");
  EXPECT_EQ(errorOf([&] { callEntry(mlxGuidata, 1, {}); }), "Not enough input arguments.");
}

// Two handles, the root, a value that names no object, and an empty array are each refused with
// the same message when reading, storing and collecting. Afterwards neither figure holds data, so
// no failed store wrote anything.
TEST_F(Window, OnlyOneObjectInsideAFigureIsAcceptedAsTheOwner) {
  const mxArray one = taggedWindow(), two = untaggedWindow();
  const mxArray both = row({one.scalar(), two.scalar()});
  const mxArray root = number(0), stale = number(12345.5), empty = mxArray::Empty();
  const std::string message = "H must be the handle to a figure or figure descendent.";
  const mxArray data = number(1);
  for (const mxArray* h : {&both, &root, &stale, &empty}) {
    EXPECT_EQ(errorOf([&] { mlfGuidata(h); }), message);
    EXPECT_EQ(errorOf([&] { mlfVGuidata(h, &data); }), message);
    EXPECT_EQ(errorOf([&] { mlfGuihandles(h); }), message);
  }
  EXPECT_TRUE(mlfGuidata(&one).isEmpty());
  EXPECT_TRUE(mlfGuidata(&two).isEmpty());
}

// guidata and guihandles each have a local getParentFigure that global lookup cannot find. With a
// module's table current, feval by name finds it: a child or the figure itself maps to the figure,
// and the root maps to empty.
TEST_F(Window, GetParentFigureIsReachedByNameInsideEachModule) {
  const mxArray fig = taggedWindow();
  const mxArray axes = number(objectsOfType(fig, "axes").front()), root = number(0);
  EXPECT_EQ(mclFindFunction("getParentFigure"), nullptr);
  for (const mclLocalFunctionTable* table :
       {&_local_function_table_guidata, &_local_function_table_guihandles}) {
    mclBodyFrame frame(table);
    EXPECT_EQ(mlfFeval(1, text("getParentFigure"), {&axes})[0].scalar(), fig.scalar());
    EXPECT_EQ(mlfFeval(1, text("getParentFigure"), {&fig})[0].scalar(), fig.scalar());
    EXPECT_TRUE(mlfFeval(1, text("getParentFigure"), {&root})[0].isEmpty());
  }
  // This frame stays current until the end of the test, which lets feval find createHandles, local
  // to guihandles.
  mclBodyFrame frame(&_local_function_table_guihandles);
  const mxArray handles = mlfFeval(1, text("createHandles"), {&fig})[0];
  EXPECT_TRUE(mlfIsequal(handles, mlfGuihandles(&fig)).scalar());
}

// --- openfig -------------------------------------------------------------------------------

// Runs with a directory of its own for figure files.
class FileTest : public ModuleTest {
 protected:
  // The directory name joins the process id and the test name, so separate processes and
  // differently named tests get separate directories.
  void SetUp() override {
    ModuleTest::SetUp();
    dir_ = fs::temp_directory_path() /
           ("meandrix-window-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  // Removes the directory and everything in it before the base teardown runs.
  void TearDown() override {
    fs::remove_all(dir_);
    ModuleTest::TearDown();
  }
  void write(const std::string& fileName, const std::string& contents) const {
    // The temporary stream is closed at the end of the statement, so the contents are on disk
    // before any later read.
    std::ofstream(dir_ / fileName) << contents;
  }
  // A file holding one figure with the given properties (JSON members).
  void writeFigure(const std::string& fileName, const std::string& properties = "") const {
    // The fixed Name "from file" lets a test tell a freshly loaded copy from a figure whose Name
    // was changed afterwards.
    write(fileName, figureFile(R"({"properties": {"Name": "from file")" +
                               (properties.empty() ? "" : ", " + properties) +
                               R"(}, "children": [{"type": "uicontrol",
                                   "properties": {"Tag": "OnlyBox"}}]})"));
  }
  // Gives the full path inside the test directory as text, with or without an extension as the
  // caller wrote it.
  mxArray inDir(const std::string& name) const { return text((dir_ / name).string().c_str()); }

  fs::path dir_;
};

class Openfig : public FileTest {
 protected:
  // openfig keeps its list of open copies as root application data under a token name; these
  // helpers read that list, test whether it exists, and count the root's children.
  static mxArray list(const char* token) { return mlfGetappdata(number(0), text(token)); }
  static bool hasList(const char* token) { return mlfTobool(mlfIsappdata(number(0), text(token))); }
  static std::size_t figureCount() { return get(number(0), "Children").numel(); }
  static void close(const mxArray& fig) {
    // Deletes the figure object directly, which leaves a stale handle in openfig's list.
    graphics::deleteObject(graphics::objectFor(fig.scalar()));
  }
};

// With "reuse", a second call, with or without the .fig extension, returns the same figure. The
// list, named from the base name plus _SINGLETON_handle, holds that one handle.
TEST_F(Openfig, ReuseLoadsOnceWhileTheWindowStaysOpen) {
  writeFigure("Tiny.fig");
  const mxArray name = inDir("Tiny"), withExtension = inDir("Tiny.fig");
  const mxArray reuse = text("reuse");
  const mxArray first = mlfOpenfig(&name, &reuse);
  const mxArray again = mlfOpenfig(&name, &reuse);
  const mxArray sameList = mlfOpenfig(&withExtension, &reuse);
  EXPECT_EQ(again.scalar(), first.scalar());
  EXPECT_EQ(sameList.scalar(), first.scalar());
  EXPECT_EQ(figureCount(), 1u);
  EXPECT_EQ(numbersOf(list("Tiny_SINGLETON_handle")), std::vector<double>{first.scalar()});
  EXPECT_EQ(mlfGcf().scalar(), first.scalar());  // visible: made current
}

TEST_F(Openfig, ReusePrunesClosedWindowsAndLoadsWhenNoneIsLeft) {
  writeFigure("Tiny.fig");
  const mxArray name = inDir("Tiny"), reuse = text("reuse");
  // Without a policy, every call loads a new copy and appends it, so the list reads older, newer.
  const mxArray older = mlfOpenfig(&name);
  const mxArray newer = mlfOpenfig(&name);
  EXPECT_EQ(numbersOf(list("Tiny_SINGLETON_handle")),
            (std::vector<double>{older.scalar(), newer.scalar()}));

  close(newer);
  // Closing newer and then asking for reuse returns older and drops the stale handle from the
  // list.
  EXPECT_EQ(mlfOpenfig(&name, &reuse).scalar(), older.scalar());
  EXPECT_EQ(numbersOf(list("Tiny_SINGLETON_handle")), std::vector<double>{older.scalar()});

  set(older, "Name", text("changed"));
  close(older);
  // With older closed as well, reuse finds nothing open and loads again; the Name is back to "from
  // file", so this is not the changed figure.
  const mxArray reloaded = mlfOpenfig(&name, &reuse);
  EXPECT_EQ(get(reloaded, "Name").text(), "from file");
  EXPECT_EQ(numbersOf(list("Tiny_SINGLETON_handle")), std::vector<double>{reloaded.scalar()});
  EXPECT_EQ(figureCount(), 1u);
}

// "new" behaves like no policy: a second copy is loaded, and both handles are listed in load
// order.
TEST_F(Openfig, NewLoadsAnotherCopyEveryTime) {
  writeFigure("Tiny.fig");
  const mxArray name = inDir("Tiny"), policy = text("new");
  const mxArray first = mlfOpenfig(&name);
  const mxArray second = mlfOpenfig(&name, &policy);
  EXPECT_NE(first.scalar(), second.scalar());
  EXPECT_EQ(figureCount(), 2u);
  EXPECT_EQ(numbersOf(list("Tiny_SINGLETON_handle")),
            (std::vector<double>{first.scalar(), second.scalar()}));
}

// The base name plus "_SINGLETON_handle" is 20 + 17 = 37 characters; the list name keeps the first
// 31, which end in "_SINGLETON_".
TEST_F(Openfig, LongBaseNamesShareAListNameCutTo31Characters) {
  const std::string base = "abcdefghijklmnopqrst";  // 20 characters
  writeFigure(base + ".fig");
  const mxArray name = inDir(base);
  const mxArray fig = mlfOpenfig(&name);
  const char* token = "abcdefghijklmnopqrst_SINGLETON_";
  ASSERT_EQ(std::string(token).size(), 31u);
  EXPECT_EQ(numbersOf(list(token)), std::vector<double>{fig.scalar()});
  EXPECT_FALSE(hasList("abcdefghijklmnopqrst_SINGLETON_handle"));
}

TEST_F(Openfig, BadExtensionsAndPoliciesAreRejectedBeforeAnythingIsStored) {
  writeFigure("Tiny.fig");
  // Tiny.FIG exists on disk, so its refusal comes from the extension check and not from a missing
  // file.
  writeFigure("Tiny.FIG");
  const mxArray name = inDir("Tiny");
  const mxArray upper = inDir("Tiny.FIG"), other = inDir("Tiny.txt");
  const mxArray capitalised = text("Reuse"), number7 = number(7);
  struct Row {
    const mxArray* filename;
    const mxArray* policy;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {&upper, nullptr, "Argument must be a .fig file"},
      {&other, nullptr, "Argument must be a .fig file"},
      {&name, &capitalised, "Second input argument must be 'new' or 'reuse'."},
      {&name, &number7, "Second input argument must be 'new' or 'reuse'."},
      {nullptr, nullptr, "Not enough input arguments."},
  };
  for (const Row& row : rows) {
    std::vector<const mxArray*> args;
    if (row.filename) args.push_back(row.filename);
    if (row.policy) args.push_back(row.policy);
    EXPECT_EQ(errorOf([&] { callEntry(mlxOpenfig, 1, args); }), row.expected);
  }
  // After all rows neither a list nor a figure exists, so every refusal came before any store or
  // load.
  EXPECT_FALSE(hasList("Tiny_SINGLETON_handle"));
  EXPECT_EQ(figureCount(), 0u);
}

TEST_F(Openfig, ALoaderErrorPassesThroughUnchanged) {
  write("Broken.fig", "{ not a figure file");
  for (const char* base : {"Broken", "Missing"}) {
    const mxArray name = inDir(base);
    // The expected text is whatever hgload itself raises for the same .fig path, both for a
    // damaged file and a missing one. errorOf returns "no error" when nothing is thrown, which the
    // next line rules out.
    const std::string expected = errorOf([&] { mlfNHgload(inDir(std::string(base) + ".fig")); });
    EXPECT_NE(expected, "no error");
    EXPECT_EQ(errorOf([&] { mlfOpenfig(&name); }), expected);
  }
}

// Records the figures the model asks the front end to raise.
struct RaiseRecorder : graphics::FrontEnd {
  std::vector<double> raised;
  // Stores the handle of every figure that the model asks to raise, in call order.
  void raiseRequested(graphics::Figure& figure) override { raised.push_back(figure.handle()); }
};

TEST_F(Openfig, TheWindowIsPutOnScreenAndAnInvisibleOneIsNotRaised) {
  // Away starts at outer (-503, 1997), so opening it moves it to (0, 1080 - 324) = (0, 756).
  // Hidden is also pulled in to left 0 but, being invisible, is never raised.
  writeFigure("Away.fig", R"("Units": "pixels", "Position": [-500, 2000, 400, 300])");
  writeFigure("Hidden.fig",
              R"("Visible": "off", "Units": "pixels", "Position": [-500, 10, 400, 300])");
  RaiseRecorder recorder;
  graphics::setFrontEnd(&recorder);
  const mxArray away = inDir("Away"), hidden = inDir("Hidden");
  const mxArray shown = mlfOpenfig(&away);
  const mxArray invisible = mlfOpenfig(&hidden);
  // The recorder is a local object, so it is unset before the checks and before it goes out of
  // scope.
  graphics::setFrontEnd(nullptr);

  EXPECT_EQ(numbersOf(shown, "OuterPosition"), (std::vector<double>{0, 1080 - 324, 406, 324}));
  EXPECT_EQ(numbersOf(invisible, "OuterPosition")[0], 0);
  EXPECT_EQ(recorder.raised, std::vector<double>{shown.scalar()});
}

// --- Meandrix ------------------------------------------------------------------------------

// The window file under its own name, in the current directory, where the loader looks first.
class MeandrixWindow : public FileTest {
 protected:
  void SetUp() override {
    FileTest::SetUp();
    // Meandrix.fig is written into the test directory, which then becomes the current directory so
    // the window loads from there.
    write("Meandrix.fig", figureFile(R"({"properties": {"Tag": "MeandrixFigure"}, "children": [
        {"type": "axes", "properties": {"Tag": "axes1"}},
        {"type": "uicontrol", "properties": {"Style": "edit", "Tag": "NumBox", "String": "5"}},
        {"type": "uicontrol", "properties": {"Style": "text", "Tag": "ResBox"}}]})"));
    savedDirectory_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    // The working directory is restored before the directory is removed, so later tests do not run
    // inside a deleted directory.
    fs::current_path(savedDirectory_);
    FileTest::TearDown();
  }
  static std::size_t figureCount() { return get(number(0), "Children").numel(); }

 private:
  fs::path savedDirectory_;
};

TEST_F(MeandrixWindow, StartUpOpensOneWindowAndStoresItsHandles) {
  mlfVMeandrix();
  ASSERT_EQ(figureCount(), 1u);
  // A second start with one output finds the open window instead of loading another, so there is
  // still one figure.
  const mxArray fig = mlfNMeandrix(1, nullptr);
  EXPECT_EQ(figureCount(), 1u);
  EXPECT_EQ(get(fig, "Tag").text(), "MeandrixFigure");
  const mxArray data = mlfGuidata(&fig);
  ASSERT_TRUE(data.isStruct());
  // The stored GUI data equals a fresh guihandles of the same window.
  EXPECT_TRUE(mlfIsequal(data, mlfGuihandles(&fig)).scalar());

  // Two outputs asked for: only the first is set.
  const std::vector<mxArray> results = callEntry(mlxMeandrix, 2, {});
  EXPECT_EQ(results[0].scalar(), fig.scalar());
  EXPECT_TRUE(results[1].isUninitialized());

  // An output list receives the outputs; the first is also the result.
  mxArray slot;
  // The list has one slot; Meandrix writes the figure handle into it and also returns that handle.
  mclOutputList outputs{1, &slot};
  EXPECT_EQ(mlfMeandrix(&outputs).scalar(), fig.scalar());
  EXPECT_EQ(slot.scalar(), fig.scalar());
  EXPECT_TRUE(mlfMeandrix(nullptr).isUninitialized());  // no output asked for
  EXPECT_EQ(console(), "");
}

TEST_F(MeandrixWindow, StartUpErrorsAreNotCaught) {
  write("Meandrix.fig", "{ damaged");
  // rfind at position 0 checks that the error text begins with "Cannot load figure file". The
  // error escapes to the caller, and nothing is printed.
  EXPECT_EQ(errorOf([] { mlfVMeandrix(); }).rfind("Cannot load figure file", 0), 0u);
  EXPECT_EQ(console(), "");
}

TEST_F(MeandrixWindow, EveryCallbackStubShowsItsMessageWhenCalledByName) {
  const char* const stubs[][2] = {
      {"WalkRedBox_Callback", "WalkRedBox Callback not implemented yet."},
      {"BlackWalkBox_Callback", "BlackWalkBox Callback not implemented yet."},
      {"RedBiasBox_Callback", "RedBiasBox Callback not implemented yet."},
      {"BlackBiasBox_Callback", "BlackBiasBox Callback not implemented yet."},
      {"NumBox_Callback", "NumBox Callback not implemented yet."},
      {"RedGaiaBox_Callback", "RedGaiaBox Callback not implemented yet."},
      {"RedGaiaUpperBox_Callback", "RedGaiaUpperBox Callback not implemented yet."},
      {"GaiaLowerBox_Callback", "GaiaLowerBox Callback not implemented yet."},
      {"BlackGaiaUpperBox_Callback", "BlackGaiaUpperBox Callback not implemented yet."},
      {"GaiaUpperBox_Callback", "GaiaUpperBox Callback not implemented yet."},
      {"RedGaiaLowerBox_Callback", "RedGaiaLowerBox Callback not implemented yet."},
      {"BlackGaiaLowerBox_Callback", "BlackGaiaLowerBox Callback not implemented yet."},
      {"TargetBox_Callback", "TargetBox Callback not implemented yet."},
      {"pushbutton1_Callback", "pushbutton1 Callback not implemented yet."},
      {"pushbutton2_Callback", "pushbutton2 Callback not implemented yet."},
      {"BlackGaiaBox_Callback", "BlackGaiaBox Callback not implemented yet."},
      {"pushbutton3_Callback", "pushbutton3 Callback not implemented yet."},
      {"pushbutton4_Callback", "pushbutton4 Callback not implemented yet."},
      {"pushbutton5_Callback", "pushbutton5 Callback not implemented yet."},
      {"pushbutton6_Callback", "pushbutton6 Callback not implemented yet."},
      {"ResBox_Callback", "ResBox Callback not implemented yet."},
  };
  // The local table of Meandrix holds exactly these 21 names in this order, each declared with
  // nargin -4 and nargout -1, none of them visible to global lookup.
  ASSERT_EQ(_local_function_table_Meandrix.count, 21);
  const mxArray h = number(1), extra = number(2);
  for (std::size_t i = 0; i < 21; ++i) {
    const auto& entry = _local_function_table_Meandrix.entries[i];
    EXPECT_STREQ(entry.name, stubs[i][0]);
    EXPECT_EQ(entry.nargin, -4);
    EXPECT_EQ(entry.nargout, -1);
    EXPECT_EQ(mclFindFunction(stubs[i][0]), nullptr);  // not outside the module

    // Fewer than three inputs, or more: either way the stub runs and returns nothing.
    const mxArray name = text(stubs[i][0]);
    // One call passes only the name, the other passes the name plus five values; both print the
    // stub's line and leave the single output uninitialized.
    for (std::vector<const mxArray*> args :
         {std::vector<const mxArray*>{&name}, {&name, &h, &h, &h, &extra, &extra}}) {
      clearConsole();
      const std::vector<mxArray> results = callEntry(mlxMeandrix, 1, args);
      EXPECT_EQ(console(), std::string(stubs[i][1]) + "\n");
      EXPECT_TRUE(results[0].isUninitialized());
    }
  }
  clearConsole();
  // The direct entry point takes four null arguments and still prints its line.
  mlfMeandrix_pushbutton3_Callback(nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(console(), "pushbutton3 Callback not implemented yet.\n");
}

// Meandrix runs the function named by its first text and hands back its result: isvarname of "abc"
// is true, and getwalk with 3 and 1 gives [0 1 2].
TEST_F(MeandrixWindow, CallsByNameHandBackTheCalledFunctionsOutputs) {
  const mxArray isvarname = text("isvarname"), abc = text("abc");
  EXPECT_TRUE(mlfTobool(mlfNMeandrix(1, nullptr, {&isvarname, &abc})));

  const mxArray getwalk = text("getwalk"), three = number(3), one = number(1);
  const std::vector<mxArray> walk = callEntry(mlxMeandrix, 1, {&getwalk, &three, &one});
  EXPECT_EQ(numbersOf(walk[0]), (std::vector<double>{0, 1, 2}));

  // No output asked for: nothing comes back, even from a function that has one.
  EXPECT_TRUE(callEntry(mlxMeandrix, 0, {&getwalk, &three, &one})[0].isUninitialized());
  EXPECT_EQ(console(), "");
}

TEST_F(MeandrixWindow, TheSwitchyardReachesTheSimulation) {
  const mxArray fig = mlfNMeandrix(1, nullptr);
  const mxArray axes = number(objectsOfType(fig, "axes").front());
  mlfNPlot({row({1, 2, 3})});
  ASSERT_EQ(objectsOfType(fig, "line").size(), 1u);
  const mxArray meandrixsw = text("meandrixsw"), clear = text("Clear");
  mlfVMeandrix({&meandrixsw, &clear});
  EXPECT_TRUE(objectsOfType(fig, "line").empty());
  EXPECT_EQ(get(axes, "Type").text(), "axes");
}

// Errors of the named call are caught inside Meandrix: errorOf sees nothing, the message is
// printed on its own line and becomes the last error, and no output is set. The rows cover an
// input count error, an unknown name and an error raised by openfig.
TEST_F(MeandrixWindow, ErrorsOfACallByNameAreShownAndGoNoFurther) {
  const mxArray meandrixsw = text("meandrixsw"), walk = text("Walk"), extra = number(3);
  const mxArray nowhere = text("nowhere"), openfig = text("openfig"), txt = text("x.txt");
  struct Row {
    std::vector<const mxArray*> args;
    std::string shown;
  };
  const std::vector<Row> rows = {
      {{&meandrixsw, &walk, &extra},
       "Run-time Error: File: meandrixsw Line: 1 Column: 1 The function \"meandrixsw\" was "
       "called with more than the declared number of inputs (1)."},
      {{&nowhere}, "Undefined function \"nowhere\"."},
      {{&openfig, &txt}, "Argument must be a .fig file"},
  };
  for (const Row& row : rows) {
    clearConsole();
    std::vector<mxArray> results;
    EXPECT_EQ(errorOf([&] { results = callEntry(mlxMeandrix, 0, row.args); }), "no error");
    EXPECT_EQ(console(), row.shown + "\n");
    EXPECT_EQ(mlfLasterr().text(), row.shown);
    EXPECT_TRUE(results[0].isUninitialized());
  }
}

// A number, cell or struct as the first input, even with a callback name after it, runs nothing:
// there is no output, no printing and no window.
TEST_F(MeandrixWindow, AFirstInputThatIsNotTextDoesNothing) {
  const mxArray name = text("ResBox_Callback");
  for (const mxArray& first : {number(1), mxArray::Cell(1, 1), mxArray::Struct()}) {
    const std::vector<mxArray> results = callEntry(mlxMeandrix, 1, {&first, &name});
    EXPECT_TRUE(results[0].isUninitialized());
  }
  EXPECT_EQ(console(), "");
  EXPECT_EQ(figureCount(), 0u);
}

// A chain of three functions called by name, each in a module of its own; the last fails.
const mclLocalFunctionTable levelTables[3] = {{0, nullptr}, {0, nullptr}, {0, nullptr}};

template <int Level>
void level(int, mxArray plhs[], int, const mxArray*[]) {
  // Each level keeps its own table current for the length of its body; the error from level 3
  // unwinds through all three frames.
  mclBodyFrame frame(&levelTables[Level - 1]);
  if constexpr (Level == 3) {
    mlfError(text("trouble three calls deep"));
  } else {
    const mxArray next = text(Level == 1 ? "level2" : "level3");
    // Levels 1 and 2 call the next level by name and pass its single result up.
    plhs[0] = mlfFeval(1, next, {})[0];
  }
}

// These two throw standard C++ exceptions instead of raising the runtime's own error, to check
// that Meandrix catches these too.
void outOfMemory(int, mxArray[], int, const mxArray*[]) { throw std::bad_alloc(); }
void libraryFault(int, mxArray[], int, const mxArray*[]) { throw std::length_error("vector too long"); }

// Test program table: the three levels and the two throwing functions sit beside the Meandrix
// entry, each with zero inputs and one or zero outputs.
const mclFunctionTableEntry failingFunctions[] = {
    {"Meandrix", mlxMeandrix, -1, -1, &_local_function_table_Meandrix},
    {"level1", level<1>, 0, 1, &levelTables[0]},
    {"level2", level<2>, 0, 1, &levelTables[1]},
    {"level3", level<3>, 0, 1, &levelTables[2]},
    {"outOfMemory", outOfMemory, 0, 0, nullptr},
    {"libraryFault", libraryFault, 0, 0, nullptr},
};

TEST_F(MeandrixWindow, AfterACaughtErrorTheCallersTableIsCurrentAgain) {
  mclSetProgramFunctionTable(failingFunctions, static_cast<int>(std::size(failingFunctions)));
  const mclLocalFunctionTable callers = {0, nullptr};
  // A distinct caller table is made current before the call, so its return can be checked by
  // address.
  mclSetCurrentLocalFunctionTable(&callers);

  const mxArray level1 = text("level1");
  mlfVMeandrix({&level1});
  EXPECT_EQ(console(), "trouble three calls deep\n");
  // After the error unwound three frames, the caller's table is current again.
  EXPECT_EQ(mclCurrentLocalFunctionTable(), &callers);

  // Every failure is worded as the window's event guard words it (mclFailureText).
  for (const char* name : {"outOfMemory", "libraryFault"}) {
    clearConsole();
    const mxArray function = text(name);
    mlfVMeandrix({&function});
    const std::exception_ptr expected =
        std::string(name) == "outOfMemory"
            ? std::make_exception_ptr(std::bad_alloc())
            : std::make_exception_ptr(std::length_error("vector too long"));
    // Both the console and the last error carry the text mclFailureText gives for an exception of
    // the same type and message.
    EXPECT_EQ(console(), mclFailureText(expected) + "\n");
    EXPECT_EQ(mlfLasterr().text(), mclFailureText(expected));
    EXPECT_EQ(mclCurrentLocalFunctionTable(), &callers);
  }
}

// --- CopyBigImageNA ------------------------------------------------------------------------

class CopyBigImage : public ModuleTest {
 protected:
  // A window 120 characters wide and 40 high, measured in pixels until the copy, with its axes
  // in `axesUnits` at `axesPosition`.
  mxArray plotWindow(const char* axesUnits, std::vector<double> axesPosition) {
    // The figure is built 120 x 40 in characters and then switched to pixels, so a test can tell
    // whether the copy leaves it in characters.
    const mxArray fig = window(R"({"properties": {"Units": "characters",
        "Position": [10, 10, 120, 40]}, "children": [
        {"type": "axes", "properties": {}},
        {"type": "uicontrol", "properties": {"Tag": "ResBox"}}]})");
    set(fig, "Units", text("pixels"));
    axes_ = number(objectsOfType(fig, "axes").front());
    set(axes_, "Units", text(axesUnits));
    set(axes_, "Position", mxArray::Row(axesPosition));
    return fig;
  }
  // Removes any front end a test left installed, even when an assertion ended that test early.
  void TearDown() override {
    graphics::setFrontEnd(nullptr);
    ModuleTest::TearDown();
  }
  // Counts the occurrences of "fposition =" in the console, which is how many times the function
  // displayed that value.
  std::size_t shownPositions() const {
    std::size_t count = 0;
    for (std::size_t at = console().find("fposition ="); at != std::string::npos;
         at = console().find("fposition =", at + 1))
      ++count;
    return count;
  }

  mxArray axes_;
};

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-6) << "element " << i + 1;
}

// Whether the axes start in normalized, pixel or character units, at print time they must be in
// characters at (6, 3, 70, 30), and afterwards back in their own units and position.
TEST_F(CopyBigImage, PrintsTheEnlargedAxesWithoutControlsAndPutsThemBack) {
  struct Row {
    const char* units;
    std::vector<double> position;
  };
  const std::vector<Row> rows = {{"normalized", {0.1, 0.2, 0.5, 0.6}},
                                 {"pixels", {30, 40, 300, 200}},
                                 {"characters", {2, 2, 60, 20}}};
  // What the front end is asked to print, and where the axes are at that moment.
  struct Printer : graphics::FrontEnd {
    const mxArray* axes = nullptr;
    std::vector<graphics::PrintRequest> requests;
    std::string unitsAtPrint;
    std::vector<double> positionAtPrint;
    // Records the request and reads the axes' Units and Position at the very moment printing
    // happens.
    void print(const graphics::PrintRequest& request) override {
      requests.push_back(request);
      unitsAtPrint = get(*axes, "Units").text();
      positionAtPrint = numbersOf(*axes, "Position");
    }
  };
  for (const Row& row : rows) {
    const mxArray fig = plotWindow(row.units, row.position);
    Printer printer;
    printer.axes = &axes_;
    graphics::setFrontEnd(&printer);
    clearConsole();
    mlfCopyBigImageNA();
    // Unset before the checks, because printer goes out of scope at the end of each pass.
    graphics::setFrontEnd(nullptr);

    ASSERT_EQ(printer.requests.size(), 1u);  // "-noui", "-dmeta": a vector picture, the clipboard
    EXPECT_EQ(printer.requests[0].file, "");
    EXPECT_EQ(printer.requests[0].format, mclPictureFormat::Svg);
    EXPECT_EQ(printer.unitsAtPrint, "characters");
    expectNear(printer.positionAtPrint, {6, 3, 70, 30});
    EXPECT_EQ(get(axes_, "Units").text(), row.units);
    expectNear(numbersOf(axes_, "Position"), row.position);
    EXPECT_EQ(get(fig, "Units").text(), "characters");  // the figure's are not put back
    EXPECT_EQ(shownPositions(), 1u) << console();
  }
}

// The call with one argument is expected to fail with the printing error. Even so, the axes return
// to normalized at their old position, the figure is left in characters, and the position was
// shown once.
TEST_F(CopyBigImage, AFailedPrintStillPutsTheAxesBack) {
  const mxArray fig = plotWindow("normalized", {0.1, 0.2, 0.5, 0.6});
  const mxArray anything = number(1);
  EXPECT_EQ(errorOf([&] { mlfCopyBigImageNA(&anything); }), "Printing needs the window system.");
  EXPECT_EQ(get(axes_, "Units").text(), "normalized");
  expectNear(numbersOf(axes_, "Position"), {0.1, 0.2, 0.5, 0.6});
  EXPECT_EQ(get(fig, "Units").text(), "characters");
  EXPECT_EQ(shownPositions(), 1u);
}

// Count errors come from the dispatcher before the body runs. The figure keeps pixels, whereas a
// completed copy leaves characters; the axes keep their position, and nothing is printed.
TEST_F(CopyBigImage, RejectedCallsChangeNothing) {
  const mxArray fig = plotWindow("normalized", {0.1, 0.2, 0.5, 0.6});
  const mxArray a = number(1);
  EXPECT_EQ(errorOf([&] { callEntry(mlxCopyBigImageNA, 1, {}); }),
            countMessage("CopyBigImageNA", 1, "outputs", 0));
  EXPECT_EQ(errorOf([&] {
              callEntry(mlxCopyBigImageNA, 0, {&a, &a});
            }),
            countMessage("CopyBigImageNA", 1, "inputs", 1));
  EXPECT_EQ(get(fig, "Units").text(), "pixels");
  expectNear(numbersOf(axes_, "Position"), {0.1, 0.2, 0.5, 0.6});
  EXPECT_EQ(console(), "");
}

}  // namespace
}  // namespace module_test
