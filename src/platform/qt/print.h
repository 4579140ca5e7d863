// Printing the current figure to a file (--print FILE): PNG, SVG or PDF by the extension.
#pragma once

#include <string>

// Returns false, after saying why on the console, when the figure could not be printed.
bool mclPrintFigureToFile(const std::string& file);
