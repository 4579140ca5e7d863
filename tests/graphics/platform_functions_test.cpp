// The graphics functions as scripts and callback strings reach them: by name.
#include <sstream>

#include "graphics_fixture.h"
#include "platform/array/display.h"
#include "platform/graphics/registry.h"
#include "platform/runtime/functions.h"

namespace {

using ByName = GraphicsTest;

// Collects pointers to the arguments, which stay alive in the initializer_list for the whole call.
// It then dispatches through mlfFeval with the name as a string, so each call takes the by-name
// path that scripts use.
std::vector<mxArray> call(const char* name, int nargout, std::initializer_list<mxArray> args) {
  std::vector<const mxArray*> pointers;
  for (const mxArray& a : args) pointers.push_back(&a);
  return mlfFeval(nargout, str(name), std::span<const mxArray* const>(pointers));
}
// Asks for one output and returns it, so use this only for functions that give a value.
mxArray call1(const char* name, std::initializer_list<mxArray> args) { return call(name, 1, args)[0]; }

// Looks up each name in the function table; a null result means scripts cannot reach that
// function.
TEST_F(ByName, EveryPlatformFunctionIsRegistered) {
  for (const char* name : {"get", "set", "findobj", "findall", "disp", "size", "gcf", "gca", "gcbo",
                           "gcbf", "ishandle", "ischar", "isstr", "isnumeric", "close", "figure",
                           "delete", "plot", "hold", "axis", "drawnow", "setappdata", "getappdata",
                           "isappdata"})
    EXPECT_NE(mclFindFunction(name), nullptr) << name;
}

// One session through the table. The figure's handle feeds set, get, findobj and gcf. Then a plot,
// hold and axis act on the axes that the plot made current.
TEST_F(ByName, GetSetAndFindThroughTheTable) {
  const mxArray f = call1("figure", {str("Name"), str("walks")});
  // The property name "color" is lower case and the value is the letter "w". The get below reads
  // back [1 1 1] under "Color", so names match without regard to case and colour letters are
  // turned into RGB.
  call("set", 0, {f, str("Tag"), str("main"), str("color"), str("w")});
  EXPECT_EQ(call1("get", {f, str("Name")}).text(), "walks");
  EXPECT_EQ(numbers(call1("get", {f, str("Color")})), (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(call1("findobj", {str("Tag"), str("main")}).scalar(), f.scalar());
  EXPECT_EQ(call1("findall", {f}).numel(), 1u);
  EXPECT_TRUE(call1("get", {f}).isStruct());
  EXPECT_EQ(call1("gcf", {}).scalar(), f.scalar());

  const mxArray line = call1("plot", {mxArray::Row({1, 2, 3}), str("r")});
  EXPECT_EQ(call1("get", {line, str("Type")}).text(), "line");
  call("hold", 0, {str("on")});
  EXPECT_EQ(call1("get", {call1("gca", {}), str("NextPlot")}).text(), "add");
  // The plot of [1 2 3] has x 1..3 by default, so both automatic limits come to 1..3.
  EXPECT_EQ(numbers(call1("axis", {})), (std::vector<double>{1, 3, 1, 3}));
  call("delete", 0, {line});
  EXPECT_EQ(numbers(call1("ishandle", {line})), (std::vector<double>{0}));

  call("setappdata", 0, {f, str("k"), num(4)});
  EXPECT_EQ(call1("getappdata", {f, str("k")}).scalar(), 4);
  EXPECT_TRUE(call1("isappdata", {f, str("k")}).scalar());
}

// HandleVisibility "off" does not stop the new figure from becoming current, so a bare close
// deletes it. After close(1), figure 2 is current. After close all, a single live object remains.
TEST_F(ByName, CloseDeletesFigures) {
  call("figure", 0, {});
  call("figure", 0, {});
  const mxArray hidden = call1("figure", {str("HandleVisibility"), str("off")});
  call("close", 0, {});  // the current figure: the hidden one
  EXPECT_FALSE(call1("ishandle", {hidden}).scalar());
  call("close", 0, {num(1)});
  EXPECT_EQ(call1("gcf", {}).scalar(), 2);
  call("figure", 0, {num(7)});
  call("close", 0, {str("all")});
  EXPECT_EQ(graphics::liveObjectCount(), 1u);
}

// Each message is compared whole, not by its start, so any change to the wording breaks these
// cases.
TEST_F(ByName, ArgumentErrorsAreClear) {
  const mxArray f = call1("figure", {});
  const std::vector<std::pair<std::function<void()>, const char*>> cases = {
      {[] { call("get", 1, {}); }, "get: expected a handle and a property name."},
      {[&] { call("get", 1, {f, num(3)}); }, "get: expected a handle and a property name."},
      {[&] { call("set", 0, {f, str("Name")}); },
       "set: expected a handle followed by property name and value pairs."},
      {[&] { call("set", 0, {str("x"), str("Name"), str("y")}); }, "set: expected graphics handles."},
      {[&] { call("close", 0, {call1("gca", {})}); }, "close: expected figure handles or \"all\"."},
      {[] { call("delete", 0, {num(0)}); }, "delete: the root object cannot be deleted."},
      {[] { call("delete", 0, {num(99)}); }, "delete: invalid or deleted graphics handle."},
      {[] { call("size", 1, {}); }, "size: expected a value and an optional dimension."},
      {[] { call("size", 1, {num(1), num(0)}); }, "size: the dimension must be a positive whole number."},
      {[] { call("gcf", 1, {num(1)}); }, "gcf: too many input arguments."},
      {[] { call("gcf", 2, {}); }, "gcf: too many output arguments."},
      {[&] { call("get", 1, {f, str("Name"), num(1)}); }, "get: too many input arguments."},
      {[] { call("ischar", 1, {}); }, "ischar: expected one value."},
      {[] { call("ishandle", 1, {}); }, "ishandle: expected one value."},
      {[&] { call("set", 0, {f, str("Name"), mxArray()}); }, "set: argument 3 has no value."},
      {[] { call("getappdata", 1, {num(0.5), str("x")}); }, "getappdata: invalid or deleted graphics handle."},
  };
  for (const auto& [action, expected] : cases) EXPECT_EQ(errorText(action), expected);
}

// The previous console is restored before the check, so a failed expectation does not leave output
// going to the local stream after it is gone.
TEST_F(ByName, DispPrintsThroughTheConsole) {
  std::ostringstream out;
  std::ostream* previous = mclSetConsole(&out);
  call("disp", 0, {str("hello")});
  mclSetConsole(previous);
  EXPECT_NE(out.str().find("hello"), std::string::npos);
}

}  // namespace
