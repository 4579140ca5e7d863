// The chance of an up step shown beside each pair of card boxes, worked out from their texts
// as a run works it out; and the warning a run leaves when it took a box's value in a way the
// user may not expect, while its result stands.
#include <filesystem>

#include "platform/runtime/action_report.h"
#include "simulation/up_chance.h"
#include "support/module_fixture.h"

namespace module_test {
namespace {

// kDash is what the shown field holds whenever the explanation gives a reason instead of a chance.
const std::string kDash = "\xE2\x80\x94";
// kUnicodeMinus is put in front of a count to test a sign that is not the ASCII hyphen-minus.
const std::string kUnicodeMinus = "\xE2\x88\x92";

class UpChance : public ModuleTest {};

// The shown value has two decimals and the explanation four: 26 / (26 + 16) rounds to 0.6190 and
// shows as 0.62. Counts of 0 still give a chance (0.00 or 1.00). Text, negative, infinite, NaN,
// both-zero and wrong-sign counts all show the dash. With -1 and -3 the division still works out,
// -1 / -4 = 0.25, yet the dash is shown. "1,5" makes red two numbers, and the division error is
// quoted.
TEST_F(UpChance, ShownAsARunWorksItOutWithTheReasonWhenThereIsNone) {
  const struct {
    std::string red, black, shown, explained;
  } cases[] = {
      {"26", "26", "0.50", "Chance of a step up: red / (red + black) = 26 / (26 + 26) = 0.5000."},
      {"26", "16", "0.62", "Chance of a step up: red / (red + black) = 26 / (26 + 16) = 0.6190."},
      {"0", "5", "0.00", "Chance of a step up: red / (red + black) = 0 / (0 + 5) = 0.0000: every step goes down."},
      {"5", "0", "1.00", "Chance of a step up: red / (red + black) = 5 / (5 + 0) = 1.0000: every step goes up."},
      {"", "26", kDash, "Red cards: \"\" is not a number, so every step goes down."},
      {"26", "abc", kDash, "Black cards: \"abc\" is not a number, so every step goes down."},
      {"0", "0", kDash, "Both counts are 0: there is no card to draw, so every step goes down."},
      {kUnicodeMinus + "5", "10", kDash,
       "Red cards: \"" + kUnicodeMinus + "5\" uses the sign " + kUnicodeMinus +
           " where a minus sign - is needed, so every step goes down."},
      {"-5", "10", kDash, "Red cards: \"-5\" is negative, so every step goes down."},
      {"-1", "-3", kDash, "Red cards: \"-1\" is negative, so a step goes up with a chance of 0.2500."},
      {"Inf", "1", kDash, "Red cards: \"Inf\" is infinite, so every step goes down."},
      {"NaN", "1", kDash, "Red cards: \"NaN\" is not a number (NaN), so every step goes down."},
      {"1,5", "2", kDash, "These counts give no chance of a step up: a run stops with an error "
                          "(Matrix division is supported only by a scalar divisor.)."},
  };
  for (const auto& c : cases) {
    // The raw box texts go in as string values, just as a run reads them from the controls.
    const UpChanceText text = describeUpChance(mxArray::String(c.red), mxArray::String(c.black));
    EXPECT_EQ(text.shown, c.shown) << c.red << " " << c.black;
    EXPECT_EQ(text.explained, c.explained) << c.red << " " << c.black;
  }
}

// The real window is loaded with a fixed seed of 3, and every run draws 3 walks of 20 positions.
class SurprisingInput : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    mclSeedRandom(3);
    const auto file = std::filesystem::path(MEANDRIX_SOURCE_DIR) / "resources" / "Meandrix.fig";
    mlfNHgload(text(file.string().c_str()));
    setBox("NumWalksBox", "3");
    setBox("NumBox", "20");
  }
  // Finds the control by its Tag and writes its String. It takes a std::string so that texts built
  // from the multi-byte sign can be passed in.
  void setBox(const char* tag, const std::string& value) {
    set(mlfFindobj({text("Tag"), text(tag)}), "String", mxArray::String(value));
  }
  // Reads the sentence the last run wrote into the ResBox control.
  std::string result() const { return get(mlfFindobj({text("Tag"), text("ResBox")}), "String").text(); }
};

// An empty warning means the run took every box as expected. Two surprises join with a newline,
// red cards first and the target second. AbsGaiaWalk reads no box, so its odd texts give no
// warning. A walk count of 2.5 draws 2 walks, and a negative black count sends every step up.
TEST_F(SurprisingInput, ARunThatTookABoxInASurprisingWayWarnsNamingTheBox) {
  const struct {
    const char* action;
    std::vector<std::pair<const char*, std::string>> boxes;
    std::string warning;
  } cases[] = {
      {"Walk", {}, ""},
      {"Walk", {{"RedWalkBox", "abc"}},
       "Red cards (Random Walk model): \"abc\" is not a number, so every step drawn with these "
       "cards went down."},
      {"Walk", {{"RedWalkBox", kUnicodeMinus + "5"}},
       "Red cards (Random Walk model): \"" + kUnicodeMinus + "5\" uses the sign " + kUnicodeMinus +
           " where a minus sign - is needed, so every step drawn with these cards went down."},
      {"AbsWalk", {{"RedWalkBox", "0"}, {"BlackWalkBox", "0"}},
       "Red cards (Random Walk model) and Black cards (Random Walk model) are both 0: there is no "
       "card to draw, so every step drawn with these cards went down."},
      {"BiasWalk", {{"BlackBiasBox", "-5"}},
       "Black cards (Biased Random Walk model): \"-5\" is negative, so every step drawn with these "
       "cards went up."},
      {"GaiaWalk", {{"BlackGaiaUpperBox", "NaN"}},
       "Black cards above the upper bound: \"NaN\" is not a number (NaN), so every step drawn with "
       "these cards went down."},
      {"Walk", {{"TargetBox", "abc"}}, "Target: \"abc\" is not a number, so no walk could exceed it."},
      {"Walk", {{"NumWalksBox", "2.5"}},
       "Number of walks: \"2.5\" is not a whole number of 0 or more, so 2 walks were drawn."},
      {"Walk", {{"RedWalkBox", ""}, {"TargetBox", "NaN"}},
       "Red cards (Random Walk model): \"\" is not a number, so every step drawn with these cards "
       "went down.\nTarget: \"NaN\" is not a number (NaN), so no walk could exceed it."},
      {"AbsGaiaWalk", {{"RedWalkBox", "abc"}, {"TargetBox", "abc"}}, ""},  // reads no box
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warning);
    // These are exactly the boxes that any case changes, so they are reset before each case and
    // one case's values cannot carry into the next.
    const std::vector<std::pair<const char*, std::string>> sane = {
        {"RedWalkBox", "26"}, {"BlackWalkBox", "26"}, {"BlackBiasBox", "25"},
        {"BlackGaiaUpperBox", "26"}, {"TargetBox", "10"}, {"NumWalksBox", "3"}};
    for (const auto& [tag, value] : sane) setBox(tag, value);
    for (const auto& [tag, value] : c.boxes) setBox(tag, value);
    // Progress is reset just before the run and the warning is taken right after it, so each check
    // looks only at the run in between.
    mclResetActionProgress();
    const mxArray action = text(c.action);
    mlfMeandrixsw(&action);
    EXPECT_EQ(mclTakeInputWarning(), c.warning);
    // A warning never replaces the result: the sentence still starts with "Under the".
    EXPECT_EQ(result().rfind("Under the", 0), 0u) << result();  // the result stands
  }
}

}  // namespace
}  // namespace module_test
