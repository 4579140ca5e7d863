// Keeps the window alive during a long action: Ctrl+C in the console stops the action, and
// the window repaints a few times a second so the lines appear as they are drawn.
#pragma once

namespace qtui {

// Installs the Ctrl+C handler and the repaint used while an action runs. With no window
// system (headless) there is nothing to repaint and only Ctrl+C is handled.
void installActionProgress(bool withWindows);

}  // namespace qtui
