// Property tables: names in any case, validation and its error texts, units on objects.
#include "graphics_fixture.h"
#include "platform/graphics/axes.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/registry.h"
#include "platform/graphics/root.h"
#include "platform/graphics/uicontrol.h"

using namespace graphics;

namespace {

class Properties : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    figure = &createFigure();
    axes = &createAxes(*figure);
    control = &createUiControl(*figure);
  }
  mxArray handleOf(const GraphicsObject& o) { return num(o.handle()); }

  Figure* figure = nullptr;
  Axes* axes = nullptr;
  UiControl* control = nullptr;
};

TEST_F(Properties, NamesMatchInAnyCase) {
  for (const char* name : {"tag", "TAG", "Tag", "tAg"}) {
    mlfNSet(handleOf(*control), str(name), str(name));
    for (const char* readAs : {"tag", "TAG", "Tag"})
      EXPECT_EQ(mlfNGet(handleOf(*control), str(readAs)).text(), name);
  }
  mlfNSet(handleOf(*axes), str("xlim"), mxArray::Row({0, 5}));
  EXPECT_EQ(numbers(mlfNGet(handleOf(*axes), str("XLIM"))), (std::vector<double>{0, 5}));
}

TEST_F(Properties, ValuesAreStoredInCanonicalForm) {
  const mxArray h = handleOf(*control);
  mlfNSet(h, str("Enable"), str("OFF"));
  EXPECT_EQ(mlfNGet(h, str("Enable")).text(), "off");
  mlfNSet(h, str("BackgroundColor"), str("red"));
  EXPECT_EQ(numbers(mlfNGet(h, str("BackgroundColor"))), (std::vector<double>{1, 0, 0}));
  mlfNSet(h, str("ForegroundColor"), str("k"));
  EXPECT_EQ(numbers(mlfNGet(h, str("ForegroundColor"))), (std::vector<double>{0, 0, 0}));
  mlfNSet(h, str("Value"), mxArray::Logical(true));
  EXPECT_TRUE(mlfNGet(h, str("Value")).isDouble());
  mlfNSet(h, str("String"), mxArray::Empty());  // [] clears text
  EXPECT_TRUE(mlfNGet(h, str("String")).isChar());
  EXPECT_EQ(mlfNGet(handleOf(*figure), str("Type")).text(), "figure");
  EXPECT_EQ(mlfNGet(num(0), str("Type")).text(), "root");
}

TEST_F(Properties, ErrorsNameTheClassAndTheProperty) {
  const mxArray c = handleOf(*control), a = handleOf(*axes), f = handleOf(*figure);
  struct Case {
    mxArray h;
    const char* property;
    mxArray value;
    const char* error;
  };
  const std::vector<Case> cases = {
      {c, "Colr", str("r"), "Unknown property \"Colr\" for class \"uicontrol\"."},
      {a, "XLim", mxArray::Row({5, 1}),
       "Bad value for axes property \"XLim\": expected two increasing numbers."},
      {a, "XLim", str("auto"), "Bad value for axes property \"XLim\": expected two increasing numbers."},
      {a, "NextPlot", str("keep"),
       "Bad value for axes property \"NextPlot\": expected \"replace\" or \"add\"."},
      {c, "Style", num(3),
       "Bad value for uicontrol property \"Style\": expected \"pushbutton\", \"togglebutton\", "
       "\"radiobutton\", \"checkbox\", \"edit\", \"text\", \"slider\", \"frame\", \"listbox\" or "
       "\"popupmenu\"."},
      {c, "BackgroundColor", mxArray::Row({1, 2, 0}),
       "Bad value for uicontrol property \"BackgroundColor\": expected an RGB triple of values "
       "from 0 to 1 or a colour name."},
      {c, "Position", mxArray::Row({0, 0, -1, 5}),
       "Bad value for uicontrol property \"Position\": expected four numbers [left bottom width "
       "height] with width and height not negative."},
      {c, "FontSize", num(0), "Bad value for uicontrol property \"FontSize\": expected a positive number."},
      {c, "Tag", num(7), "Bad value for uicontrol property \"Tag\": expected a string."},
      {f, "Name", mxArray::CharMatrix(2, 3), "Bad value for figure property \"Name\": expected a string."},
      {f, "Callback", mxArray::Cell(1, 1),
       "Bad value for figure property \"Callback\": expected a callback string."},
      {f, "CurrentAxes", handleOf(*control),
       "Bad value for figure property \"CurrentAxes\": expected the handle of axes in this figure."},
      {num(0), "CurrentFigure", num(99),
       "Bad value for root property \"CurrentFigure\": expected a figure handle."},
      {c, "Parent", handleOf(*axes),
       "Bad value for uicontrol property \"Parent\": expected the handle of a figure."},
      {f, "Type", str("axes"), "Cannot set the read-only figure property \"Type\"."},
      {f, "Parent", num(0), "Cannot set the read-only figure property \"Parent\"."},
      {a, "Children", mxArray::Empty(), "Cannot set the read-only axes property \"Children\"."},
      {num(0), "ScreenSize", mxArray::Row({1, 1, 800, 600}),
       "Cannot set the read-only root property \"ScreenSize\"."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.property);
    EXPECT_EQ(errorText([&] { mlfNSet(k.h, str(k.property), k.value); }), k.error);
  }
  EXPECT_EQ(errorText([&] { mlfNGet(c, str("Colr")); }),
            "Unknown property \"Colr\" for class \"uicontrol\".");
  // A failed write leaves the old value.
  EXPECT_EQ(mlfNGet(c, str("Style")).text(), "pushbutton");
}

