// What a running action tells the front end besides its errors: how far it has come, and, when
// it fails because of a value the user typed, which box was at fault in plain words. The front
// end shows both in the window; nothing here prints.
#pragma once

#include <string>

struct mclActionCounts {
  double done = 0;   // walks finished so far
  double total = 0;  // walks asked for (0 while not known)
};

// The action is at `done` of `total` pieces of work. Every tenth of a second or so this also
// calls the input hook, through which the front end keeps the window answering (Esc, Stop,
// closing) even while its repaints are spaced out by their cost.
void mclReportActionProgress(double done, double total);
void mclSetActionInputHook(void (*hook)());
mclActionCounts mclActionProgress();
// Back to nothing known (a new action starts).
void mclResetActionProgress();

// A failing action says what in the user's input caused it ("Positions per walk: ..."); the
// front end takes the note when it shows the error, so a note never outlives its error.
void mclNoteInputFault(std::string text);
std::string mclTakeInputFault();

// An action that ran, but took a value the user typed in a way they may not expect ("Red
// cards: "abc" is not a number, so every step went down"), says so; the front end takes the
// note when the action has ended and shows it beside the action's result. Notes of the actions
// of one callback are kept one per line.
void mclNoteInputWarning(const std::string& text);
std::string mclTakeInputWarning();
