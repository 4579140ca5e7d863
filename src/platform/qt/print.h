// Printing the current figure: the print handler behind print(...) and mlfNPrint, and --print.
//
// A printed picture shows the figure's axes on its background, never its controls
// (print_picture.h). Options are read by print_options.h. With no file name the picture goes
// to the clipboard as SVG and PNG together (clipboard.h); where no other program can read a
// clipboard (headless, offscreen) it is written instead to the first free name of
// meandrix-figure-1.svg, meandrix-figure-2.svg, ... in the current folder, and the console
// says which.
#pragma once

#include <string>
#include <vector>

#include "platform/array/mxArray.h"

namespace qtui {

// The print handler the front end gives the graphics model. Raises an mclError with the
// reason when the options are wrong, there is no figure, or the picture cannot be written.
void printCurrentFigure(const std::vector<mxArray>& options);

}  // namespace qtui

// --print FILE: the format from the extension (.png, .svg, .pdf). Returns false, after saying
// why on the console, when the figure could not be printed.
bool mclPrintFigureToFile(const std::string& file);
