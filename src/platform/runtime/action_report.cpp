#include "platform/runtime/action_report.h"

#include <utility>

namespace {

mclActionCounts counts;
std::string inputFault;

}  // namespace

void mclReportActionProgress(double done, double total) { counts = {done, total}; }

mclActionCounts mclActionProgress() { return counts; }

void mclResetActionProgress() {
  counts = {};
  inputFault.clear();
}

void mclNoteInputFault(std::string text) { inputFault = std::move(text); }

std::string mclTakeInputFault() { return std::exchange(inputFault, {}); }
