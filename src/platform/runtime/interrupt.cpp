#include "platform/runtime/interrupt.h"

#include <atomic>
#include <chrono>
#include <csignal>

#include "platform/array/mxError.h"
#include "platform/runtime/repaint_pacing.h"

namespace {

// The text the running action is to stop with, or nullptr while nobody asked it to stop.
using StopText = const char*;

constexpr StopText kCtrlCText = "Interrupted: the action was stopped with Ctrl+C.";

StopText stopTextOf(mclInterruptCause cause) {
  switch (cause) {
    case mclInterruptCause::StopInWindow:
      return "Interrupted: the action was stopped from the window (Esc or Stop).";
    case mclInterruptCause::WindowClosed:
      return "Interrupted: the action was stopped because its window was closed.";
    case mclInterruptCause::CtrlC: break;
  }
  return kCtrlCText;
}

std::atomic<int> actionDepth{0};
std::atomic<StopText> interrupted{nullptr};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<StopText>::is_always_lock_free,
              "the signal handler needs lock-free flags");

void (*progressHook)() = nullptr;
// The hook keeps the window responsive (input, progress), so it runs at its interval; the wait
// is counted from its end and is at least as long as it took, so that however slow it is, the
// action gets at least half the time. The axes pace their own costly redraws (axes_widget.h).
mclRepaintPacing progressPacing{std::chrono::milliseconds(0), 1};

extern "C" void onInterrupt(int) {
  if (actionDepth.load() > 0) {
    interrupted.store(kCtrlCText);
    return;
  }
  // No action to stop: end the program the way Ctrl+C always does.
  std::signal(SIGINT, SIG_DFL);
  std::raise(SIGINT);
}

}  // namespace

mclActionScope::mclActionScope() {
  if (actionDepth.fetch_add(1) == 0) {
    interrupted.store(nullptr);  // a Ctrl+C from before the action does not stop it
    progressPacing.restart(mclRepaintPacing::Clock::now());
  }
}

mclActionScope::~mclActionScope() { actionDepth.fetch_sub(1); }

void mclPollAction() {
  if (const StopText text = interrupted.exchange(nullptr)) mclRaise(text, "MEANDRIX:interrupted");
  if (!progressHook) return;
  const auto start = mclRepaintPacing::Clock::now();
  if (!progressPacing.due(start)) return;
  progressHook();
  progressPacing.painted(start, mclRepaintPacing::Clock::now());
}

bool mclActionRunning() { return actionDepth.load() > 0; }

void mclSetActionProgressHook(void (*hook)(), int intervalMs) {
  progressHook = hook;
  progressPacing.setBase(std::chrono::milliseconds(intervalMs));
  progressPacing.restart(mclRepaintPacing::Clock::now());
}

void mclInstallInterruptHandler() { std::signal(SIGINT, onInterrupt); }

void mclRequestInterrupt(mclInterruptCause cause) {
  if (actionDepth.load() > 0) interrupted.store(stopTextOf(cause));
}
