/*
 * Keeps one action's progress counts, its fault note and its warning notes in file-scope state
 * that every call shares, and calls the front end's input hook from progress reports no more than
 * once per interval. Warnings accumulate until taken, each later one after a newline, while a new
 * fault note replaces any earlier one.
 */
#include "platform/runtime/action_report.h"

#include <chrono>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kInputInterval = std::chrono::milliseconds(100);

mclActionCounts counts;
std::string inputFault;
std::string inputWarning;
void (*inputHook)() = nullptr;
Clock::time_point lastInput;

}  // namespace

void mclReportActionProgress(double done, double total) {
  counts = {done, total};
  if (!inputHook) return;
  const Clock::time_point now = Clock::now();
  // Reports closer together than the interval only store the counts, so frequent reports do not
  // call the hook each time.
  if (now - lastInput < kInputInterval) return;
  lastInput = now;
  inputHook();
}

void mclSetActionInputHook(void (*hook)()) { inputHook = hook; }

mclActionCounts mclActionProgress() { return counts; }

void mclResetActionProgress() {
  counts = {};
  inputFault.clear();
  inputWarning.clear();
}

void mclNoteInputFault(std::string text) { inputFault = std::move(text); }

std::string mclTakeInputFault() { return std::exchange(inputFault, {}); }

void mclNoteInputWarning(const std::string& text) {
  inputWarning += (inputWarning.empty() ? "" : "\n") + text;
}

std::string mclTakeInputWarning() { return std::exchange(inputWarning, {}); }
