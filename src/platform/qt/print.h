// Printing the current figure: what the front end does for print(...) and mlfNPrint, and
// --print.
//
// A printed picture shows the figure's axes on its background, never its controls
// (print_picture.h); the model reads the options (graphics/print_options.h). With no file name
// the picture goes to the clipboard as SVG and PNG together (clipboard.h); where no other
// program can read a clipboard (headless, offscreen) it is written instead to the first free
// name of meandrix-figure-1.svg, meandrix-figure-2.svg, ... in the current folder, and the
// console says which. Pictures for the clipboard, and those saved from the window, are cut to
// what the figure shows (print_picture.h: pictureAreaOf); files a script names hold the whole
// client area.
#pragma once

#include <QString>
#include <string>

#include "platform/graphics/print_options.h"

namespace graphics {
class Figure;
}

namespace qtui {

// Prints the current figure as asked. Raises an mclError with the reason when there is no
// figure or the picture cannot be written.
void printCurrentFigure(const graphics::PrintRequest& request);

// The window's own Copy and Save of a figure's picture. Copy returns the file it wrote instead
// when there is no clipboard (empty when the clipboard took it). Both raise an mclError when
// the picture cannot be made or written; the clipboard and any file are then left as they were.
QString copyFigurePicture(const graphics::Figure& figure);
void saveFigurePicture(const graphics::Figure& figure, const QString& file);

}  // namespace qtui

// --print FILE: the format from the extension (.png, .svg, .pdf, in any case). Raises an
// mclError with the reason when the figure could not be printed.
void mclPrintFigureToFile(const std::string& file);
