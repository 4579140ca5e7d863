// What a figure window does by itself, beside the controls of its layout, each on a key:
//   Esc      stops the running action (the Stop button of the status strip does the same)
//   Ctrl+C   copies the picture of the plot (an edit box with the focus copies its text instead)
//   Ctrl+S   saves the picture as PNG, SVG or PDF, through a file dialog
//   F1       opens the help
//   Ctrl+Q   closes every window, which ends the program
// Copying and saving say in the window's status strip where the picture went, or why not.
#pragma once

#include <QString>

namespace qtui {

class FigureWindow;

void installWindowShortcuts(FigureWindow& window);

// The commands behind the keys (also for tests, which cannot use a file dialog).
void copyPictureOf(FigureWindow& window);
void savePictureOf(FigureWindow& window, const QString& file);
void stopRunningAction();

}  // namespace qtui
