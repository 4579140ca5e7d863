// plot, hold, axis, clearing axes, line storage, print and drawnow.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "graphics_fixture.h"
#include "platform/graphics/axes.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/frontend.h"
#include "platform/graphics/line.h"
#include "platform/graphics/plot.h"
#include "platform/graphics/registry.h"
#include "platform/runtime/interrupt.h"

using namespace graphics;

namespace {

using Plot = GraphicsTest;

mxArray row(std::initializer_list<double> values) { return mxArray::Row(values); }

// Dereferences the current figure and its axes without a check, so call it only after something
// has been plotted.
Axes& axesNow() { return *currentFigure()->currentAxes(); }
// The front of lines() is taken as the line plotted last.
Line& newestLine() { return *axesNow().lines().front(); }
mxArray lineProperty(const char* name) { return newestLine().get(name); }

// Calls the private clo entry directly, with the argument count and pointer array that the mlx
// calling form expects. The single output slot is passed but never read.
void callClo(std::initializer_list<mxArray> args) {
  std::vector<const mxArray*> pointers;
  for (const mxArray& a : args) pointers.push_back(&a);
  mxArray result;
  mlxGraphics_private_clo(0, &result, static_cast<int>(pointers.size()), pointers.data());
}

// Covers the four argument forms. A lone y gets x = 1..n. A column y comes back as a row. "ko"
// gives a marker with style "none", meaning no connecting line.
TEST_F(Plot, ArgumentFormsAndStyles) {
  struct Case {
    std::vector<mxArray> args;
    std::vector<double> x, y;
    std::vector<double> color;
    const char* style;
    const char* marker;
  };
  const std::vector<double> blue{0, 0, 1};  // the first ColorOrder colour
  const std::vector<Case> cases = {
      {{row({4, 5, 6})}, {1, 2, 3}, {4, 5, 6}, blue, "-", "none"},
      {{row({4, 5}), str("r--")}, {1, 2}, {4, 5}, {1, 0, 0}, "--", "none"},
      {{row({7, 8}), row({1, 2})}, {7, 8}, {1, 2}, blue, "-", "none"},
      {{row({7, 8}), mxArray::Column({1, 2}), str("ko")}, {7, 8}, {1, 2}, {0, 0, 0}, "none", "o"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    // Hold is off, so each plot replaces the lines before it and newestLine is this case's line.
    plot(c.args);
    EXPECT_EQ(numbers(lineProperty("XData")), c.x);
    EXPECT_EQ(numbers(lineProperty("YData")), c.y);
    EXPECT_EQ(lineProperty("XData").rows(), 1u);  // rows, whatever was given
    EXPECT_EQ(lineProperty("YData").rows(), 1u);
    EXPECT_EQ(numbers(lineProperty("Color")), c.color);
    EXPECT_EQ(lineProperty("LineStyle").text(), c.style);
    EXPECT_EQ(lineProperty("Marker").text(), c.marker);
  }
}

TEST_F(Plot, BadArgumentsAreClearErrors) {
  const std::vector<std::pair<std::vector<mxArray>, const char*>> cases = {
      {{}, "plot: expected (y), (x, y), (y, style) or (x, y, style)."},
      {{row({1, 2}), row({1, 2, 3})}, "plot: x and y must be vectors of the same length."},
      {{mxArray::Matrix(2, 2)}, "plot: x and y must be real numeric vectors."},
      {{str("abc"), row({1, 2, 3})}, "plot: x and y must be real numeric vectors."},
      {{row({1, 2}), row({3, 4}), num(2)}, "plot: the line style must be a string."},
      {{row({1, 2}), str("rz")}, "plot: invalid line specification \"rz\": unexpected \"z\""},
      {{row({1}), mxArray()}, "plot: an argument has no value."},
  };
  // Each message is matched by its start only, because the line specification error may carry more
  // text after it.
  for (const auto& [args, expected] : cases) {
    SCOPED_TRACE(expected);
    const std::string text = errorText([&] { plot(args); });
    EXPECT_EQ(text.rfind(expected, 0), 0u) << text;
  }
  EXPECT_EQ(currentFigure(), nullptr);  // nothing was created by a failed plot
}

// Two plots with hold off leave one line, and two more with hold on make three. The empty call to
// mlfHold toggles hold back off, so the next plot replaces all three lines with one.
TEST_F(Plot, HoldDecidesWhetherLinesPileUp) {
  mlfNPlot({row({1, 2})});
  mlfNPlot({row({3, 4})});
  EXPECT_EQ(axesNow().lines().size(), 1u);
  mlfHold(str("on"));
  mlfNPlot({row({5, 6})});
  mlfNPlot({row({7, 8})});
  EXPECT_EQ(axesNow().lines().size(), 3u);
  // Lines without a colour walk through ColorOrder.
  EXPECT_NE(numbers(lineProperty("Color")), numbers(axesNow().lines()[1]->get("Color")));
  mlfHold(mxArray());  // toggles: off
  EXPECT_EQ(axesNow().get("NextPlot").text(), "replace");
  mlfNPlot({row({9})});
  EXPECT_EQ(axesNow().lines().size(), 1u);
  EXPECT_EQ(errorText([] { mlfHold(str("maybe")); }), "hold: expected \"on\" or \"off\".");
}

TEST_F(Plot, LimitsFollowTheDataUntilFixed) {
  mlfHold(str("on"));
  // The data span x 1..50 and y -12..14. XLim comes out 0..50 with ticks every 10, and YLim comes
  // out -15..15, so automatic limits widen outward to rounder numbers.
  mlfNPlot({row({1, 50}), row({-12, 3})});
  mlfNPlot({row({2, 4}), row({14, 0})});
  const mxArray h = mlfGca();
  EXPECT_EQ(numbers(mlfNGet(h, str("XLim"))), (std::vector<double>{0, 50}));
  EXPECT_EQ(numbers(mlfNGet(h, str("YLim"))), (std::vector<double>{-15, 15}));
  EXPECT_EQ(numbers(mlfNGet(h, str("XTick"))), (std::vector<double>{0, 10, 20, 30, 40, 50}));

  // Setting YLim switches YLimMode to manual. With a span of 6, the ticks fall every 1.
  mlfNSet(h, str("YLim"), row({-3, 3}));
  EXPECT_EQ(mlfNGet(h, str("YLimMode")).text(), "manual");
  EXPECT_EQ(numbers(mlfNGet(h, str("YTick"))), (std::vector<double>{-3, -2, -1, 0, 1, 2, 3}));
  // Data up to 200 widens only the still-automatic XLim to 0..200; the fixed YLim stays -3..3.
  mlfNPlot({row({100, 200}), row({100, 200})});
  EXPECT_EQ(numbers(mlfNGet(h, str("YLim"))), (std::vector<double>{-3, 3}));  // stays fixed
  EXPECT_EQ(numbers(mlfNGet(h, str("XLim"))), (std::vector<double>{0, 200}));  // still auto

  // axis "auto" returns no value. YLim then covers the data from -12 to 200, which gives -50..200.
  EXPECT_TRUE(mlfAxis(str("auto")).isUninitialized());
  EXPECT_EQ(numbers(mlfNGet(h, str("YLim"))), (std::vector<double>{-50, 200}));
  mlfAxis(row({0, 1, 2, 3}));
  // Called with an empty argument, axis returns the current limits as [xmin xmax ymin ymax].
  EXPECT_EQ(numbers(mlfAxis(mxArray())), (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(errorText([] { mlfAxis(str("tight")); }),
            "axis: expected \"auto\", \"manual\" or [xmin xmax ymin ymax].");

  // Switching the mode to manual freezes the limits shown at that moment.
  mlfAxis(str("auto"));
  // XLim is frozen at the 0..200 shown at that moment, so the line at x 1000..2000 does not widen
  // it.
  mlfNSet(h, str("XLimMode"), str("manual"));
  mlfNPlot({row({1000, 2000}), row({0, 1})});
  EXPECT_EQ(numbers(mlfNGet(h, str("XLim"))), (std::vector<double>{0, 200}));
  // Deleting a line shrinks the automatic limits again.
  mlfAxis(str("auto"));
  // Removes the 1000..2000 line. The limits are worked out again from the lines that remain, so
  // XLim comes back to 0..200.
  deleteObject(newestLine());
  EXPECT_EQ(numbers(mlfNGet(h, str("XLim"))), (std::vector<double>{0, 200}));
}

TEST_F(Plot, ClearingAxesRemovesLinesAndRestoresAutomaticLimits) {
  mlfHold(str("on"));
  mlfNPlot({row({1, 2, 3})});
  mlfNPlot({row({4, 5, 6})});
  Axes& axes = axesNow();
  axes.set("XLim", row({0, 100}));
  axes.set("Title", str("Walks"));
  std::vector<double> lineHandles;
  for (const Line* line : axes.lines()) lineHandles.push_back(line->handle());
  // The revision is kept so the test can see that clo counts as a change.
  const auto revision = axes.revision();

  // Without "reset", clo deletes the lines so their handles no longer resolve, and XLimMode goes
  // back to auto. Title stays, and NextPlot stays "add" from the earlier hold.
  callClo({mlfGca()});
  EXPECT_TRUE(axes.lines().empty());
  for (double h : lineHandles) EXPECT_EQ(findObject(h), nullptr);
  EXPECT_EQ(axes.get("XLimMode").text(), "auto");
  EXPECT_EQ(axes.get("Title").text(), "Walks");  // kept without "reset"
  EXPECT_EQ(axes.get("NextPlot").text(), "add");
  EXPECT_NE(axes.revision(), revision);

  // With "reset", properties return to their defaults: Title becomes empty and NextPlot becomes
  // "replace".
  callClo({mlfGca(), str("reset")});
  EXPECT_EQ(axes.get("Title").text(), "");
  EXPECT_EQ(axes.get("NextPlot").text(), "replace");

  EXPECT_EQ(errorText([] { callClo({}); }), "clo: expected an axes handle and an optional \"reset\".");
  EXPECT_EQ(errorText([] { callClo({mlfGcf()}); }), "clo: expected an axes handle.");
  EXPECT_EQ(errorText([] { callClo({mlfGca(), str("hard")}); }),
            "clo: unknown option (only \"reset\" is accepted).");
}

// Each y is stored in the narrowest type that holds every value exactly. -128..127 fits Int8,
// while 128 needs Int16 and 40000 needs Int32. 2^31 is whole but beyond Int32, yet exact as a
// float. A NaN forces Float. 0.1 is not exact in a float and 1e300 is beyond a float's range, so
// both need Double.
TEST_F(Plot, LineDataIsStoredInTheNarrowestExactType) {
  const double nan = std::nan("");
  const struct {
    std::vector<double> y;
    YType type;
  } cases[] = {
      {{0, 1, -128, 127}, YType::Int8},
      {{0, 128}, YType::Int16},
      {{-32768, 32767}, YType::Int16},
      {{0, 40000}, YType::Int32},
      {{-2147483648.0, 2147483647.0}, YType::Int32},
      {{0, 2147483648.0}, YType::Float},  // whole but beyond 32 bits, and exactly a float
      {{1, -2, 3.5, 0x1p100, nan}, YType::Float},
      {{1, nan}, YType::Float},  // a gap cannot be a whole number
      {{0.1, 2}, YType::Double},
      {{1e300, 1}, YType::Double},
  };
  for (const auto& c : cases) {
    mlfNPlot({mxArray::Row(c.y)});
    // The second value is streamed as the failure label, because each case differs most there.
    EXPECT_EQ(newestLine().yType(), c.type) << c.y[1];
    EXPECT_TRUE(newestLine().xIsRange());  // the implicit 1..n
    const std::vector<double> back = numbers(lineProperty("YData"));
    ASSERT_EQ(back.size(), c.y.size());
    // NaN is never equal to itself, so gaps are matched with isnan.
    for (std::size_t i = 0; i < back.size(); ++i)
      EXPECT_TRUE(back[i] == c.y[i] || (std::isnan(back[i]) && std::isnan(c.y[i])));
  }
}

// A range noted by the maker of y spares the plot a pass; the line is the same as without it.
TEST_F(Plot, ANotedRangeGivesTheSameLineAsAPassOverTheValues) {
  // Each case is plotted three ways: plain, with its range noted, and as whole numbers. The type
  // and YLim of the plain plot are kept to compare with the other two. {0 5 -70000} needs Int32
  // only because of its last value.
  const std::vector<double> cases[] = {{0, 1, 2, 1}, {0, -200, 5}, {0, 40000, -3}, {7}, {0, 5, -70000}};
  for (const auto& values : cases) {
    mxArray noted = mxArray::Row(values);
    // The noted range is the true minimum and maximum, so a noted plot must match a full pass over
    // the values.
    noted.noteWholeRange({*std::min_element(values.begin(), values.end()),
                          *std::max_element(values.begin(), values.end())});
    mlfNPlot({mxArray::Row(values)});
    const YType type = newestLine().yType();
    const std::vector<double> limits = numbers(mlfNGet(mlfGca(), str("YLim")));
    mlfNPlot({noted});
    EXPECT_EQ(newestLine().yType(), type) << values[1];
    EXPECT_EQ(numbers(lineProperty("YData")), values);
    EXPECT_EQ(numbers(mlfNGet(mlfGca(), str("YLim"))), limits) << values[1];
    // Written as whole numbers, widened as they come.
    WholeNumbers whole(values.size());
    // The values are whole in every case, so the cast to int64 is exact.
    for (double v : values) whole.push(static_cast<std::int64_t>(v));
    mlfNPlotOnRange(1, 0, std::move(whole), str("b"));
    EXPECT_EQ(newestLine().yType(), type) << values[1];
    EXPECT_EQ(numbers(lineProperty("YData")), values);
    EXPECT_EQ(numbers(mlfNGet(mlfGca(), str("YLim"))), limits) << values[1];
  }
}

// The lines of one plot call share their appearance; changing one line changes only that line,
// and the others keep theirs.
TEST_F(Plot, LinesShareTheirAppearanceUntilOneIsChanged) {
  // Two plots with the same "r-." share one appearance. Changing the colour and style of the first
  // must leave the second red, "-." and with no marker.
  mlfHold(str("on"));
  mlfNPlot({mxArray::Row({1, 2}), str("r-.")});
  Line& first = newestLine();
  mlfNPlot({mxArray::Row({3, 4}), str("r-.")});
  Line& second = newestLine();
  first.set("Color", mxArray::Row({0, 1, 0}));
  first.set("LineStyle", str(":"));
  EXPECT_EQ(numbers(first.get("Color")), (std::vector<double>{0, 1, 0}));
  EXPECT_EQ(first.get("LineStyle").text(), ":");
  EXPECT_EQ(numbers(second.get("Color")), (std::vector<double>{1, 0, 0}));
  EXPECT_EQ(second.get("LineStyle").text(), "-.");
  EXPECT_EQ(second.get("Marker").text(), "none");
  // The third plot uses "g*" and must get green and "*" of its own. The second line keeps "-."
  // throughout.
  mlfNPlot({mxArray::Row({5, 6}), str("g*")});
  EXPECT_EQ(numbers(newestLine().get("Color")), (std::vector<double>{0, 1, 0}));
  EXPECT_EQ(newestLine().get("Marker").text(), "*");
  EXPECT_EQ(second.get("LineStyle").text(), "-.");
}

// Ten thousand plots pass the same x array. The first line's x shares storage with the caller's
// array, and the XData of the first and last lines share storage too. The y values (i % 7) - 3 run
// from -3 to 3, so they are stored as Int8 and YLim is exactly -3..3.
TEST_F(Plot, ManyLinesShareOneXRow) {
  constexpr int kLines = 10000, kPoints = 1000;
  mxArray x = mxArray::Matrix(1, kPoints);
  mxArray y = mxArray::Matrix(1, kPoints);
  for (int i = 0; i < kPoints; ++i) {
    x.mutableDoubles()[i] = i + 1;
    y.mutableDoubles()[i] = (i % 7) - 3;
  }
  mlfHold(str("on"));
  for (int i = 0; i < kLines; ++i) mlfNPlot({x, y, str("r")});

  const std::vector<Line*> lines = axesNow().lines();
  ASSERT_EQ(lines.size(), std::size_t(kLines));
  EXPECT_TRUE(lines.front()->xArray().sharesDataWith(x));
  EXPECT_TRUE(lines.front()->get("XData").sharesDataWith(lines.back()->get("XData")));
  EXPECT_EQ(lines.back()->yType(), YType::Int8);
  EXPECT_EQ(numbers(mlfNGet(mlfGca(), str("YLim"))), (std::vector<double>{-3, 3}));
}

TEST_F(Plot, PrintAndDrawnowGoToTheFrontEnd) {
  // With no front end, print fails with this exact message, while drawnow does nothing and raises
  // no error.
  EXPECT_EQ(errorText([] { mlfNPrint({str("-dpng"), str("out.png")}); }),
            "Printing needs the window system.");
  mlfDrawnow();  // no front end: nothing to do

  struct Recorder : FrontEnd {
    std::vector<PrintRequest> printed;
    int draws = 0;
    void print(const PrintRequest& request) override { printed.push_back(request); }
    void drawnow() override { ++draws; }
  } recorder;
  setFrontEnd(&recorder);
  // The file "out" is recorded as "out.png" with Png format. "-noui -dmeta" with no file gives an
  // empty file name, which is the clipboard. "-dbmp" is refused before anything is recorded, so
  // two requests remain.
  mlfNPrint({str("-dpng"), str("out")});
  mlfNPrint({str("-noui"), str("-dmeta")});
  EXPECT_EQ(errorText([] { mlfNPrint({str("-dbmp")}); }).rfind("print: unsupported option", 0), 0u);
  mlfDrawnow();
  setFrontEnd(nullptr);
  ASSERT_EQ(recorder.printed.size(), 2u);  // the request as read, not the script's values
  EXPECT_EQ(recorder.printed[0].file, "out.png");
  EXPECT_EQ(recorder.printed[0].format, mclPictureFormat::Png);
  EXPECT_EQ(recorder.printed[1].file, "");  // the clipboard
  // Only the drawnow made while the recorder was set counts; the one before setFrontEnd reached
  // nobody.
  EXPECT_EQ(recorder.draws, 1);
}

TEST_F(Plot, ALongActionReportsItsProgressToTheFrontEnd) {
  struct Recorder : FrontEnd {
    int progress = 0;
    void actionProgress() override { ++progress; }
  } recorder;
  setFrontEnd(&recorder);
  {
    const mclActionScope action;
    // A poll right after the action starts reports nothing. After 300 ms the next poll reports one
    // step of progress.
    mclPollAction();  // too soon after the start
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    mclPollAction();
  }
  setFrontEnd(nullptr);
  EXPECT_EQ(recorder.progress, 1);
  const mclActionScope action;
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // With no front end set, a poll on a long action reports nowhere, so the count stays at 1.
  mclPollAction();  // nobody to tell
  EXPECT_EQ(recorder.progress, 1);
}

}  // namespace
