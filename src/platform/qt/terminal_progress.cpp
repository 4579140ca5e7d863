/*
 * Keeps one rewritten progress line on standard error through repeated calls, and wipes it when
 * the action ends. Three file-level variables hold the action's start time, its last count and
 * whether a line is showing.
 */
#include "platform/qt/terminal_progress.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "platform/qt/action_feedback.h"
#include "platform/qt/status_strip.h"
#include "platform/runtime/action_report.h"

namespace qtui {
namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point started;
double lastDone = -1;
bool lineShown = false;

}  // namespace

void showTerminalProgress() {
  const mclActionCounts counts = mclActionProgress();
  // A count below the last one, or the -1 left by endTerminalProgress, marks a new action and
  // restarts the clock.
  if (counts.done < lastDone || lastDone < 0) started = Clock::now();  // a new action
  lastDone = counts.done;
  if (counts.total <= 0 || !isatty(STDERR_FILENO)) return;
  if (Clock::now() - started < std::chrono::milliseconds(ActionFeedback::kShowProgressAfterMs)) return;
  // "\r" returns to the start of the line, and "\033[K" erases what a longer earlier line left.
  std::fprintf(stderr, "\r%s of %s walks done (Ctrl+C stops)\033[K",
               qPrintable(countText(counts.done)), qPrintable(countText(counts.total)));
  std::fflush(stderr);
  lineShown = true;
}

void endTerminalProgress() {
  lastDone = -1;
  if (!lineShown) return;
  lineShown = false;
  std::fprintf(stderr, "\r\033[K");
  std::fflush(stderr);
}

}  // namespace qtui
