// --grab: a PNG of the current figure's window as shown, controls included.
#pragma once

#include <string>

namespace qtui {

class FrontEnd;

// Raises an mclError when there is no figure or the file cannot be written.
void grabCurrentFigure(const FrontEnd& frontEnd, const std::string& file);

}  // namespace qtui
