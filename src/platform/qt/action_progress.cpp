#include "platform/qt/action_progress.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "platform/runtime/interrupt.h"

namespace qtui {

namespace {

// Paints what is pending without taking input: a click during the action must not start a
// second action inside the first.
void repaintPending() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

void installActionProgress(bool withWindows) {
  mclInstallInterruptHandler();
  mclSetRepaintHook(withWindows ? repaintPending : nullptr, 250);
}

}  // namespace qtui
