#include "simulation/meandrixsw.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "platform/graphics/graphics.h"
#include "platform/runtime/action_report.h"
#include "platform/runtime/interrupt.h"
#include "simulation/getgaiawalk.h"
#include "simulation/getwalk.h"
#include "simulation/input_faults.h"
#include "simulation/run_limits.h"
#include "simulation/up_chance.h"
#include "simulation/walk_thresholds.h"
#include "utilities/cla.h"

const mclLocalFunctionTable _local_function_table_meandrixsw = {0, nullptr};

namespace {

// Module constants, in the order they are built.
struct Constants {
  mclConstant outputsMessage{mclRuntimeErrorText("meandrixsw", 1, "outputs", 0)};
  mclConstant inputsMessage{mclRuntimeErrorText("meandrixsw", 1, "inputs", 1)};
  mclConstant ten{10.0};  // the starting target; also the fixed run's upper bound
  mclConstant zero{0.0};  // the starting count of walks beyond the target
  mclConstant clear{u"Clear"};
  mclConstant walk{u"Walk"};
  mclConstant biasWalk{u"BiasWalk"};
  mclConstant gaiaWalk{u"GaiaWalk"};
  mclConstant absWalk{u"AbsWalk"};
  mclConstant absBiasWalk{u"AbsBiasWalk"};
  mclConstant absGaiaWalk{u"AbsGaiaWalk"};
  mclConstant tag{u"Tag"};
  mclConstant redWalkBox{u"RedWalkBox"};
  mclConstant string{u"String"};
  mclConstant blackWalkBox{u"BlackWalkBox"};
  mclConstant numBox{u"NumBox"};
  mclConstant targetBox{u"TargetBox"};
  mclConstant numWalksBox{u"NumWalksBox"};
  mclConstant one{1.0};
  mclConstant blueSolid{u"b"};
  mclConstant on{u"on"};
  mclConstant autoLimits{u"auto"};
  mclConstant walkPhrase{u"Random Walk model"};
  mclConstant redBiasBox{u"RedBiasBox"};
  mclConstant blackBiasBox{u"BlackBiasBox"};
  mclConstant biasShift{0.2};  // the biased walk's lines lie this far right
  mclConstant redDashDot{u"r-."};
  mclConstant biasPhrase{u"Biased Random Walk model (Anthropogenic)"};
  mclConstant redGaiaBox{u"RedGaiaBox"};
  mclConstant blackGaiaBox{u"BlackGaiaBox"};
  mclConstant redGaiaUpperBox{u"RedGaiaUpperBox"};
  mclConstant blackGaiaUpperBox{u"BlackGaiaUpperBox"};
  mclConstant redGaiaLowerBox{u"RedGaiaLowerBox"};
  mclConstant blackGaiaLowerBox{u"BlackGaiaLowerBox"};
  mclConstant gaiaLowerBox{u"GaiaLowerBox"};
  mclConstant gaiaUpperBox{u"GaiaUpperBox"};
  mclConstant gaiaShift{0.2};  // the self-correcting walk's lines lie this far left
  mclConstant greenDotted{u"g:"};
  mclConstant gaiaPhrase{u"Self-correcting Oscillations model (Gaia)"};
  mclConstant absWalkPhrase{u"Random Walk model, Absolute values,"};
  mclConstant absBiasPhrase{u"Biased Random Walk model (Anthropogenic),Absolute Values,"};
  // The fixed run of "AbsGaiaWalk": card counts, positions, walks and the lower bound.
  mclConstant twentySix{26.0};
  mclConstant sixteen{16.0};
  mclConstant fifty{50.0};
  mclConstant twentyFive{25.0};
  mclConstant minusTen{-10.0};
  mclConstant absGaiaPhrase{u"Self-correcting Oscillations model (Gaia), Absolute values,"};
  mclConstant resBox{u"ResBox"};
  mclConstant sentenceStart{
      u"Under the %s hypothesis, the simulations exceeded your target values of %i steps"};
  mclConstant hundred{100.0};
  mclConstant sentenceEnd{u" a total of %i times in %i trials, or %3.2f percent of the time"};
};
mclConstantTable<Constants> constants;

// One of the constants above, named by its member.
using Constant = const mclConstant Constants::*;
const mxArray& constant(Constant member) { return (*constants).*member; }

// Where a signed model's lines lie against the x-values 1, 2, ..., nsteps.
enum class Shift { None, Right, Left };

// What tells one model from another: the model table, one row per model.
struct Model {
  Constant action;      // the action name that runs it
  Constant redBox;      // its card-count boxes; none (nullptr): the fixed run, which reads no box
  Constant blackBox;
  Constant style;       // the line style of its walks
  Shift shift;          // signed models: which way the lines are moved from 1, 2, ..., nsteps
  Constant shiftBy;     // and how far
  Constant phrase;      // its name in the result sentence
  bool absolute;        // draws and judges abs(w), the distance from the start, against its index
  bool selfCorrecting;  // three pairs of card counts and a band: getgaiawalk, not getwalk
};

using C = Constants;
constexpr Model models[] = {
    {.action = &C::walk, .redBox = &C::redWalkBox, .blackBox = &C::blackWalkBox,
     .style = &C::blueSolid, .shift = Shift::None, .shiftBy = nullptr,
     .phrase = &C::walkPhrase, .absolute = false, .selfCorrecting = false},
    {.action = &C::biasWalk, .redBox = &C::redBiasBox, .blackBox = &C::blackBiasBox,
     .style = &C::redDashDot, .shift = Shift::Right, .shiftBy = &C::biasShift,
     .phrase = &C::biasPhrase, .absolute = false, .selfCorrecting = false},
    {.action = &C::gaiaWalk, .redBox = &C::redGaiaBox, .blackBox = &C::blackGaiaBox,
     .style = &C::greenDotted, .shift = Shift::Left, .shiftBy = &C::gaiaShift,
     .phrase = &C::gaiaPhrase, .absolute = false, .selfCorrecting = true},
    {.action = &C::absWalk, .redBox = &C::redWalkBox, .blackBox = &C::blackWalkBox,
     .style = &C::blueSolid, .shift = Shift::None, .shiftBy = nullptr,
     .phrase = &C::absWalkPhrase, .absolute = true, .selfCorrecting = false},
    {.action = &C::absBiasWalk, .redBox = &C::redBiasBox, .blackBox = &C::blackBiasBox,
     .style = &C::redDashDot, .shift = Shift::None, .shiftBy = nullptr,
     .phrase = &C::absBiasPhrase, .absolute = true, .selfCorrecting = false},
    {.action = &C::absGaiaWalk, .redBox = nullptr, .blackBox = nullptr,
     .style = &C::greenDotted, .shift = Shift::None, .shiftBy = nullptr,
     .phrase = &C::absGaiaPhrase, .absolute = true, .selfCorrecting = true},
};

// A row is whole: both card-count boxes or neither (then it is the self-correcting fixed run),
// and a shift only on a signed model, with its distance.
constexpr bool wellFormed(const Model& m) {
  return m.action && m.style && m.phrase && (m.redBox == nullptr) == (m.blackBox == nullptr) &&
         (m.redBox != nullptr || m.selfCorrecting) &&
         (m.shift == Shift::None) == (m.shiftBy == nullptr) &&
         (m.shift == Shift::None || !m.absolute);
}
// Each action name selects one row.
constexpr bool actionsDiffer() {
  for (std::size_t i = 0; i < std::size(models); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (models[i].action == models[j].action) return false;
  return true;
}
static_assert(std::ranges::all_of(models, wellFormed) && actionsDiffer());

bool readsBoxes(const Model& model) { return model.redBox != nullptr; }

// The model whose action name is `action` (the whole text, case-sensitive), or nullptr.
const Model* findModel(const mxArray& action) {
  for (const Model& model : models)
    if (mclSwitchCompare(action, constant(model.action))) return &model;
  return nullptr;
}

// The variables of one call of the switchyard; unassigned ones stay uninitialised.
struct Variables {
  mxArray nh, stemp, red, black, nsteps, target, nwalks, p, redup, blackup, reddown, blackdown,
      pup, pdown, upbound, lowbound, xtime, w, exceedance, stemph, stemp2, ans;
};

// The number from the box with `tag`: found by tag, its "String" read and converted.
mxArray readBox(Variables& v, const mxArray& tag) {
  v.nh = mlfFindobj({constants->tag, tag});
  v.stemp = mlfNGet(mclReadVar(v.nh, "nh"), constants->string);
  return mlfStr2num(mclReadVar(v.stemp, "stemp"));
}

// Refuses a run beyond what the plot can hold before anything of it is drawn or allocated:
// the result box says why, and the call ends with the same text as its error.
void refuseIfTooLarge(const mxArray& nsteps, const mxArray& nwalks) {
  const std::string refusal = refusalOf(nsteps, nwalks);
  if (refusal.empty()) return;
  mlfNSet(mlfFindobj({constants->tag, constants->resBox}), constants->string,
          mxArray::String(refusal));
  mclRaise(refusal);
}

// For one whole number of positions, the x-values 1..nsteps of the signed models are held as a
// range instead of a row: the same numbers, none of them made; and the walks are written
// straight into the form their lines keep.
bool isOneWholeCount(const mxArray& nsteps) {
  if (!nsteps.isDouble() || nsteps.numel() != 1) return false;
  const double n = nsteps.scalar();
  return n >= 1 && n <= kMostPositionsHeld && std::floor(n) == n;
}

void readParameters(Variables& v, const Model& model) {
  v.red = readBox(v, constant(model.redBox));
  v.black = readBox(v, constant(model.blackBox));
  v.nsteps = readBox(v, constants->numBox);
  v.target = readBox(v, constants->targetBox);
  v.nwalks = readBox(v, constants->numWalksBox);
  if (model.selfCorrecting) {
    v.redup = readBox(v, constants->redGaiaUpperBox);
    v.blackup = readBox(v, constants->blackGaiaUpperBox);
    v.reddown = readBox(v, constants->redGaiaLowerBox);
    v.blackdown = readBox(v, constants->blackGaiaLowerBox);
    v.lowbound = readBox(v, constants->gaiaLowerBox);
    v.upbound = readBox(v, constants->gaiaUpperBox);
  }
}

// The fixed run of "AbsGaiaWalk", which reads no box.
void assignFixedParameters(Variables& v) {
  v.red = constants->twentySix;
  v.black = constants->sixteen;
  v.nsteps = constants->fifty;
  v.nwalks = constants->twentyFive;
  v.redup = constants->sixteen;
  v.blackup = constants->twentySix;
  v.reddown = constants->twentySix;
  v.blackdown = constants->sixteen;
  v.upbound = constants->ten;
  v.lowbound = constants->minusTen;
}

mxArray nextWalk(Variables& v, const Model& model) {
  if (model.selfCorrecting)
    return mlfGetgaiawalk(&mclReadVar(v.nsteps, "nsteps"), &mclReadVar(v.p, "p"),
                          &mclReadVar(v.pup, "pup"), &mclReadVar(v.pdown, "pdown"),
                          &mclReadVar(v.upbound, "upbound"), &mclReadVar(v.lowbound, "lowbound"));
  return mlfGetwalk(&mclReadVar(v.nsteps, "nsteps"), &mclReadVar(v.p, "p"));
}

// The walk of a signed model on the range 1..nsteps, written straight into the form its line
// keeps (the same draws and numbers as nextWalk).
graphics::WholeNumbers nextWholeWalk(Variables& v, const Model& model) {
  const auto positions = static_cast<std::size_t>(v.nsteps.scalar());
  if (model.selfCorrecting)
    return wholeGetgaiawalk(positions, &mclReadVar(v.p, "p"), &mclReadVar(v.pup, "pup"),
                            &mclReadVar(v.pdown, "pdown"), &mclReadVar(v.upbound, "upbound"),
                            &mclReadVar(v.lowbound, "lowbound"));
  return wholeGetwalk(positions, &mclReadVar(v.p, "p"));
}

// A walk passes when its largest position (or distance from the start) is above the target.
void countIfExceeds(Variables& v, const mxArray& judged) {
  if (mclGtBool(mlfMax(judged), mclReadVar(v.target, "target")))
    v.exceedance = mclPlus(mclReadVar(v.exceedance, "exceedance"), constants->one);
}

void runModel(Variables& v, const Model& model) {
  if (readsBoxes(model))
    readParameters(v, model);
  else
    assignFixedParameters(v);

  v.p = upProbability(mclReadVar(v.red, "red"), mclReadVar(v.black, "black"));
  if (model.selfCorrecting) {
    v.pup = upProbability(mclReadVar(v.redup, "redup"), mclReadVar(v.blackup, "blackup"));
    v.pdown = upProbability(mclReadVar(v.reddown, "reddown"), mclReadVar(v.blackdown, "blackdown"));
  }

  const mxArray& style = constant(model.style);
  refuseIfTooLarge(mclReadVar(v.nsteps, "nsteps"), mclReadVar(v.nwalks, "nwalks"));
  const bool xtimeIsRange = !model.absolute && isOneWholeCount(v.nsteps);
  const double xtimeShift = model.shift == Shift::Right  ? constant(model.shiftBy).scalar()
                            : model.shift == Shift::Left ? -constant(model.shiftBy).scalar()
                                                         : 0.0;
  if (!model.absolute && !xtimeIsRange) {
    v.xtime = mlfColon(constants->one, mclReadVar(v.nsteps, "nsteps"));
    if (model.shift == Shift::Right)
      v.xtime = mclPlus(mclReadVar(v.xtime, "xtime"), constant(model.shiftBy));
    if (model.shift == Shift::Left)
      v.xtime = mclMinus(mclReadVar(v.xtime, "xtime"), constant(model.shiftBy));
  }

  const auto passes = static_cast<std::size_t>(passesUpTo(mclReadVar(v.nwalks, "nwalks")));
  std::optional<double> targetThreshold;
  for (std::size_t i = 0; i < passes; ++i) {
    mclReportActionProgress(double(i), double(passes));  // the window shows how far it came
    mclPollAction();  // Ctrl+C stops a long run; the window shows the lines as they come
    if (xtimeIsRange) {
      graphics::WholeNumbers walk = nextWholeWalk(v, model);
      // max(w) > target, with max(w) the largest position (the start is one) and the target
      // reduced once, when first compared, to the number that decides every comparison.
      if (!targetThreshold) targetThreshold = aboveThreshold(mclReadVar(v.target, "target"));
      if (walk.hi() > *targetThreshold)
        v.exceedance = mclPlus(mclReadVar(v.exceedance, "exceedance"), constants->one);
      mlfNPlotOnRange(1, xtimeShift, std::move(walk), style);
      mlfHold(constants->on);
    } else if (!model.absolute) {
      v.w = nextWalk(v, model);
      countIfExceeds(v, mclReadVar(v.w, "w"));
      mlfNPlot({mclReadVar(v.xtime, "xtime"), mclReadVar(v.w, "w"), style});
      mlfHold(constants->on);
    } else {
      v.w = nextWalk(v, model);
      const mxArray distance = mlfAbs(mclReadVar(v.w, "w"));  // plotted and judged alike
      mlfNPlot({distance, style});
      mlfHold(constants->on);
      countIfExceeds(v, distance);
    }
  }
  mclPrintAns(&v.ans, mlfAxis(constants->autoLimits));
  v.stemph = constant(model.phrase);
}

// The result sentence, written into the result box at the end of every call.
void report(Variables& v, const mxArray& action) {
  v.nh = mlfFindobj({constants->tag, constants->resBox});
  mclPrintArray(mclPlainVar(v.nh, "nh"), "nh");
  const bool ranAModel = !v.stemph.isUninitialized();
  v.stemp = mlfSprintf(constants->sentenceStart,
                       {mclReadVar(v.stemph, "stemph"), mclReadVar(v.target, "target")});
  const mxArray percentage = mclMtimes(
      mclMrdivide(mclReadVar(v.exceedance, "exceedance"), mclReadVar(v.nwalks, "nwalks")),
      constants->hundred);
  v.stemp2 = mlfSprintf(constants->sentenceEnd, {mclReadVar(v.exceedance, "exceedance"),
                                       mclReadVar(v.nwalks, "nwalks"), percentage});
  v.stemp = mlfStrcat({mclReadVar(v.stemp, "stemp"), mclReadVar(v.stemp2, "stemp2")});
  // Without a model run the sentence has no model and no walks to speak of: say what happened.
  if (!ranAModel) {
    v.stemp = mclSwitchCompare(action, constants->clear)
                  ? mxArray::String("The plot is cleared. Choose a model and press its button.")
                  : mxArray::String("Unknown action \"" + action.text() + "\": nothing was drawn.");
  }
  mlfNSet(mclReadVar(v.nh, "nh"), constants->string, mclReadVar(v.stemp, "stemp"));
}

// A failed model action leaves, beside its error, which box (if any) held a value it could not
// use, so the window can name it. Finding it must not replace the error that is on its way.
void noteInputFault(const mxArray& action) noexcept {
  try {
    mclNoteInputFault(describeInputFault(action.text()));
  } catch (...) {
    // Without the note the error still goes out as it is.
  }
}

// A model action that ran with a box whose value it took in a surprising way (a card count that
// is not a number: every step went down) leaves a warning for the window, beside its result.
void noteSurprisingInput(const mxArray& action) noexcept {
  try {
    const std::string warning = describeSurprisingInput(action.text());
    if (!warning.empty()) mclNoteInputWarning(warning);
  } catch (...) {
    // The run and its result stand without the warning.
  }
}

void Mmeandrixsw(const mxArray* action_in) {
  mclBodyFrame frame(&_local_function_table_meandrixsw);
  const mclInput action = mclCopyArray(action_in);
  Variables v;
  v.target = constants->ten;
  v.exceedance = constants->zero;

  const mxArray& chosen = mclReadInput(action, "action");
  if (mclSwitchCompare(chosen, constants->clear)) {
    mclPrintAns(&v.ans, mlfNCla(0));
  } else if (const Model* model = findModel(chosen)) {
    try {
      runModel(v, *model);
    } catch (const mclError&) {
      noteInputFault(chosen);
      throw;
    }
    if (readsBoxes(*model)) noteSurprisingInput(chosen);
  }
  report(v, chosen);
}

}  // namespace

void InitializeModule_meandrixsw() {
  constants.build();
  registerUpChanceFunction();  // the window shows the chance of its card boxes as they are typed
}

void TerminateModule_meandrixsw() { constants.free(); }

void mlxMeandrixsw(int nlhs, mxArray[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 0, constants->outputsMessage.get(), nrhs, 1,
                 constants->inputsMessage.get());
  const mclInputSlots<1> in(nrhs, prhs);
  Mmeandrixsw(in[0]);
}

void mlfMeandrixsw(const mxArray* action) { Mmeandrixsw(action); }
