// The chance of an up step that a model uses, from its two card counts, and the window's
// display of it beside the card boxes, updated as they are typed:
//
//   upchance(REDTAG, BLACKTAG)   the chance for what the boxes tagged REDTAG and BLACKTAG show
//                                now (typed, even before it is committed), as a short text:
//                                "0.62", or "—" when the counts give no usable chance. Run as
//                                a control's TypingFcn, that control (gcbo) shows the text and
//                                its tooltip says how it was worked out, or why there is none.
#pragma once

#include <string>

#include "platform/runtime/runtime.h"

// red / (red + black), worked out as a run works it out.
mxArray upProbability(const mxArray& red, const mxArray& black);

// What the display beside the boxes shows for the box texts `redText` and `blackText`.
struct UpChanceText {
  std::string shown;      // "0.62", or "—"
  std::string explained;  // the working, or what is wrong and what a run does with it
};
UpChanceText describeUpChance(const mxArray& redText, const mxArray& blackText);

// Registers upchance for calls by name (later calls change nothing).
void registerUpChanceFunction();
