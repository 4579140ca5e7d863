// Progress of a long action in a run without windows: when standard error is a terminal, a
// line there says how many walks are done of how many, rewritten in place a few times a second
// and wiped when the action ends. Nothing is written to a pipe or a file, so logs and the
// console output stay as they are.
#pragma once

namespace qtui {

// From the front end's progress call; shows the line once the action has run half a second.
void showTerminalProgress();
// The action ended: wipes the line, if one was shown.
void endTerminalProgress();

}  // namespace qtui
