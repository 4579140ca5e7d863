// Handles, the tree, searching, current objects, application data, callbacks and observers.
#include <cmath>

#include "graphics_fixture.h"
#include "platform/graphics/axes.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/frontend.h"
#include "platform/graphics/registry.h"
#include "platform/graphics/root.h"
#include "platform/graphics/uicontrol.h"

using namespace graphics;

namespace {

using Tree = GraphicsTest;

mxArray handles(std::initializer_list<const GraphicsObject*> objects) {
  std::vector<double> list;
  for (const GraphicsObject* o : objects) list.push_back(o->handle());
  return mxArray::Column(list);
}

UiControl& control(Figure& figure, const char* tag, const char* style = "edit") {
  UiControl& c = createUiControl(figure);
  c.set("Tag", str(tag));
  c.set("Style", str(style));
  return c;
}

TEST_F(Tree, FiguresTakeTheLowestFreeNumberOthersNeverCollideOrRepeat) {
  Figure& one = createFigure();
  Figure& two = createFigure();
  EXPECT_EQ(one.handle(), 1);
  EXPECT_EQ(two.handle(), 2);
  Axes& axes = createAxes(one);
  const double axesHandle = axes.handle();
  EXPECT_NE(axesHandle, std::floor(axesHandle));

  deleteObject(one);
  EXPECT_EQ(findObject(1), nullptr);
  EXPECT_EQ(findObject(axesHandle), nullptr);  // children go with their figure
  EXPECT_EQ(createFigure().handle(), 1);       // figure numbers are reused...
  std::vector<double> later;
  for (int i = 0; i < 5; ++i) later.push_back(createAxes(two).handle());
  for (double h : later) EXPECT_NE(h, axesHandle);  // ...other handles never
  EXPECT_EQ(errorText([&] { mlfNGet(num(axesHandle), str("Type")); }),
            "get: invalid or deleted graphics handle.");
}

TEST_F(Tree, IshandleWorksPerElementAndCountsTheRoot) {
  Figure& f = createFigure();
  mxArray h = mxArray::Matrix(2, 2);
  double* d = h.mutableDoubles();
  d[0] = 0;
  d[1] = f.handle();
  d[2] = 17;
  d[3] = std::nan("");
  const mxArray answer = mlfIshandle(h);
  ASSERT_TRUE(answer.isLogical());
  EXPECT_EQ(answer.rows(), 2u);
  EXPECT_EQ(numbers(answer), (std::vector<double>{1, 1, 0, 0}));
  EXPECT_EQ(numbers(mlfIshandle(str("x"))), (std::vector<double>{0}));
}

TEST_F(Tree, ChildrenAreListedNewestFirst) {
  Figure& f = createFigure();
  Axes& first = createAxes(f);
  UiControl& second = createUiControl(f);
  Axes& third = createAxes(f);
  EXPECT_EQ(numbers(mlfNGet(num(f.handle()), str("Children"))),
            numbers(handles({&third, &second, &first})));
  EXPECT_EQ(numbers(mlfNGet(num(0), str("Children"))), (std::vector<double>{1}));
  // Several handles give a column cell of values.
  const mxArray types = mlfNGet(handles({&first, &second}), str("Type"));
  ASSERT_TRUE(types.isCell());
  EXPECT_EQ(types.rows(), 2u);
  EXPECT_EQ(types.cellAt(1).text(), "uicontrol");
}

TEST_F(Tree, FindobjSearchesDepthFirstNewestFirstAndSkipsHiddenHandles) {
  Figure& f = createFigure();
  UiControl& a = control(f, "box");
  Axes& axes = createAxes(f);
  axes.set("Tag", str("box"));
  UiControl& hidden = control(f, "box");
  hidden.set("HandleVisibility", str("off"));
  UiControl& b = control(f, "box", "text");
  Figure& g = createFigure();
  UiControl& c = control(g, "box");

  // Root first, then figures newest first, each before its children (newest first).
  EXPECT_EQ(numbers(mlfFindobj({str("Tag"), str("box")})), numbers(handles({&c, &b, &axes, &a})));
  EXPECT_EQ(numbers(mlfFindobj({str("tag"), str("box"), str("Style"), str("EDIT")})),
            numbers(handles({&c, &a})));
  EXPECT_EQ(numbers(mlfFindobj({num(f.handle()), str("Tag"), str("box")})),
            numbers(handles({&b, &axes, &a})));
  EXPECT_EQ(numbers(mlfFindobj({num(f.handle())})).front(), f.handle());  // the start itself
  EXPECT_EQ(numbers(mlfFindobj({str("Type"), str("root")})), (std::vector<double>{0}));

  const mxArray none = mlfFindobj({str("Tag"), str("nothing")});
  EXPECT_EQ(none.rows(), 0u);
  EXPECT_EQ(none.cols(), 0u);
  EXPECT_EQ(mlfFindobj({mxArray::Empty(), str("Tag"), str("box")}).numel(), 0u);

  // findall: the start, then everything under it, hidden ones included, each once.
  EXPECT_EQ(numbers(mlfFindall(num(f.handle()))), numbers(handles({&f, &b, &hidden, &axes, &a})));
  EXPECT_EQ(numbers(mlfFindall(mxArray::Row({f.handle(), f.handle()}))).size(), 5u);
  // Hidden handles are also missing from Children.
  EXPECT_EQ(mlfNGet(num(f.handle()), str("Children")).numel(), 3u);

  EXPECT_EQ(errorText([] { mlfFindobj({str("Tag")}); }),
            "findobj: expected property name and value pairs.");
  EXPECT_EQ(errorText([] { mlfFindobj({num(42), str("Tag"), str("x")}); }),
            "findobj: invalid or deleted graphics handle.");
}

TEST_F(Tree, CallbackVisibleHandlesShowOnlyDuringCallbacks) {
  Figure& f = createFigure();
  UiControl& c = control(f, "quiet");
  c.set("HandleVisibility", str("callback"));
  EXPECT_EQ(mlfFindobj({str("Tag"), str("quiet")}).numel(), 0u);
  CallbackScope running(c.handle());
  EXPECT_EQ(mlfFindobj({str("Tag"), str("quiet")}).numel(), 1u);
}

TEST_F(Tree, CurrentFigureAndAxes) {
  EXPECT_EQ(mlfGcf().scalar(), 1);  // created on demand
  EXPECT_EQ(mlfGcf().scalar(), 1);
  const double axes = mlfGca().scalar();
  EXPECT_EQ(mlfGca().scalar(), axes);
  EXPECT_EQ(mlfNGet(num(1), str("CurrentAxes")).scalar(), axes);

  mlfNFigure(num(5));  // a free number: created
  mlfNFigure(mxArray());
  EXPECT_EQ(mlfGcf().scalar(), 2);
  mlfNFigure(num(1));
  EXPECT_EQ(mlfGcf().scalar(), 1);
  EXPECT_EQ(mlfNGet(num(0), str("CurrentFigure")).scalar(), 1);

  // Deleting the current figure makes the newest remaining one current.
  deleteObject(*findObject(1));
  EXPECT_EQ(mlfGcf().scalar(), 2);
  mlfNSet(num(0), str("CurrentFigure"), num(5));
  deleteObject(*findObject(5));
  EXPECT_EQ(mlfGcf().scalar(), 2);

  // The same for axes within a figure.
  Figure& f = *currentFigure();
  Axes& older = createAxes(f);
  Axes& newer = createAxes(f);
  deleteObject(newer);
  EXPECT_EQ(f.currentAxes(), &older);

  EXPECT_EQ(errorText([&] { mlfNFigure(num(older.handle())); }),
            "figure: expected a figure handle or a positive whole number.");
  EXPECT_EQ(errorText([] { mlfNFigure(num(-3)); }),
            "figure: expected a figure handle or a positive whole number.");
  EXPECT_EQ(errorText([] { deleteObject(root()); }), "The root object cannot be deleted.");
}

TEST_F(Tree, ApplicationData) {
  const mxArray f = num(createFigure().handle());
  EXPECT_TRUE(mlfGetappdata(f, str("handles")).isEmpty());
  EXPECT_FALSE(mlfIsappdata(f, str("handles")).scalar());
  mlfSetappdata(f, str("handles"), num(7));
  mlfSetappdata(f, str("other"), str("x"));
  mlfSetappdata(f, str("handles"), num(8));
  EXPECT_EQ(mlfGetappdata(f, str("handles")).scalar(), 8);
  EXPECT_TRUE(mlfIsappdata(f, str("handles")).scalar());
  EXPECT_EQ(mlfGetappdata(f, mxArray()).fields().size(), 2u);
  mlfRmappdata(f, str("handles"));
  EXPECT_FALSE(mlfIsappdata(f, str("handles")).scalar());
  EXPECT_EQ(errorText([&] { mlfSetappdata(num(3), str("a"), num(1)); }),
            "setappdata: invalid or deleted graphics handle.");
  EXPECT_EQ(errorText([&] { mlfGetappdata(f, num(1)); }), "getappdata: expected a handle and a name.");
}

TEST_F(Tree, CallbackScopeSetsAndRestoresTheCallbackObjects) {
  EXPECT_TRUE(mlfNGcbo().isEmpty());
  EXPECT_TRUE(mlfGcbf().isEmpty());
  Figure& f = createFigure();
  UiControl& button = control(f, "b", "pushbutton");
  {
    CallbackScope outer(button.handle());
    EXPECT_EQ(mlfNGcbo().scalar(), button.handle());
    EXPECT_EQ(mlfGcbf().scalar(), f.handle());
    {
      CallbackScope inner(f.handle());
      EXPECT_EQ(mlfNGcbo().scalar(), f.handle());
    }
    EXPECT_EQ(mlfNGcbo().scalar(), button.handle());
    deleteObject(button);  // a callback may delete its own object
    EXPECT_TRUE(mlfNGcbo().isEmpty());
  }
  EXPECT_TRUE(mlfNGcbo().isEmpty());
}

struct Recorder : FrontEnd {
  std::vector<std::string> events;
  void figureCreated(Figure& f) override { events.push_back("created " + std::to_string(f.number())); }
  void figureDeleted(double h) override { events.push_back("deleted " + std::to_string(int(h))); }
  void childAdded(GraphicsObject&, GraphicsObject& c) override { events.push_back("added " + c.className()); }
  void childRemoved(GraphicsObject&, GraphicsObject& c) override { events.push_back("removed " + c.className()); }
  void propertyChanged(GraphicsObject& o, PropId id) override {
    events.push_back(o.className() + "." + o.classInfo().find(id)->name);
  }
  void linesChanged(Axes&) override { events.push_back("lines"); }
  void raiseRequested(Figure& f) override { events.push_back("raise " + std::to_string(f.number())); }
};

TEST_F(Tree, ObserverHearsOfChangesButNotOfWindowMoves) {
  Recorder recorder;
  setFrontEnd(&recorder);
  Figure& f = createFigure();
  UiControl& c = createUiControl(f);
  mlfNSet(num(c.handle()), str("string"), str("hi"));
  f.setPixelPositionFromWindow({10, 10, 300, 200});
  mlfNFigure(num(1));
  {
    NotificationMute mute;
    c.set("Tag", str("quiet"));
  }
  deleteObject(c);
  deleteObject(f);
  setFrontEnd(nullptr);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"created 1", "added uicontrol",
                                                       "uicontrol.String", "raise 1",
                                                       "removed uicontrol", "deleted 1"}));
}

}  // namespace