TEST_F(Properties, GetWithoutNameListsEveryProperty) {
  const mxArray all = mlfNGet(handleOf(*axes), mxArray());
  ASSERT_TRUE(all.isStruct());
  for (const char* name : {"Type", "Tag", "XLim", "YTick", "NextPlot", "Position", "Title"})
    EXPECT_NE(all.findField(name), nullptr) << name;
  EXPECT_EQ(all.fields().size(), classInfo(ObjectType::Axes).specs.size());
}

TEST_F(Properties, FigurePositionInEveryUnitAndTheWindowFrame) {
  const mxArray f = handleOf(*figure);
  mlfNSet(f, str("Position"), mxArray::Row({101, 201, 960, 540}));
  struct Case {
    const char* units;
    std::vector<double> position;
  };
  const std::vector<Case> cases = {
      {"pixels", {101, 201, 960, 540}},
      {"inches", {100.0 / 96, 200.0 / 96, 10, 5.625}},
      {"points", {75, 150, 720, 405}},
      {"centimeters", {100 / 96.0 * 2.54, 200 / 96.0 * 2.54, 25.4, 5.625 * 2.54}},
      {"characters", {100.0 / 7, 200.0 / 16, 960.0 / 7, 540.0 / 16}},
      {"normalized", {100.0 / 1920, 200.0 / 1080, 0.5, 0.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    mlfNSet(f, str("Units"), str(c.units));
    const std::vector<double> got = numbers(mlfNGet(f, str("Position")));
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.position[i], 1e-9);
    // Writing back what was read moves nothing.
    mlfNSet(f, str("Position"), mlfNGet(f, str("Position")));
    const PixelRect device = figure->pixelPosition();
    EXPECT_NEAR(device.left, 100, 1e-9);
    EXPECT_NEAR(device.width, 960, 1e-9);
  }
  mlfNSet(f, str("Units"), str("pixels"));
  EXPECT_EQ(numbers(mlfNGet(f, str("OuterPosition"))), (std::vector<double>{98, 198, 966, 564}));
  mlfNSet(f, str("OuterPosition"), mxArray::Row({1, 1, 806, 624}));
  EXPECT_EQ(numbers(mlfNGet(f, str("Position"))), (std::vector<double>{4, 4, 800, 600}));
  root().setFrameMargins({8, 8, 8, 30});
  EXPECT_EQ(numbers(mlfNGet(f, str("OuterPosition"))), (std::vector<double>{-4, -4, 816, 638}));
}

TEST_F(Properties, ControlsAreRelativeToTheFigureAndNormalizedOnesFollowIt) {
  figure->setPixelPosition({0, 0, 800, 600});
  const mxArray c = handleOf(*control);
  mlfNSet(c, str("Units"), str("normalized"));
  mlfNSet(c, str("Position"), mxArray::Row({0.5, 0.25, 0.25, 0.1}));
  mlfNSet(c, str("Units"), str("pixels"));
  EXPECT_EQ(numbers(mlfNGet(c, str("Position"))), (std::vector<double>{401, 151, 200, 60}));
  EXPECT_EQ(numbers(mlfNGet(c, str("OuterPosition"))), numbers(mlfNGet(c, str("Position"))));
  mlfNSet(c, str("Units"), str("inches"));
  EXPECT_EQ(numbers(mlfNGet(c, str("Position"))), (std::vector<double>{400 / 96.0, 150 / 96.0, 200 / 96.0, 60 / 96.0}));

  // Axes are normalized by default: they keep their fractions when the window grows.
  const PixelRect before = axes->pixelPosition();
  const auto revision = axes->revision();
  figure->setPixelPositionFromWindow({0, 0, 1600, 1200});
  EXPECT_DOUBLE_EQ(axes->pixelPosition().width, 2 * before.width);
  EXPECT_NE(axes->revision(), revision);
  // A control in pixels stays put.
  EXPECT_NEAR(control->pixelPosition().left, 400, 1e-9);
}

TEST_F(Properties, ScreenSizeFollowsTheRootUnitsAndTheFrontEnd) {
  EXPECT_EQ(numbers(mlfNGet(num(0), str("ScreenSize"))), (std::vector<double>{1, 1, 1920, 1080}));
  mlfNSet(num(0), str("Units"), str("inches"));
  EXPECT_EQ(numbers(mlfNGet(num(0), str("ScreenSize"))), (std::vector<double>{0, 0, 20, 11.25}));
  root().setScreenSize({2560, 1440});
  mlfNSet(num(0), str("Units"), str("pixels"));
  EXPECT_EQ(numbers(mlfNGet(num(0), str("ScreenSize"))), (std::vector<double>{1, 1, 2560, 1440}));
}

}  // namespace
