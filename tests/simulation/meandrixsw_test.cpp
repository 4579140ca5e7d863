// The simulation switchyard on the program's real window: each action's lines, styles and
// result sentence, the statistics at their edges, and lines piling up until Clear.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/runtime/memory_budget.h"
#include "support/module_fixture.h"

namespace module_test {
namespace {

TEST(SwitchyardModule, BuildsAndFreesItsConstants) { expectConstantsBuiltAndFreed({"meandrixsw"}); }

const char* const actions[] = {"Walk",    "BiasWalk",    "GaiaWalk",
                               "AbsWalk", "AbsBiasWalk", "AbsGaiaWalk"};

// Every box the actions read, with a sane text for it.
const std::pair<const char*, const char*> saneBoxes[] = {
    {"RedWalkBox", "26"},       {"BlackWalkBox", "26"},      {"RedBiasBox", "27"},
    {"BlackBiasBox", "25"},     {"RedGaiaBox", "26"},        {"BlackGaiaBox", "16"},
    {"NumBox", "20"},           {"TargetBox", "3"},          {"NumWalksBox", "3"},
    {"RedGaiaUpperBox", "16"},  {"BlackGaiaUpperBox", "26"}, {"RedGaiaLowerBox", "26"},
    {"BlackGaiaLowerBox", "16"}, {"GaiaLowerBox", "-10"},    {"GaiaUpperBox", "10"},
};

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
  void setSaneBoxes() {
    for (const auto& [tag, value] : saneBoxes) setBox(tag, value);
  }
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

TEST_F(Switchyard, NoWalksStillSetTheLimitsToAutomatic) {
  const mxArray axes = mlfFindobj({text("Tag"), text("WalkAxes")});
  set(axes, "XLimMode", text("manual"));
  set(axes, "YLimMode", text("manual"));
  setBox("NumWalksBox", "0");
  run("BiasWalk");
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(get(axes, "XLimMode").text(), "auto");
  EXPECT_EQ(get(axes, "YLimMode").text(), "auto");
  EXPECT_NE(result().find(" a total of 0 times in 0 trials, or NaN percent"), std::string::npos);
}

// A card count that is not a number reads as empty: its chance is empty too, and every step it
// governs goes down, in every model that reads it.
TEST_F(Switchyard, AnEmptyCardCountMakesEveryStepItGovernsGoDown) {
  struct Row {
    const char* action;
    std::vector<std::pair<const char*, const char*>> boxes;
    std::vector<double> walk;
  };
  const std::vector<double> falling = {0, -1, -2, -3, -4};
  const std::vector<Row> rows = {
      {"Walk", {{"RedWalkBox", ""}}, falling},
      {"Walk", {{"RedWalkBox", "abc"}, {"BlackWalkBox", ""}}, falling},
      {"AbsWalk", {{"RedWalkBox", ""}}, {0, 1, 2, 3, 4}},
      {"BiasWalk", {{"RedBiasBox", "x"}}, falling},
      {"GaiaWalk", {{"RedGaiaBox", ""}}, falling},
      // Above the upper bound of 0 the empty upper count sends the walk back down.
      {"GaiaWalk",
       {{"RedGaiaBox", "1"}, {"BlackGaiaBox", "0"}, {"GaiaUpperBox", "0"}, {"RedGaiaUpperBox", ""}},
       {0, 1, 0, 1, 0}},
      // Below the lower bound of 0 the empty lower count keeps it falling.
      {"GaiaWalk",
       {{"RedGaiaBox", "0"}, {"GaiaLowerBox", "0"}, {"RedGaiaLowerBox", ""}},
       falling},
  };
  for (const Row& row : rows) {
    run("Clear");
    setSaneBoxes();
    setBox("NumBox", "5");
    setBox("NumWalksBox", "2");
    for (const auto& [box, value] : row.boxes) setBox(box, value);
    const std::string where = std::string(row.action) + ", " + row.boxes.front().first;
    EXPECT_EQ(errorOf([&] { run(row.action); }), "no error") << where;
    ASSERT_EQ(lines().size(), 2u) << where;
    for (double line : lines()) EXPECT_EQ(numbersOf(number(line), "YData"), row.walk) << where;
  }
}

// The count in the sentence is the number of drawn walks that went past the target: by their
// largest position for the signed models (a walk that only falls far below does not count) and
// by their largest distance from the start for the absolute ones, whose lines show distances.
TEST_F(Switchyard, TheSentenceCountsTheDrawnWalksThatExceedTheTarget) {
  setBox("NumBox", "30");
  setBox("NumWalksBox", "40");
  setBox("TargetBox", "2");
  setBox("RedWalkBox", "1");  // mostly falling walks: signed and absolute counts differ
  setBox("BlackWalkBox", "2");
  for (const char* action : actions) {
    run("Clear");
    run(action);
    const bool fixed = std::string(action) == "AbsGaiaWalk";  // 25 walks, target 10
    const double target = fixed ? 10 : 2;
    std::size_t passed = 0;
    const std::vector<double> drawn = lines();
    for (double h : drawn) {
      const std::vector<double> y = numbersOf(number(h), "YData");
      if (*std::max_element(y.begin(), y.end()) > target) ++passed;
    }
    char expected[200];
    std::snprintf(expected, sizeof expected,
                  " steps a total of %zu times in %zu trials, or %3.2f percent of the time", passed,
                  drawn.size(), 100.0 * static_cast<double>(passed) / static_cast<double>(drawn.size()));
    const std::string sentence = result();
    ASSERT_GE(sentence.size(), std::string(expected).size());
    EXPECT_EQ(sentence.substr(sentence.size() - std::string(expected).size()), expected)
        << action;
  }
}

// Whatever is typed into a box, each model button gives either its lines and its sentence or a
// clear error that leaves the sentence as it was; nothing crashes or hangs.
TEST_F(Switchyard, OddBoxTextsGiveLinesOrAClearError) {
  const std::vector<std::string> texts = {
      "1e400", "NaN", "-0",  "1 2 3", "[1;2]", "Inf",    "-Inf",   "1,2;3,4", "2.5",
      "-5",    "0",   "",    "abc",   "[]",    "1e-400", "0.5 NaN", "-1e300",
      std::string(200, '9'), std::string(200, 'x'), "\xef\xbc\x95" /* a full-width 5 */,
      "\xe4\xba\x8c\xe5\x8d\x81" /* twenty, in ideographs */};
  for (const char* action : actions) {
    for (const auto& [box, sane] : saneBoxes) {
      for (const std::string& odd : texts) {
        run("Clear");
        setSaneBoxes();
        setBox(box, odd.c_str());
        const std::string before = result();
        const std::string error = errorOf([&] { run(action); });
        const std::string where = std::string(action) + ", " + box + " = \"" + odd + "\"";
        if (error == "no error") {
          EXPECT_LE(lines().size(), 25u) << where;
          EXPECT_EQ(result().rfind("Under the ", 0), 0u) << where << ": " << result();
        } else {
          EXPECT_FALSE(error.empty()) << where;
          EXPECT_LT(error.size(), 200u) << where << ": " << error;
          // Most errors come before the first line; several numbers in the walks box fail
          // only in the sentence's arithmetic, after the lines of the first number.
          EXPECT_LE(lines().size(), 3u) << where << ": " << error;
          // A run too large to draw says so in the result box; other errors leave it alone.
          EXPECT_EQ(result(), error.rfind("Not drawn: ", 0) == 0 ? error : before)
              << where << ": " << error;
        }
      }
    }
  }
}

// Runs that could only exhaust the memory or take hours are refused before anything is drawn,
// and the result box says why: at most a hundred million positions in the plot.
TEST_F(Switchyard, RunsTooLargeToDrawAreRefusedBeforeAnythingIsDrawn) {
  const std::string tail =
      " positions are more than the 100,000,000 positions a plot can hold. Choose fewer walks or "
      "fewer positions.";
  struct Row {
    std::string nwalks, nsteps, expected;
  };
  const std::vector<Row> rows = {
      {"1e9", "50", "Not drawn: 1,000,000,000 walks of 50" + tail},
      {"1e12", "50", "Not drawn: 1,000,000,000,000 walks of 50" + tail},
      {"Inf", "50", "Not drawn: Inf walks of 50" + tail},
      {std::string(200, '9'), "50", "Not drawn: 1e+200 walks of 50" + tail},
      {"25", "1e9", "Not drawn: 25 walks of 1,000,000,000" + tail},
      {"25", "Inf", "Not drawn: 25 walks of Inf" + tail},
      {"25", "1e400", "Not drawn: 25 walks of Inf" + tail},
      {"25", "5 1e7", "Not drawn: 25 walks of 10,000,000" + tail},
      {"1000", "100001", "Not drawn: 1,000 walks of 100,001" + tail},
      {"0", "1e9", "Not drawn: 0 walks of 1,000,000,000" + tail},
      {"1", "100000001", "Not drawn: 1 walk of 100,000,001" + tail},
  };
  for (const char* action : actions) {
    if (std::string(action) == "AbsGaiaWalk") continue;  // reads no box
    for (const Row& row : rows) {
      setBox("NumWalksBox", row.nwalks.c_str());
      setBox("NumBox", row.nsteps.c_str());
      EXPECT_EQ(errorOf([&] { run(action); }), row.expected)
          << action << ": " << row.nwalks << " walks of " << row.nsteps;
      EXPECT_TRUE(lines().empty());
      EXPECT_EQ(result(), row.expected);
    }
  }
  // A large run within the bounds goes ahead: ten million positions in two million walks.
  setBox("NumWalksBox", "2000");
  setBox("NumBox", "1000");
  run("AbsWalk");
  EXPECT_EQ(lines().size(), 2000u);
}

// What the plot holds counts: past the memory budget a run is refused and what is drawn stays;
// after Clear the same run goes ahead.
TEST_F(Switchyard, ARunThatWouldTakeThePlotPastTheBudgetIsRefused) {
  setSaneBoxes();
  setBox("NumWalksBox", "200");
  setBox("NumBox", "1000");
  run("Walk");
  ASSERT_EQ(lines().size(), 200u);
  // Walks of 1,000 positions are estimated at two bytes per position before they are made, and
  // these, which never go past 127, take one: room for 1.5 times as much, not 1.8.
  mclSetMemoryBudget(mlfLinesHeld().bytes * 2.5);
  const std::string error = errorOf([&] { run("BiasWalk"); });
  mclSetMemoryBudget(0);
  EXPECT_EQ(error.rfind("Not drawn: the plot holds 200 lines, 200,000 positions in all (", 0), 0u)
      << error;
  EXPECT_NE(error.find("would take it past its memory budget of"), std::string::npos) << error;
  EXPECT_NE(error.find("Press Clear, or choose fewer walks."), std::string::npos) << error;
  EXPECT_EQ(result(), error);
  EXPECT_EQ(lines().size(), 200u);

  mclSetMemoryBudget(mlfLinesHeld().bytes * 2.5);
  run("Clear");
  run("BiasWalk");
  mclSetMemoryBudget(0);
  EXPECT_EQ(lines().size(), 200u);
  EXPECT_EQ(result().rfind("Under the Biased Random Walk model", 0), 0u) << result();
}

// Lines of whole numbers with x as a range hold about one byte per position of a short walk.
TEST_F(Switchyard, WalkLinesAreHeldCompactly) {
  setSaneBoxes();
  setBox("NumWalksBox", "100");
  setBox("NumBox", "100");
  const double before = mlfLinesHeld().bytes;
  run("GaiaWalk");
  const double perLine = (mlfLinesHeld().bytes - before) / 100;
  EXPECT_LE(perLine, 100 + 150) << "bytes per line of 100 positions";
  const mxArray line = mxArray::Double(lines().front());
  const mxArray x = get(line, "XData");
  EXPECT_EQ(x.numel(), 100u);
  EXPECT_EQ(x.doubles()[0], 1.0 - 0.2);
  EXPECT_EQ(x.doubles()[99], 100.0 - 0.2);
}

// A window without a result box: the handle shown is empty and setting no control's text
// changes nothing.
class SwitchyardElsewhere : public ModuleTest {};

TEST_F(SwitchyardElsewhere, WithoutAResultBoxTheRunStillCompletes) {
  const mxArray fig = window(R"({"properties": {}, "children": [
      {"type": "axes", "properties": {}},
      {"type": "uicontrol", "properties": {"Style": "edit", "Tag": "RedWalkBox", "String": "1"}},
      {"type": "uicontrol", "properties": {"Style": "edit", "Tag": "BlackWalkBox", "String": "1"}},
      {"type": "uicontrol", "properties": {"Style": "edit", "Tag": "NumBox", "String": "5"}},
      {"type": "uicontrol", "properties": {"Style": "edit", "Tag": "TargetBox", "String": "1"}},
      {"type": "uicontrol", "properties": {"Style": "edit", "Tag": "NumWalksBox", "String": "2"}}]})");
  const mxArray walk = text("Walk");
  EXPECT_EQ(errorOf([&] { mlfMeandrixsw(&walk); }), "no error");
  EXPECT_EQ(objectsOfType(fig, "line").size(), 2u);
  EXPECT_EQ(console().rfind("nh =", 0), 0u) << console();
}

}  // namespace
}  // namespace module_test
