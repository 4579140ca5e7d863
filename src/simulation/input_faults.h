// When a model action fails, the box whose value caused it, in plain words: which box, what it
// holds and what it should hold. Looked for only after the failure, in the order the action
// reads its boxes, so the action itself runs exactly as before.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/runtime.h"

// `action` is the model action's name ("Walk", "GaiaWalk", ...). Empty when every box the
// action reads holds a usable value.
std::string describeInputFault(std::string_view action);

// When a model action ran, every box it read whose value it took in a way the user may not
// expect (a card count that is not a number makes every step go down, a target that is not a
// number is never exceeded), each in plain words with what the run did with it. Empty when
// every box held a usable value.
std::string describeSurprisingInput(std::string_view action);

// What is wrong with a card count typed as `text` and read as `value` ("is negative"), or "".
std::string cardCountProblem(const std::string& text, const mxArray& value);
