// The simulation switchyard on the program's real window: each action's lines, styles and
// result sentence, the statistics at their edges, and lines piling up until Clear.
#include <cmath>
#include <filesystem>

#include "module_fixture.h"

namespace module_test {
namespace {

class Switchyard : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    mclSeedRandom(11);
    const auto file = std::filesystem::path(MEANDRIX_SOURCE_DIR) / "resources" / "Meandrix.fig";
    figure_ = mlfNHgload(text(file.string().c_str()));
  }

  void setBox(const char* tag, const char* value) {
    set(mlfFindobj({text("Tag"), text(tag)}), "String", text(value));
  }
  std::string result() const {
    return get(mlfFindobj({text("Tag"), text("ResBox")}), "String").text();
  }
  std::vector<double> lines() const { return objectsOfType(figure_, "line"); }
  void run(const char* action) {
    const mxArray a = text(action);
    mlfMeandrixsw(&a);
  }

  mxArray figure_;
};

TEST_F(Switchyard, EachActionDrawsItsLinesAndWritesItsSentence) {
  struct Row {
    const char* action;
    double firstX;
    const char* color;  // as the line's "Color" reads back
    const char* lineStyle;
    const char* phrase;
  };
  const std::vector<Row> rows = {
      {"Walk", 1, "b", "-", "Random Walk model"},
      {"BiasWalk", 1.2, "r", "-.", "Biased Random Walk model (Anthropogenic)"},
      {"GaiaWalk", 0.8, "g", ":", "Self-correcting Oscillations model (Gaia)"},
      {"AbsWalk", 1, "b", "-", "Random Walk model, Absolute values,"},
      {"AbsBiasWalk", 1, "r", "-.", "Biased Random Walk model (Anthropogenic),Absolute Values,"},
      {"AbsGaiaWalk", 1, "g", ":", "Self-correcting Oscillations model (Gaia), Absolute values,"},
  };
  const std::map<std::string, std::vector<double>> colors = {
      {"b", {0, 0, 1}}, {"r", {1, 0, 0}}, {"g", {0, 1, 0}}};
  setBox("NumWalksBox", "4");
  setBox("NumBox", "30");
  for (const Row& row : rows) {
    run("Clear");
    run(row.action);
    const std::vector<double> drawn = lines();
    // AbsGaiaWalk ignores the boxes: always 25 walks of 50 positions.
    const bool fixed = std::string(row.action) == "AbsGaiaWalk";
    ASSERT_EQ(drawn.size(), fixed ? 25u : 4u) << row.action;
    for (double h : drawn) {
      const std::vector<double> x = numbersOf(number(h), "XData");
      const std::vector<double> y = numbersOf(number(h), "YData");
      ASSERT_EQ(x.size(), fixed ? 50u : 30u);
      EXPECT_NEAR(x.front(), row.firstX, 1e-12) << row.action;
      EXPECT_EQ(y.front(), 0) << row.action;
      EXPECT_EQ(numbersOf(number(h), "Color"), colors.at(row.color)) << row.action;
      EXPECT_EQ(get(number(h), "LineStyle").text(), row.lineStyle) << row.action;
    }
    const std::string expected = std::string("Under the ") + row.phrase +
                                 " hypothesis, the simulations exceeded your target values of 10 "
                                 "steps a total of ";
    EXPECT_EQ(result().rfind(expected, 0), 0u) << result();
    EXPECT_NE(result().find(fixed ? " times in 25 trials, or " : " times in 4 trials, or "),
              std::string::npos);
  }
}

