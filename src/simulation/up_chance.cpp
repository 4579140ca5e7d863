/*
 * Turns the red and black card counts typed into two boxes into the chance of a step up, using the
 * same red / (red + black) that a run uses. describeUpChance returns a short figure to show and a
 * sentence that explains it. When a count cannot be used, the sentence names the box and says what
 * a run would do with that chance. upchance is registered as a platform function: it finds the two
 * boxes by their tags and writes the figure and tooltip into the calling object, or returns the
 * figure when no object called it.
 */
#include "simulation/up_chance.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "platform/graphics/graphics.h"
#include "platform/runtime/platform_function.h"
#include "simulation/input_faults.h"

namespace {

const char* const kNoChance = "\xE2\x80\x94";  // an em dash

std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// What a run does with the chance `p`: every comparison with an empty or NaN chance is false.
std::string whatARunDoes(const mxArray& p) {
  // A non-scalar or non-numeric chance behaves like NaN in a run, because every comparison with it
  // is false, so no step ever goes up.
  if (p.numel() != 1 || !p.hasNumbers()) return "every step goes down";
  const double chance = p.scalar();
  // NaN fails this test too, so it is treated like 0. For example, 0 red and 2 black give p = 0,
  // so every step goes down.
  if (!(chance > 0)) return "every step goes down";
  if (chance >= 1) return "every step goes up";
  return "a step goes up with a chance of " + fixed(chance, 4);
}

// The first of the two boxes that holds no usable count, in words, or "".
std::string problemOfPair(const mxArray& redText, const mxArray& blackText, const mxArray& red,
                          const mxArray& black) {
  const struct {
    const char* name;
    const mxArray& text;
    const mxArray& value;
  } boxes[] = {{"Red cards", redText, red}, {"Black cards", blackText, black}};
  for (const auto& box : boxes) {
    const std::string typed = box.text.isChar() ? box.text.text() : std::string();
    const std::string problem = cardCountProblem(typed, box.value);
    if (!problem.empty()) return std::string(box.name) + ": \"" + typed + "\" " + problem;
  }
  // Two zero counts divide 0 by 0 and give NaN, so this case is named on its own.
  if (red.scalar() == 0 && black.scalar() == 0) return "Both counts are 0: there is no card to draw";
  return {};
}

}  // namespace

mxArray upProbability(const mxArray& red, const mxArray& black) {
  return mclMrdivide(red, mclPlus(red, black));
}

UpChanceText describeUpChance(const mxArray& redText, const mxArray& blackText) {
  const mxArray red = mlfStr2num(redText), black = mlfStr2num(blackText);
  mxArray p;
  try {
    // The division can raise for counts it cannot combine; that error is shown, not thrown,
    // because a run with these counts would stop the same way.
    p = upProbability(red, black);
  } catch (const mclError& e) {
    return {kNoChance, std::string("These counts give no chance of a step up: a run stops with "
                                   "an error (") + e.what() + ")."};
  }
  const std::string problem = problemOfPair(redText, blackText, red, black);
  if (!problem.empty()) return {kNoChance, problem + ", so " + whatARunDoes(p) + "."};
  const double chance = p.scalar();
  std::string explained = "Chance of a step up: red / (red + black) = " + redText.text() +
                          " / (" + redText.text() + " + " + blackText.text() + ") = " +
                          fixed(chance, 4);
  // At exactly 0 or 1 the walk never varies, so the tooltip says so. For example, 3 red and 1
  // black show "0.75" and add nothing.
  if (chance == 0 || chance == 1) explained += ": " + whatARunDoes(p);
  return {fixed(chance, 2), explained + "."};
}

namespace {

mxArray boxText(const mxArray& tag) {
  const mxArray box = mlfFindobj({mxArray::String("Tag"), tag});
  if (box.numel() != 1) mclRaise("upchance: the window has no one box tagged \"" + tag.text() + "\".");
  return mlfTypedString(box);
}

void upchance(mclPlatformCall& call) {
  call.expect(call.args.size() == 2 && call.arg(0).isChar() && call.arg(1).isChar(),
              "expected the tags of the red and the black card box");
  const UpChanceText text = describeUpChance(boxText(call.arg(0)), boxText(call.arg(1)));
  const mxArray shownBy = mlfNGcbo();
  // The lookup comes back empty when no object made the call, so the figure is returned instead of
  // written.
  if (!shownBy.isEmpty()) {
    mlfNSet(shownBy, mxArray::String("String"), mxArray::String(text.shown));
    mlfNSet(shownBy, mxArray::String("TooltipString"), mxArray::String(text.explained));
  }
  if (call.nargout > 0 || shownBy.isEmpty()) call.results[0] = mxArray::String(text.shown);
}

constexpr mclFunctionTableEntry kUpChanceFunctions[] = {
    mclPlatformFunction<"upchance", 2, 1, upchance>};

}  // namespace

void registerUpChanceFunction() {
  mclRegisterPlatformFunctions(kUpChanceFunctions, static_cast<int>(std::size(kUpChanceFunctions)));
}
