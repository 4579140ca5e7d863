// The plot's key, band and target lines, from the axes alone.
#include <cmath>

#include "graphics_fixture.h"
#include "platform/graphics/axes.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/plot_key.h"
#include "platform/graphics/registry.h"

using namespace graphics;

namespace {

// Every test starts with the current axes held. KeyStyles, KeyNames and BandStyle are set, and a
// plotted line's specification is matched against KeyStyles to choose its key name.
class PlotKey : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    axes_ = mlfGca();
    // Hold is on so each plot adds a line; without it each plot would replace the last and the key
    // could list only one model.
    mlfHold(str("on"));
    set("KeyStyles", names({"b", "r-.", "g:"}));
    set("KeyNames", names({"Random", "Biased", "Gaia"}));
    set("BandStyle", str("g:"));
  }
  void set(const char* property, const mxArray& value) { mlfNSet(axes_, str(property), value); }
  // Builds a column cell of strings, the form that KeyStyles and KeyNames take here.
  static mxArray names(std::initializer_list<const char*> items) {
    mxArray list = mxArray::Cell(items.size(), 1);
    std::size_t i = 0;
    for (const char* item : items) list.mutableCellAt(i++) = str(item);
    return list;
  }
  // Every line has the same data, so only the style decides its key entry.
  static void plot(const char* style) { mlfNPlot({mxArray::Row({0, 1, 0}), str(style)}); }
  static std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const KeyEntry& e : keyEntries(*currentFigure()->currentAxes())) out.push_back(e.text);
    return out;
  }

  mxArray axes_;
};

// Lines are plotted as "r-.", "b", "b" and then "k--". The key lists Random before Biased, so
// entries follow KeyStyles order, not plot order. A style plotted twice gives one entry, and an
// unmatched style gives none.
TEST_F(PlotKey, ListsTheModelsWhoseLinesAreInThePlot) {
  EXPECT_TRUE(texts().empty());
  plot("r-.");
  EXPECT_EQ(texts(), (std::vector<std::string>{"Biased"}));
  plot("b");
  plot("b");
  plot("k--");  // a style the key does not name
  EXPECT_EQ(texts(), (std::vector<std::string>{"Random", "Biased"}));
  const auto entries = keyEntries(*currentFigure()->currentAxes());
  EXPECT_EQ(entries[1].lineStyle, "-.");
  EXPECT_EQ(entries[1].color, (Rgb{1, 0, 0}));
}

// The band counts only while a line in BandStyle "g:" is present. BandY is given as [10 -10] yet
// reads back lo -10 and hi 10, and its key text comes after the model names.
TEST_F(PlotKey, TheBandShowsWhileItsModelsLinesAreIn) {
  set("BandY", mxArray::Row({10, -10}));
  EXPECT_FALSE(bandShown(*currentFigure()->currentAxes()));
  plot("b");
  EXPECT_FALSE(bandShown(*currentFigure()->currentAxes()));
  plot("g:");
  const auto band = bandShown(*currentFigure()->currentAxes());
  ASSERT_TRUE(band);
  EXPECT_EQ(band->lo, -10);
  EXPECT_EQ(band->hi, 10);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Random", "Gaia", "Band: -10 to 10"}));
  set("BandY", mxArray::Empty());
  EXPECT_FALSE(bandShown(*currentFigure()->currentAxes()));
}

TEST_F(PlotKey, TargetLinesAreTheFiniteValuesOfTargetY) {
  set("TargetY", num(2.5));
  EXPECT_EQ(texts(), (std::vector<std::string>{"Target: 2.5"}));
  set("TargetY", mxArray::Row({std::nan(""), 3}));
  EXPECT_EQ(targetLines(*currentFigure()->currentAxes()), (std::vector<double>{3}));
  set("TargetY", mxArray::Empty());
  EXPECT_TRUE(texts().empty());
}

// "zz" parses to nothing, so no line can match it and "Nothing" never shows. A text TargetY must
// raise an error of some kind; the message is not checked.
TEST_F(PlotKey, ASpecificationThatMeansNothingNamesNothing) {
  set("KeyStyles", names({"zz", "b"}));
  set("KeyNames", names({"Nothing", "Random"}));
  plot("b");
  EXPECT_EQ(texts(), (std::vector<std::string>{"Random"}));
  EXPECT_NE(errorText([&] { set("TargetY", str("x")); }), "(no error)");
}

}  // namespace