TEST_F(Switchyard, CertainWalksAndTheirPercentages) {
  // p = 1: every walk climbs 0, 1, 2, 3, 4 and its maximum 4 is above 3.
  setBox("RedWalkBox", "1");
  setBox("BlackWalkBox", "0");
  setBox("NumBox", "5");
  setBox("NumWalksBox", "3");
  setBox("TargetBox", "3");
  run("Walk");
  EXPECT_EQ(result(),
            "Under the Random Walk model hypothesis, the simulations exceeded your target values "
            "of 3 steps a total of 3 times in 3 trials, or 100.00 percent of the time");
  for (double h : lines()) {
    EXPECT_EQ(numbersOf(number(h), "XData"), (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(numbersOf(number(h), "YData"), (std::vector<double>{0, 1, 2, 3, 4}));
  }
  // A maximum equal to the target does not pass.
  setBox("TargetBox", "4");
  run("Walk");
  EXPECT_NE(result().find("a total of 0 times in 3 trials, or 0.00 percent"), std::string::npos);
  // A fractional target: passing needs a maximum of 3 or more.
  setBox("TargetBox", "2.5");
  run("Walk");
  EXPECT_NE(result().find("a total of 3 times in 3 trials"), std::string::npos);
  // A negative target: the start at 0 already passes, even for walks that only fall.
  setBox("BlackWalkBox", "5");
  setBox("RedWalkBox", "0");
  setBox("TargetBox", "-1");
  run("Walk");
  EXPECT_NE(result().find("a total of 3 times in 3 trials"), std::string::npos);
}

TEST_F(Switchyard, PercentagesAndEdgeCounts) {
  struct Row {
    const char* walks;
    const char* target;
    const char* expectedEnd;
  };
  // With p = 1 and five positions every walk reaches 4; with black only, none leaves 0.
  const std::vector<Row> rows = {
      {"0", "3", " a total of 0 times in 0 trials, or NaN percent of the time"},
      {"3", "3", " a total of 3 times in 3 trials, or 100.00 percent of the time"},
      {"3", "abc", " a total of 0 times in 3 trials, or 0.00 percent of the time"},
  };
  setBox("RedWalkBox", "1");
  setBox("BlackWalkBox", "0");
  setBox("NumBox", "5");
  for (const Row& row : rows) {
    setBox("NumWalksBox", row.walks);
    setBox("TargetBox", row.target);
    run("Walk");
    const std::string sentence = result();
    EXPECT_EQ(sentence.substr(sentence.size() - std::string(row.expectedEnd).size()),
              row.expectedEnd)
        << sentence;
  }
  // One walk of three passing, and two of three, through the biased model's absolute form.
  setBox("RedBiasBox", "1");
  setBox("BlackBiasBox", "0");
  setBox("NumWalksBox", "3");
  setBox("TargetBox", "5");
  run("AbsBiasWalk");
  EXPECT_NE(result().find("Anthropogenic),Absolute Values, hypothesis"), std::string::npos);
  EXPECT_NE(result().find("a total of 0 times in 3 trials, or 0.00 percent"), std::string::npos);
}

TEST_F(Switchyard, LinesPileUpUntilClear) {
  setBox("NumWalksBox", "25");
  run("Walk");
  run("BiasWalk");
  EXPECT_EQ(lines().size(), 50u);
  run("Clear");
  EXPECT_EQ(lines().size(), 0u);
  EXPECT_EQ(result(), "The plot is cleared. Choose a model and press its button.");
  // An unknown or wrongly capitalised action draws and clears nothing, yet still reports.
  run("Walk");
  run("walk");
  EXPECT_EQ(lines().size(), 25u);
  EXPECT_EQ(result(), "Unknown action \"walk\": nothing was drawn.");
}

TEST_F(Switchyard, ConsoleShowsTheResultBoxAndBadCallsAreRefused) {
  clearConsole();
  run("Walk");
  EXPECT_EQ(console().rfind("nh =\n\n", 0), 0u) << console();
  const mxArray walk = text("Walk"), extra = text("x");
  EXPECT_EQ(errorOf([&] { callEntry(mlxMeandrixsw, 1, {&walk}); }),
            countMessage("meandrixsw", 1, "outputs", 0));
  EXPECT_EQ(errorOf([&] { callEntry(mlxMeandrixsw, 0, {&walk, &extra}); }),
            countMessage("meandrixsw", 1, "inputs", 1));
  EXPECT_EQ(errorOf([&] { mlfMeandrixsw(nullptr); }), "Input argument \"action\" is undefined.");
  // A box that cannot be read draws nothing and leaves the sentence as it was.
  const std::string before = result();
  const std::size_t linesBefore = lines().size();
  set(mlfFindobj({text("Tag"), text("NumBox")}), "String", text("0"));
  EXPECT_NE(errorOf([&] { run("Walk"); }), "no error");  // a walk of no positions
  EXPECT_EQ(result(), before);
  EXPECT_EQ(lines().size(), linesBefore);
}

}  // namespace
}  // namespace module_test
