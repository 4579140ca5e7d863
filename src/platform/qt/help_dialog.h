// The short explanation a learner opens with F1 or the window's help control: what each model
// does, how card counts become the chance of a step up, what the target means, what the
// absolute forms judge, and the window's keys. One help window at a time; opening it again
// brings it forward.
#pragma once

class QWidget;

namespace qtui {

void showHelp(QWidget* parent);

}  // namespace qtui
