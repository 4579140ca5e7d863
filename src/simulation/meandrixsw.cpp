#include "simulation/meandrixsw.h"

#include <cmath>

#include "platform/graphics/graphics.h"
#include "platform/runtime/action_report.h"
#include "platform/runtime/interrupt.h"
#include "simulation/getgaiawalk.h"
#include "simulation/getwalk.h"
#include "simulation/input_faults.h"
#include "simulation/run_limits.h"
#include "utilities/cla.h"

const mclLocalFunctionTable _local_function_table_meandrixsw = {0, nullptr};

namespace {

// Module constants, in the order they are built.
mxArray* _mxarray0_;   // outputs message (0)
mxArray* _mxarray1_;   // inputs message (1)
mxArray* _mxarray2_;   // 10
mxArray* _mxarray3_;   // 0
mxArray* _mxarray4_;   // "Clear"
mxArray* _mxarray5_;   // "Walk"
mxArray* _mxarray6_;   // "BiasWalk"
mxArray* _mxarray7_;   // "GaiaWalk"
mxArray* _mxarray8_;   // "AbsWalk"
mxArray* _mxarray9_;   // "AbsBiasWalk"
mxArray* _mxarray10_;  // "AbsGaiaWalk"
mxArray* _mxarray11_;  // "Tag"
mxArray* _mxarray12_;  // "RedWalkBox"
mxArray* _mxarray13_;  // "String"
mxArray* _mxarray14_;  // "BlackWalkBox"
mxArray* _mxarray15_;  // "NumBox"
mxArray* _mxarray16_;  // "TargetBox"
mxArray* _mxarray17_;  // "NumWalksBox"
mxArray* _mxarray18_;  // 1
mxArray* _mxarray19_;  // "b"
mxArray* _mxarray20_;  // "on"
mxArray* _mxarray21_;  // "auto"
mxArray* _mxarray22_;  // "Random Walk model"
mxArray* _mxarray23_;  // "RedBiasBox"
mxArray* _mxarray24_;  // "BlackBiasBox"
mxArray* _mxarray25_;  // 0.2, the shift of the biased walk's lines
mxArray* _mxarray26_;  // "r-."
mxArray* _mxarray27_;  // "Biased Random Walk model (Anthropogenic)"
mxArray* _mxarray28_;  // "RedGaiaBox"
mxArray* _mxarray29_;  // "BlackGaiaBox"
mxArray* _mxarray30_;  // "RedGaiaUpperBox"
mxArray* _mxarray31_;  // "BlackGaiaUpperBox"
mxArray* _mxarray32_;  // "RedGaiaLowerBox"
mxArray* _mxarray33_;  // "BlackGaiaLowerBox"
mxArray* _mxarray34_;  // "GaiaLowerBox"
mxArray* _mxarray35_;  // "GaiaUpperBox"
mxArray* _mxarray36_;  // 0.2, the shift of the self-correcting walk's lines
mxArray* _mxarray37_;  // "g:"
mxArray* _mxarray38_;  // "Self-correcting Oscillations model (Gaia)"
mxArray* _mxarray39_;  // "Random Walk model, Absolute values,"
mxArray* _mxarray40_;  // "Biased Random Walk model (Anthropogenic),Absolute Values,"
mxArray* _mxarray41_;  // 26
mxArray* _mxarray42_;  // 16
mxArray* _mxarray43_;  // 50
mxArray* _mxarray44_;  // 25
mxArray* _mxarray45_;  // -10
mxArray* _mxarray46_;  // "Self-correcting Oscillations model (Gaia), Absolute values,"
mxArray* _mxarray47_;  // "ResBox"
mxArray* _mxarray48_;  // first half of the result sentence
mxArray* _mxarray49_;  // 100
mxArray* _mxarray50_;  // second half of the result sentence

enum class Model { Walk, BiasWalk, GaiaWalk, AbsWalk, AbsBiasWalk, AbsGaiaWalk };

bool isSelfCorrecting(Model m) { return m == Model::GaiaWalk || m == Model::AbsGaiaWalk; }
bool isAbsolute(Model m) {
  return m == Model::AbsWalk || m == Model::AbsBiasWalk || m == Model::AbsGaiaWalk;
}

// The variables of one call of the switchyard; unassigned ones stay uninitialised.
struct Variables {
  mxArray nh, stemp, red, black, nsteps, target, nwalks, p, redup, blackup, reddown, blackdown,
      pup, pdown, upbound, lowbound, xtime, w, exceedance, stemph, stemp2, ans;
};

// The number from the box with `tag`: found by tag, its "String" read and converted.
mxArray readBox(Variables& v, const mxArray& tag) {
  v.nh = mlfFindobj({*_mxarray11_, tag});
  v.stemp = mlfNGet(mclReadVar(v.nh, "nh"), *_mxarray13_);
  return mlfStr2num(mclReadVar(v.stemp, "stemp"));
}

// Refuses a run beyond what the plot can hold before anything of it is drawn or allocated:
// the result box says why, and the call ends with the same text as its error.
void refuseIfTooLarge(const mxArray& nsteps, const mxArray& nwalks) {
  const std::string refusal = refusalOf(nsteps, nwalks);
  if (refusal.empty()) return;
  mlfNSet(mlfFindobj({*_mxarray11_, *_mxarray47_}), *_mxarray13_, mxArray::String(refusal));
  mclRaise(refusal);
}

// For one whole number of positions, the x-values 1..nsteps of the signed models are held as a
// range instead of a row: the same numbers, none of them made.
bool isOneWholeCount(const mxArray& nsteps) {
  if (!nsteps.isDouble() || nsteps.numel() != 1) return false;
  const double n = nsteps.scalar();
  return n >= 1 && n <= kMostPositionsHeld && std::floor(n) == n;
}

void readParameters(Variables& v, Model model) {
  const mxArray* redTag = model == Model::Walk || model == Model::AbsWalk ? _mxarray12_
                          : model == Model::GaiaWalk                        ? _mxarray28_
                                                                            : _mxarray23_;
  const mxArray* blackTag = model == Model::Walk || model == Model::AbsWalk ? _mxarray14_
                            : model == Model::GaiaWalk                        ? _mxarray29_
                                                                              : _mxarray24_;
  v.red = readBox(v, *redTag);
  v.black = readBox(v, *blackTag);
  v.nsteps = readBox(v, *_mxarray15_);
  v.target = readBox(v, *_mxarray16_);
  v.nwalks = readBox(v, *_mxarray17_);
  if (model == Model::GaiaWalk) {
    v.redup = readBox(v, *_mxarray30_);
    v.blackup = readBox(v, *_mxarray31_);
    v.reddown = readBox(v, *_mxarray32_);
    v.blackdown = readBox(v, *_mxarray33_);
    v.lowbound = readBox(v, *_mxarray34_);
    v.upbound = readBox(v, *_mxarray35_);
  }
}

// The fixed run of "AbsGaiaWalk", which reads no box.
void assignFixedParameters(Variables& v) {
  v.red = *_mxarray41_;
  v.black = *_mxarray42_;
  v.nsteps = *_mxarray43_;
  v.nwalks = *_mxarray44_;
  v.redup = *_mxarray42_;
  v.blackup = *_mxarray41_;
  v.reddown = *_mxarray41_;
  v.blackdown = *_mxarray42_;
  v.upbound = *_mxarray2_;
  v.lowbound = *_mxarray45_;
}

// count / (count + other): the chance of an up step from two card counts.
mxArray upProbability(const mxArray& redCards, const mxArray& blackCards) {
  return mclMrdivide(redCards, mclPlus(redCards, blackCards));
}

mxArray nextWalk(Variables& v, Model model) {
  if (isSelfCorrecting(model))
    return mlfGetgaiawalk(&mclReadVar(v.nsteps, "nsteps"), &mclReadVar(v.p, "p"),
                          &mclReadVar(v.pup, "pup"), &mclReadVar(v.pdown, "pdown"),
                          &mclReadVar(v.upbound, "upbound"), &mclReadVar(v.lowbound, "lowbound"));
  return mlfGetwalk(&mclReadVar(v.nsteps, "nsteps"), &mclReadVar(v.p, "p"));
}

// A walk passes when its largest position (or distance from the start) is above the target.
void countIfExceeds(Variables& v, const mxArray& judged) {
  if (mclGtBool(mlfMax(judged), mclReadVar(v.target, "target")))
    v.exceedance = mclPlus(mclReadVar(v.exceedance, "exceedance"), *_mxarray18_);
}

void runModel(Variables& v, Model model) {
  if (model == Model::AbsGaiaWalk)
    assignFixedParameters(v);
  else
    readParameters(v, model);

  v.p = upProbability(mclReadVar(v.red, "red"), mclReadVar(v.black, "black"));
  if (isSelfCorrecting(model)) {
    v.pup = upProbability(mclReadVar(v.redup, "redup"), mclReadVar(v.blackup, "blackup"));
    v.pdown = upProbability(mclReadVar(v.reddown, "reddown"), mclReadVar(v.blackdown, "blackdown"));
  }

  const mxArray* style = model == Model::Walk || model == Model::AbsWalk         ? _mxarray19_
                         : model == Model::BiasWalk || model == Model::AbsBiasWalk ? _mxarray26_
                                                                                   : _mxarray37_;
  refuseIfTooLarge(mclReadVar(v.nsteps, "nsteps"), mclReadVar(v.nwalks, "nwalks"));
  const bool xtimeIsRange = !isAbsolute(model) && isOneWholeCount(v.nsteps);
  const double xtimeShift = model == Model::BiasWalk   ? _mxarray25_->scalar()
                            : model == Model::GaiaWalk ? -_mxarray36_->scalar()
                                                       : 0.0;
  if (!isAbsolute(model) && !xtimeIsRange) {
    v.xtime = mlfColon(*_mxarray18_, mclReadVar(v.nsteps, "nsteps"));
    if (model == Model::BiasWalk) v.xtime = mclPlus(mclReadVar(v.xtime, "xtime"), *_mxarray25_);
    if (model == Model::GaiaWalk) v.xtime = mclMinus(mclReadVar(v.xtime, "xtime"), *_mxarray36_);
  }

  const auto passes = static_cast<std::size_t>(passesUpTo(mclReadVar(v.nwalks, "nwalks")));
  for (std::size_t i = 0; i < passes; ++i) {
    mclReportActionProgress(double(i), double(passes));  // the window shows how far it came
    mclPollAction();  // Ctrl+C stops a long run; the window shows the lines as they come
    v.w = nextWalk(v, model);
    if (!isAbsolute(model)) {
      countIfExceeds(v, mclReadVar(v.w, "w"));
      if (xtimeIsRange)
        mlfNPlotOnRange(1, xtimeShift, mclReadVar(v.w, "w"), *style);
      else
        mlfNPlot({mclReadVar(v.xtime, "xtime"), mclReadVar(v.w, "w"), *style});
      mlfHold(*_mxarray20_);
    } else {
      mlfNPlot({mlfAbs(mclReadVar(v.w, "w")), *style});
      mlfHold(*_mxarray20_);
      countIfExceeds(v, mlfAbs(mclReadVar(v.w, "w")));
    }
  }
  mclPrintAns(&v.ans, mlfAxis(*_mxarray21_));

  switch (model) {
    case Model::Walk: v.stemph = *_mxarray22_; break;
    case Model::BiasWalk: v.stemph = *_mxarray27_; break;
    case Model::GaiaWalk: v.stemph = *_mxarray38_; break;
    case Model::AbsWalk: v.stemph = *_mxarray39_; break;
    case Model::AbsBiasWalk: v.stemph = *_mxarray40_; break;
    case Model::AbsGaiaWalk: v.stemph = *_mxarray46_; break;
  }
}

// The result sentence, written into the result box at the end of every call.
void report(Variables& v, const mxArray& action) {
  v.nh = mlfFindobj({*_mxarray11_, *_mxarray47_});
  mclPrintArray(mclPlainVar(v.nh, "nh"), "nh");
  const bool ranAModel = !v.stemph.isUninitialized();
  v.stemp = mlfSprintf(*_mxarray48_, {mclReadVar(v.stemph, "stemph"), mclReadVar(v.target, "target")});
  const mxArray percentage = mclMtimes(
      mclMrdivide(mclReadVar(v.exceedance, "exceedance"), mclReadVar(v.nwalks, "nwalks")),
      *_mxarray49_);
  v.stemp2 = mlfSprintf(*_mxarray50_, {mclReadVar(v.exceedance, "exceedance"),
                                       mclReadVar(v.nwalks, "nwalks"), percentage});
  v.stemp = mlfStrcat({mclReadVar(v.stemp, "stemp"), mclReadVar(v.stemp2, "stemp2")});
  // Without a model run the sentence has no model and no walks to speak of: say what happened.
  if (!ranAModel) {
    v.stemp = mclSwitchCompare(action, *_mxarray4_)
                  ? mxArray::String("The plot is cleared. Choose a model and press its button.")
                  : mxArray::String("Unknown action \"" + action.text() + "\": nothing was drawn.");
  }
  mlfNSet(mclReadVar(v.nh, "nh"), *_mxarray13_, mclReadVar(v.stemp, "stemp"));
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

void Mmeandrixsw(const mxArray* action_in) {
  mclBodyFrame frame(&_local_function_table_meandrixsw);
  const mclInput action = mclCopyArray(action_in);
  Variables v;
  v.target = *_mxarray2_;
  v.exceedance = *_mxarray3_;

  const mxArray& chosen = mclReadInput(action, "action");
  if (mclSwitchCompare(chosen, *_mxarray4_)) {
    mclPrintAns(&v.ans, mlfNCla(0));
  } else {
    const mxArray* names[] = {_mxarray5_, _mxarray6_, _mxarray7_,
                              _mxarray8_, _mxarray9_, _mxarray10_};
    for (int i = 0; i < 6; ++i) {
      if (mclSwitchCompare(chosen, *names[i])) {
        try {
          runModel(v, static_cast<Model>(i));
        } catch (const mclError&) {
          noteInputFault(chosen);
          throw;
        }
        break;
      }
    }
  }
  report(v, chosen);
}

}  // namespace

void InitializeModule_meandrixsw() {
  _mxarray0_ = mclInitializeString(mclRuntimeErrorText("meandrixsw", 1, "outputs", 0));
  _mxarray1_ = mclInitializeString(mclRuntimeErrorText("meandrixsw", 1, "inputs", 1));
  _mxarray2_ = mclInitializeDouble(10);
  _mxarray3_ = mclInitializeDouble(0);
  _mxarray4_ = mclInitializeString(u"Clear");
  _mxarray5_ = mclInitializeString(u"Walk");
  _mxarray6_ = mclInitializeString(u"BiasWalk");
  _mxarray7_ = mclInitializeString(u"GaiaWalk");
  _mxarray8_ = mclInitializeString(u"AbsWalk");
  _mxarray9_ = mclInitializeString(u"AbsBiasWalk");
  _mxarray10_ = mclInitializeString(u"AbsGaiaWalk");
  _mxarray11_ = mclInitializeString(u"Tag");
  _mxarray12_ = mclInitializeString(u"RedWalkBox");
  _mxarray13_ = mclInitializeString(u"String");
  _mxarray14_ = mclInitializeString(u"BlackWalkBox");
  _mxarray15_ = mclInitializeString(u"NumBox");
  _mxarray16_ = mclInitializeString(u"TargetBox");
  _mxarray17_ = mclInitializeString(u"NumWalksBox");
  _mxarray18_ = mclInitializeDouble(1);
  _mxarray19_ = mclInitializeString(u"b");
  _mxarray20_ = mclInitializeString(u"on");
  _mxarray21_ = mclInitializeString(u"auto");
  _mxarray22_ = mclInitializeString(u"Random Walk model");
  _mxarray23_ = mclInitializeString(u"RedBiasBox");
  _mxarray24_ = mclInitializeString(u"BlackBiasBox");
  _mxarray25_ = mclInitializeDouble(0.2);
  _mxarray26_ = mclInitializeString(u"r-.");
  _mxarray27_ = mclInitializeString(u"Biased Random Walk model (Anthropogenic)");
  _mxarray28_ = mclInitializeString(u"RedGaiaBox");
  _mxarray29_ = mclInitializeString(u"BlackGaiaBox");
  _mxarray30_ = mclInitializeString(u"RedGaiaUpperBox");
  _mxarray31_ = mclInitializeString(u"BlackGaiaUpperBox");
  _mxarray32_ = mclInitializeString(u"RedGaiaLowerBox");
  _mxarray33_ = mclInitializeString(u"BlackGaiaLowerBox");
  _mxarray34_ = mclInitializeString(u"GaiaLowerBox");
  _mxarray35_ = mclInitializeString(u"GaiaUpperBox");
  _mxarray36_ = mclInitializeDouble(0.2);
  _mxarray37_ = mclInitializeString(u"g:");
  _mxarray38_ = mclInitializeString(u"Self-correcting Oscillations model (Gaia)");
  _mxarray39_ = mclInitializeString(u"Random Walk model, Absolute values,");
  _mxarray40_ = mclInitializeString(u"Biased Random Walk model (Anthropogenic),Absolute Values,");
  _mxarray41_ = mclInitializeDouble(26);
  _mxarray42_ = mclInitializeDouble(16);
  _mxarray43_ = mclInitializeDouble(50);
  _mxarray44_ = mclInitializeDouble(25);
  _mxarray45_ = mclInitializeDouble(-10);
  _mxarray46_ = mclInitializeString(u"Self-correcting Oscillations model (Gaia), Absolute values,");
  _mxarray47_ = mclInitializeString(u"ResBox");
  _mxarray48_ = mclInitializeString(
      u"Under the %s hypothesis, the simulations exceeded your target values of %i steps");
  _mxarray49_ = mclInitializeDouble(100);
  _mxarray50_ = mclInitializeString(u" a total of %i times in %i trials, or %3.2f percent of the time");
}

void TerminateModule_meandrixsw() {
  mxArray* constants[] = {
      _mxarray0_,  _mxarray1_,  _mxarray2_,  _mxarray3_,  _mxarray4_,  _mxarray5_,  _mxarray6_,
      _mxarray7_,  _mxarray8_,  _mxarray9_,  _mxarray10_, _mxarray11_, _mxarray12_, _mxarray13_,
      _mxarray14_, _mxarray15_, _mxarray16_, _mxarray17_, _mxarray18_, _mxarray19_, _mxarray20_,
      _mxarray21_, _mxarray22_, _mxarray23_, _mxarray24_, _mxarray25_, _mxarray26_, _mxarray27_,
      _mxarray28_, _mxarray29_, _mxarray30_, _mxarray31_, _mxarray32_, _mxarray33_, _mxarray34_,
      _mxarray35_, _mxarray36_, _mxarray37_, _mxarray38_, _mxarray39_, _mxarray40_, _mxarray41_,
      _mxarray42_, _mxarray43_, _mxarray44_, _mxarray45_, _mxarray46_, _mxarray47_, _mxarray48_,
      _mxarray49_, _mxarray50_};
  for (int i = 50; i >= 0; --i) mxDestroyArray(constants[i]);
}

void mlxMeandrixsw(int nlhs, mxArray[], int nrhs, const mxArray* prhs[]) {
  mclCheckCounts(nlhs, 0, _mxarray0_, nrhs, 1, _mxarray1_);
  const mclInputSlots<1> in(nrhs, prhs);
  Mmeandrixsw(in[0]);
}

void mlfMeandrixsw(const mxArray* action) { Mmeandrixsw(action); }
