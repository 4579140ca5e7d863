// Contents:
//   [SECTION] Actions and boxes      the six model actions and the words for their boxes
//   [SECTION] Reading the window     the boxes read as the switchyard reads them, into a rule
//   [SECTION] The theory line        one sentence, and the plot's explanation
//   [SECTION] Entries                exceedchance, theoryline and their registration
#include "theory/theory_functions.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/runtime/platform_function.h"
#include "platform/runtime/runtime.h"
#include "simulation/run_limits.h"
#include "simulation/walk_thresholds.h"
#include "theory/exceedance.h"
#include "theory/theory_text.h"

namespace {

// =========================================================================================
// [SECTION] Actions and boxes
// =========================================================================================

struct Action {
  const char* name;
  const char* redBox;
  const char* blackBox;
  const char* cardWords;  // how the learner finds the two card boxes
  bool absolute;
  bool selfCorrecting;
};

const Action kActions[] = {
    {"Walk", "RedWalkBox", "BlackWalkBox", "of the Random Walk model", false, false},
    {"BiasWalk", "RedBiasBox", "BlackBiasBox", "of the Biased Random Walk model", false, false},
    {"GaiaWalk", "RedGaiaBox", "BlackGaiaBox", "inside the band", false, true},
    {"AbsWalk", "RedWalkBox", "BlackWalkBox", "of the Random Walk model", true, false},
    {"AbsBiasWalk", "RedBiasBox", "BlackBiasBox", "of the Biased Random Walk model", true, false},
    {"AbsGaiaWalk", nullptr, nullptr, nullptr, true, true},  // fixed settings, no box
};

const Action* actionNamed(const std::string& name) {
  for (const Action& a : kActions)
    if (name == a.name) return &a;
  return nullptr;
}

// The fixed run of "AbsGaiaWalk": cards 26/16 inside the band -10..10, 16/26 above it and
// 26/16 below it, 25 walks of 50 positions, target 10.
constexpr double kFixedInside = 26.0 / 42, kFixedAbove = 16.0 / 42, kFixedBelow = 26.0 / 42;

// =========================================================================================
// [SECTION] Reading the window
// =========================================================================================

// What the theory knows of one action's run, or why the action stops with an error.
struct Inputs {
  theory::WalkRule rule;
  std::int64_t walks = 0;
  std::string stops;               // the action's error, in words; empty when it runs
  std::vector<std::string> notes;  // what an unusable box means for the walks
};

mxArray readBox(const char* tag) {
  const mxArray handle = mlfFindobj({mxArray::String("Tag"), mxArray::String(tag)});
  if (handle.isEmpty()) mclRaise(std::string("The window has no box tagged \"") + tag + "\".");
  return mlfStr2num(mlfNGet(handle, mxArray::String("String")));
}

bool holdsNaN(const mxArray& v) {
  for (std::size_t i = 0; i < v.numel(); ++i)
    if (std::isnan(v.numberAt(i))) return true;
  return false;
}

// What two card boxes giving the chance `p` mean, in words (nothing for one ordinary chance).
void noteCards(Inputs& in, const mxArray& red, const mxArray& black, const mxArray& p,
               const std::string& where, const std::string& direction) {
  const std::string cards = "The card boxes " + where;
  if (red.isEmpty() || black.isEmpty()) {
    in.notes.push_back("The " + std::string(red.isEmpty() ? "Red" : "Black") + " cards box " +
                       where + " holds no number, so every step " + direction + " goes down.");
  } else if (holdsNaN(p)) {
    in.notes.push_back(cards + " make no chance (both 0, or not numbers), so every step " +
                       direction + " goes down.");
  } else if (p.numel() > 1) {
    in.notes.push_back(cards + " hold several numbers; a step " + direction +
                       " goes up only below the smallest chance they give, " +
                       theory::percentText(upThreshold(p)) + ".");
  } else if (p.scalar() < 0 || p.scalar() > 1) {
    in.notes.push_back(cards + " give a chance of " + theory::numberText(p.scalar()) +
                       ", so every step " + direction + " goes " +
                       (p.scalar() < 0 ? "down." : "up."));
  }
}

void noteTarget(Inputs& in, const mxArray& target) {
  if (target.isEmpty() || holdsNaN(target))
    in.notes.push_back("Target holds no usable number, so no walk can exceed it.");
  else if (target.numel() > 1)
    in.notes.push_back("Target holds several numbers; a walk must go above the largest.");
  else if (target.scalar() < 0)
    in.notes.push_back("The target is below 0, where every walk starts, so every walk exceeds it.");
}

void noteWalks(Inputs& in, const mxArray& nwalks) {
  if (nwalks.isEmpty() || holdsNaN(nwalks) || !(nwalks.numberAt(0) >= 1)) {
    in.notes.push_back("Number of walks holds no number of at least 1, so no walk is drawn.");
    return;
  }
  if (nwalks.numel() > 1)
    in.notes.push_back("Number of walks holds several numbers; the first counts.");
  else if (nwalks.scalar() != std::floor(nwalks.scalar()))
    in.notes.push_back("Number of walks holds " + theory::numberText(nwalks.scalar()) + "; " +
                       std::to_string(in.walks) + " walks are drawn.");
}

// The steps of each walk from "Positions per walk", as the generators and the plot take it:
// every number must be a whole number of at least 1 (the walk is sized by the largest), the
// first sets the steps, and a signed walk is drawn against 1 to the first.
void readPositions(Inputs& in, const mxArray& nsteps, bool absolute) {
  const std::string box = "Positions per walk";
  const bool drawn = in.walks >= 1;  // nothing is generated, so nothing can fail, without walks
  if (nsteps.isEmpty()) {
    if (absolute) {
      in.notes.push_back(box + " holds no number, so each walk is its start alone.");
    } else if (drawn) {
      in.stops = box + " holds no number: each walk is its start alone, but is drawn against "
                       "no positions, so the action stops with an error";
    }
    in.rule.steps = 0;
    return;
  }
  double most = 0;
  for (std::size_t i = 0; i < nsteps.numel(); ++i) {
    const double v = nsteps.numberAt(i);
    if (!(v >= 1) || !std::isfinite(v) || v != std::floor(v)) {
      in.stops = box + " holds " + theory::numberText(v) +
                 ", and a walk needs a whole number of positions, at least 1";
      if (drawn) in.stops += ", so the action stops with an error";
      return;
    }
    most = std::max(most, v);
  }
  const double first = nsteps.numberAt(0);
  in.rule.steps = static_cast<std::int64_t>(first) - 1;
  if (nsteps.numel() > 1) {
    if (!absolute && first != most && drawn) {
      in.stops = box + " holds several numbers: each walk has " + theory::numberText(most) +
                 " positions but is drawn against " + theory::numberText(first) +
                 ", so the action stops with an error";
      return;
    }
    in.notes.push_back(box + " holds several numbers; the first, " + theory::numberText(first) +
                       ", sets the steps of each walk.");
  }
}

void noteBounds(Inputs& in, const mxArray& upbound, const mxArray& lowbound) {
  if (upbound.isEmpty() || holdsNaN(upbound))
    in.notes.push_back("Upper bound holds no usable number, so no position counts as above the band.");
  if (lowbound.isEmpty() || holdsNaN(lowbound))
    in.notes.push_back("Lower bound holds no usable number, so no position counts as below the band.");
  const double above = aboveThreshold(upbound), below = belowThreshold(lowbound);
  if (std::isfinite(above) && std::isfinite(below) && above < below)
    in.notes.push_back("The upper bound lies below the lower bound; a position above the upper "
                       "bound takes its cards first.");
}

// mrdivide(red, red + black) as the switchyard computes it.
mxArray upProbability(const mxArray& red, const mxArray& black) {
  return mclMrdivide(red, mclPlus(red, black));
}

Inputs inputsOf(const Action& action) {
  Inputs in;
  in.rule.absolute = action.absolute;
  if (!action.redBox) {
    in.rule.steps = 49;
    in.rule.upInside = kFixedInside;
    in.rule.upAbove = kFixedAbove;
    in.rule.upBelow = kFixedBelow;
    in.rule.above = 10;
    in.rule.below = -10;
    in.rule.target = 10;
    in.walks = 25;
    return in;
  }
  // The boxes in the switchyard's order.
  const mxArray red = readBox(action.redBox), black = readBox(action.blackBox);
  const mxArray nsteps = readBox("NumBox"), target = readBox("TargetBox");
  const mxArray nwalks = readBox("NumWalksBox");
  mxArray redup, blackup, reddown, blackdown, lowbound, upbound;
  if (action.selfCorrecting) {
    redup = readBox("RedGaiaUpperBox");
    blackup = readBox("BlackGaiaUpperBox");
    reddown = readBox("RedGaiaLowerBox");
    blackdown = readBox("BlackGaiaLowerBox");
    lowbound = readBox("GaiaLowerBox");
    upbound = readBox("GaiaUpperBox");
  }
  mxArray p, pup, pdown;
  try {
    p = upProbability(red, black);
    if (action.selfCorrecting) {
      pup = upProbability(redup, blackup);
      pdown = upProbability(reddown, blackdown);
    }
  } catch (const mclError& e) {
    // Name the box at fault where one holds no number or several.
    std::string why = e.what();
    if (!why.empty() && why.back() == '.') why.pop_back();
    const auto unusable = [](const mxArray& v) { return v.numel() != 1; };
    std::string box;
    if (unusable(red) || unusable(black))
      box = std::string(unusable(red) ? "Red" : "Black") + " cards box " + action.cardWords;
    else if (action.selfCorrecting && (unusable(redup) || unusable(blackup)))
      box = std::string(unusable(redup) ? "Red" : "Black") + " cards box above the upper bound";
    else if (action.selfCorrecting && (unusable(reddown) || unusable(blackdown)))
      box = std::string(unusable(reddown) ? "Red" : "Black") + " cards box below the lower bound";
    in.stops = box.empty() ? why + ", so the action stops with an error"
                           : "the " + box + " holds no single number, so the chance of a "
                             "step up cannot be worked out (" + why + ") and the action stops "
                             "with an error";
    return in;
  }
  const std::string refusal = refusalOf(nsteps, nwalks);
  if (!refusal.empty()) {
    in.stops = refusal;
    if (in.stops.back() == '.') in.stops.pop_back();
    return in;
  }
  in.walks = static_cast<std::int64_t>(passesUpTo(nwalks));
  readPositions(in, nsteps, action.absolute);
  if (!in.stops.empty()) return in;

  in.rule.upInside = in.rule.upAbove = in.rule.upBelow = upThreshold(p);
  noteCards(in, red, black, p, action.cardWords, "");
  if (action.selfCorrecting) {
    in.rule.upAbove = upThreshold(pup);
    in.rule.upBelow = upThreshold(pdown);
    in.rule.above = aboveThreshold(upbound);
    in.rule.below = belowThreshold(lowbound);
    noteCards(in, redup, blackup, pup, "above the upper bound", "from above the band");
    noteCards(in, reddown, blackdown, pdown, "below the lower bound", "from below the band");
    noteBounds(in, upbound, lowbound);
  }
  in.rule.target = aboveThreshold(target);
  noteTarget(in, target);
  noteWalks(in, nwalks);
  return in;
}

// =========================================================================================
// [SECTION] The theory line
// =========================================================================================

const char* const kLineTag = "TheoryBox";
const char* const kInitialText = "TheoryInitialText";  // appdata of the line: its first text

// The sentences in order, one blank between them; a note whose direction is empty loses the
// doubled blank ("every step  goes down").
std::string joined(const std::string& first, const std::vector<std::string>& more) {
  std::string text = first;
  for (const std::string& part : more) text += " " + part;
  for (std::size_t at; (at = text.find("  ")) != std::string::npos;) text.erase(at, 1);
  return text;
}

std::string lineFor(const Action& action, Inputs& in) {
  try {
    in = inputsOf(action);
  } catch (const mclError& e) {
    in.stops = e.what();
    return std::string("No exact chance: ") + e.what();
  }
  if (!in.stops.empty()) return joined("No exact chance: " + in.stops + ".", in.notes);
  const theory::Chance chance = theory::exceedChance(in.rule);
  if (!chance.computed)
    return joined("The exact chance for these settings would take more than a second to work "
                  "out, so it is not computed.", in.notes);
  const std::string sentence =
      theory::chanceSentence(action.absolute, in.rule.target, chance.probability) + " " +
      theory::rangeSentence(in.walks, theory::countRange(in.walks, chance.probability));
  return joined(sentence, in.notes);
}

// The plot's own explanation of an action's lines: the y-axis label (signed positions,
// distances, or both once both kinds of lines are in the plot), the target line, and the
// self-correcting model's band. The axes show the band only while that model's lines are in.
const char* const kSigned = "Steps from zero";
const char* const kAbsolute = "Distance from zero";
const char* const kBoth = "Steps or distance from zero";

void explainPlot(const Action& action, const Inputs& in) {
  const mxArray axes = mlfGca();
  const mxArray yLabel = mxArray::String("YLabel");
  const std::string wanted = action.absolute ? kAbsolute : kSigned;
  const bool hasLines = !mlfFindobj({axes, mxArray::String("Type"), mxArray::String("line")}).isEmpty();
  const std::string now = mlfNGet(axes, yLabel).text();
  mlfNSet(axes, yLabel, mxArray::String(!hasLines || now == wanted ? wanted : kBoth));
  const double target = in.rule.target;
  mlfNSet(axes, mxArray::String("TargetY"),
          std::isfinite(target) && in.stops.empty() ? mxArray::Double(target) : mxArray::Empty());
  if (action.selfCorrecting && std::isfinite(in.rule.above) && std::isfinite(in.rule.below) &&
      in.rule.below <= in.rule.above)
    mlfNSet(axes, mxArray::String("BandY"), mxArray::Row({in.rule.below, in.rule.above}));
}

void clearPlotExplanation() {
  const mxArray axes = mlfGca();
  mlfNSet(axes, mxArray::String("YLabel"), mxArray::String(kSigned));
  mlfNSet(axes, mxArray::String("TargetY"), mxArray::Empty());
  mlfNSet(axes, mxArray::String("BandY"), mxArray::Empty());
}

void setLine(const mxArray& line, const std::string& text) {
  const mxArray name = mxArray::String(kInitialText);
  if (mlfGetappdata(line, name).isEmpty())  // keep the first text for Clear
    mlfSetappdata(line, name, mlfNGet(line, mxArray::String("String")));
  mlfNSet(line, mxArray::String("String"), mxArray::String(text));
}

void clearLine(const mxArray& line) {
  const mxArray initial = mlfGetappdata(line, mxArray::String(kInitialText));
  if (!initial.isEmpty()) mlfNSet(line, mxArray::String("String"), initial);
}

// =========================================================================================
// [SECTION] Entries
// =========================================================================================

std::string actionText(const mclPlatformCall& call) {
  call.expect(call.args.size() == 1 && call.arg(0).isChar(),
              "expected one action name, such as 'Walk'");
  return call.arg(0).text();
}

[[noreturn]] void unknownAction(const char* function, const std::string& name) {
  mclRaise(std::string(function) + ": \"" + name +
           "\" is not a model action; use Walk, BiasWalk, GaiaWalk, AbsWalk, AbsBiasWalk or "
           "AbsGaiaWalk.");
}

void exceedchance(mclPlatformCall& call) {
  const std::string name = actionText(call);
  const Action* action = actionNamed(name);
  if (!action) unknownAction("exceedchance", name);
  const Inputs in = inputsOf(*action);
  if (!in.stops.empty()) mclRaise(joined("exceedchance: " + in.stops + ".", {}));
  const theory::Chance chance = theory::exceedChance(in.rule);
  if (!chance.computed)
    mclRaise("exceedchance: the exact chance for these settings would take more than a second "
             "to work out.");
  call.results[0] = mxArray::Double(chance.probability);
}

void theoryline(mclPlatformCall& call) {
  const std::string name = actionText(call);
  const mxArray line = mlfFindobj({mxArray::String("Tag"), mxArray::String(kLineTag)});
  if (line.isEmpty()) return;
  if (name == "Clear") {
    clearLine(line);
    clearPlotExplanation();
    return;
  }
  const Action* action = actionNamed(name);
  if (!action) {
    setLine(line, "No exact chance: \"" + name + "\" is not one of the six model actions.");
    return;
  }
  Inputs in;
  setLine(line, lineFor(*action, in));
  explainPlot(*action, in);
}

// The counts stand here only: the entries are made from these rows.
constexpr const mclFunctionTableEntry& kExceedchance =
    mclPlatformFunction<"exceedchance", 1, 1, exceedchance>;
constexpr const mclFunctionTableEntry& kTheoryline =
    mclPlatformFunction<"theoryline", 1, 0, theoryline>;
constexpr mclFunctionTableEntry kTheoryFunctions[] = {kExceedchance, kTheoryline};

}  // namespace

void libtheoryInitialize() {
  mclRegisterPlatformFunctions(kTheoryFunctions, static_cast<int>(std::size(kTheoryFunctions)));
}

void mlxExceedchance(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  kExceedchance.function(nlhs, plhs, nrhs, prhs);
}

void mlxTheoryline(int nlhs, mxArray plhs[], int nrhs, const mxArray* prhs[]) {
  kTheoryline.function(nlhs, plhs, nrhs, prhs);
}
