// exceedchance and theoryline on the program's real window: the exact chance against the
// simulation itself for the window's settings and for odd box texts (the count of 10,000
// simulated walks lies within five standard deviations of the exact chance, and an action the
// theory says will stop does stop), and the theory line's sentence, notes and Clear.
#include <cmath>
#include <filesystem>
#include <regex>

#include "platform/runtime/callback_string.h"
#include "support/module_fixture.h"
#include "theory/theory_functions.h"

namespace module_test {
namespace {

class Theory : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    // A fixed seed makes the simulated counts repeat, so the five-standard-deviation check gives
    // the same verdict on every run.
    mclSeedRandom(5);
    const auto file = std::filesystem::path(MEANDRIX_SOURCE_DIR) / "resources" / "Meandrix.fig";
    figure_ = mlfNHgload(text(file.string().c_str()));
  }

  // Every box back to the window's first text.
  static void resetBoxes() {
    // Tests that change boxes call this first so one row's odd text does not carry into the next.
    const std::pair<const char*, const char*> start[] = {
        {"RedWalkBox", "26"},      {"BlackWalkBox", "26"},      {"RedBiasBox", "27"},
        {"BlackBiasBox", "25"},    {"RedGaiaBox", "26"},        {"BlackGaiaBox", "16"},
        {"RedGaiaUpperBox", "16"}, {"BlackGaiaUpperBox", "26"}, {"RedGaiaLowerBox", "26"},
        {"BlackGaiaLowerBox", "16"}, {"GaiaUpperBox", "10"},    {"GaiaLowerBox", "-10"},
        {"NumBox", "50"},          {"NumWalksBox", "25"},       {"TargetBox", "10"}};
    for (const auto& [tag, value] : start) setBox(tag, value);
  }
  static mxArray box(const char* tag) { return mlfFindobj({text("Tag"), text(tag)}); }
  static void setBox(const char* tag, const char* value) { set(box(tag), "String", text(value)); }
  // TheoryBox is the text the theoryline calls write their sentence into.
  static std::string line() { return get(box("TheoryBox"), "String").text(); }

  static double exceedchance(const char* action) {
    // One result is asked for; the temporary string lives until the end of the full expression, so
    // the pointer handed in stays valid for the whole call.
    return mlfFeval(1, text("exceedchance"), {&static_cast<const mxArray&>(text(action))})[0].scalar();
  }
  // The count of exceeding walks and the walks the switchyard reports for `action`, asked
  // for `walks` walks (the fixed run draws its own number).
  std::pair<double, double> simulated(const char* action, int walks) {
    setBox("NumWalksBox", std::to_string(walks).c_str());
    mclEvalString(std::string("meandrixsw('") + action + "')");
    // Only the two numbers in the result sentence are read back; the expectation fails here if the
    // sentence does not hold them.
    std::smatch m;
    const std::string sentence = get(box("ResBox"), "String").text();
    EXPECT_TRUE(std::regex_search(sentence, m, std::regex("a total of (\\d+) times in (\\d+) trials")))
        << sentence;
    // Clearing after each read leaves an empty result for the next row.
    mclEvalString("meandrixsw('Clear')");
    return {std::stod(m[1]), std::stod(m[2])};
  }

  mxArray figure_;
};

const char* const kActions[] = {"Walk", "BiasWalk", "GaiaWalk", "AbsWalk", "AbsBiasWalk", "AbsGaiaWalk"};

TEST_F(Theory, TheWindowsSettingsGiveTheExactChances) {
  // The order matches kActions; for Walk, 0.1189 × 25 walks ≈ 2.97, which the line test shows as
  // "about 3".
  const double expected[] = {0.118920452559, 0.177095924581, 0.666385597342,
                             0.237838578007, 0.253046879191, 0.669575329356};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(exceedchance(kActions[i]), expected[i], 1e-11) << kActions[i];
}

// Box texts, the action, and whether the action stops with an error.
struct Odd {
  const char* tag;
  const char* value;
  const char* action;
};
const Odd kOdd[] = {
    {"TargetBox", "10", "Walk"},       {"TargetBox", "2.5", "BiasWalk"},  {"TargetBox", "-1", "AbsWalk"},
    {"TargetBox", "NaN", "Walk"},      {"TargetBox", "3 1", "GaiaWalk"},  {"TargetBox", "0", "AbsBiasWalk"},
    {"RedWalkBox", "0", "Walk"},       {"BlackWalkBox", "-10", "AbsWalk"}, {"RedBiasBox", "0", "BiasWalk"},
    {"NumBox", "1", "Walk"},           {"NumBox", "2", "AbsWalk"},         {"NumBox", "5 3", "Walk"},
    {"NumBox", "3 5", "AbsWalk"},      {"NumBox", "", "AbsBiasWalk"},      {"GaiaUpperBox", "-3", "GaiaWalk"},
    {"GaiaUpperBox", "2.5", "GaiaWalk"}, {"GaiaLowerBox", "x", "GaiaWalk"}, {"GaiaLowerBox", "20", "GaiaWalk"},
    {"RedGaiaUpperBox", "0", "GaiaWalk"}, {"BlackGaiaLowerBox", "-30", "GaiaWalk"},
    {"RedGaiaLowerBox", "0", "GaiaWalk"}, {"NumWalksBox", "0", "AbsGaiaWalk"},
};

TEST_F(Theory, TheSimulationConvergesToTheExactChanceForOddBoxes) {
  constexpr int kWalks = 10000;
  for (const Odd& odd : kOdd) {
    SCOPED_TRACE(std::string(odd.tag) + " = '" + odd.value + "', " + odd.action);
    resetBoxes();
    // These are set before the odd value, so a row that names NumBox or TargetBox overrides them.
    setBox("NumBox", "20");
    setBox("TargetBox", "3");
    setBox(odd.tag, odd.value);
    const double p = exceedchance(odd.action);
    const auto [count, walks] = simulated(odd.action, kWalks);
    // This is the binomial standard deviation of the count; at p = 0.5 and 10,000 walks it is 50,
    // allowing a gap of 250, while p of 0 or 1 gives 0 and the count must equal walks·p.
    const double sd = std::sqrt(walks * p * (1 - p));
    EXPECT_LE(std::abs(count - walks * p), 5 * sd + 1e-9) << "exact " << p;
  }
}

TEST_F(Theory, AnActionTheTheorySaysWillStopDoesStop) {
  const Odd stops[] = {
      {"NumBox", "2.5", "Walk"}, {"NumBox", "0", "AbsWalk"}, {"NumBox", "3 5", "Walk"},
      {"NumBox", "", "GaiaWalk"}, {"BlackBiasBox", "1 2", "BiasWalk"},
      {"NumWalksBox", "3000000", "Walk"},
  };
  for (const Odd& odd : stops) {
    SCOPED_TRACE(std::string(odd.tag) + " = '" + odd.value + "', " + odd.action);
    resetBoxes();
    setBox(odd.tag, odd.value);
    // Three checks follow: exceedchance raises, theoryline writes a "No exact chance: " sentence
    // instead of raising, and meandrixsw itself raises.
    EXPECT_NE(errorOf([&] { exceedchance(odd.action); }), "no error");
    mclEvalString(std::string("theoryline('") + odd.action + "')");
    EXPECT_EQ(line().rfind("No exact chance: ", 0), 0u) << line();
    EXPECT_NE(errorOf([&] { mclEvalString(std::string("meandrixsw('") + odd.action + "')"); }),
              "no error");
  }
}

TEST_F(Theory, TheLineSaysTheChanceTheRangeAndWhatABoxMeans) {
  // This first text is kept so that Clear can be shown to restore it.
  const std::string first = line();
  mclEvalString("theoryline('Walk')");
  EXPECT_EQ(line(), "Exact chance that one walk goes above 10 steps: 11.89%. With 25 walks "
                    "expect about 3 (95% of runs: 0 to 6).");
  mclEvalString("theoryline('AbsGaiaWalk')");
  // 0.6696 × 25 walks ≈ 16.7 gives "about 17".
  EXPECT_EQ(line(), "Exact chance that one walk goes more than 10 steps from zero: 66.96%. With "
                    "25 walks expect about 17 (95% of runs: 12 to 21).");
  setBox("TargetBox", "NaN");
  mclEvalString("theoryline('Walk')");
  // A NaN target gives a chance of 0, and the range collapses to the single count 0.
  EXPECT_EQ(line(), "Exact chance that one walk exceeds the target: 0%. With 25 walks expect "
                    "about 0 (95% of runs: 0). Target holds no usable number, so no walk can "
                    "exceed it.");
  // Action names are matched with their case, so the lower-case "walk" is refused.
  mclEvalString("theoryline('walk')");
  EXPECT_EQ(line(), "No exact chance: \"walk\" is not one of the six model actions.");
  mclEvalString("theoryline('Clear')");
  EXPECT_EQ(line(), first);
}

TEST_F(Theory, ThePlotExplainsItsLinesUntilClear) {
  const mxArray axes = mlfGca();
  const auto yLabel = [&] { return get(axes, "YLabel").text(); };
  EXPECT_EQ(yLabel(), "Steps from zero");
  // After the absolute action the axis is relabelled and the axes hold the target 10 in TargetY.
  mclEvalString("theoryline('AbsWalk'); meandrixsw('AbsWalk')");
  EXPECT_EQ(yLabel(), "Distance from zero");
  EXPECT_EQ(numbersOf(axes, "TargetY"), (std::vector<double>{10}));
  mclEvalString("theoryline('GaiaWalk'); meandrixsw('GaiaWalk')");
  EXPECT_EQ(yLabel(), "Steps or distance from zero");
  // BandY holds GaiaLowerBox and GaiaUpperBox, −10 and 10, lowest first.
  EXPECT_EQ(numbersOf(axes, "BandY"), (std::vector<double>{-10, 10}));
  // Clearing both restores the first label and empties both properties.
  mclEvalString("meandrixsw('Clear'); theoryline('Clear')");
  EXPECT_EQ(yLabel(), "Steps from zero");
  EXPECT_TRUE(get(axes, "TargetY").isEmpty());
  EXPECT_TRUE(get(axes, "BandY").isEmpty());
  mclEvalString("theoryline('Walk'); meandrixsw('Walk')");
  EXPECT_EQ(yLabel(), "Steps from zero");
}

TEST_F(Theory, ExceedchanceWantsAModelAction) {
  // Clear is an action that theoryline accepts, but exceedchance refuses it, and every refusal
  // message begins with "exceedchance: ".
  for (const char* wrong : {"Clear", "walk", ""})
    EXPECT_EQ(errorOf([&] { exceedchance(wrong); }).rfind("exceedchance: ", 0), 0u) << wrong;
  // A non-text argument raises an error too.
  EXPECT_NE(errorOf([] { mclEvalString("exceedchance(1)"); }), "no error");
}

}  // namespace
}  // namespace module_test
