// When a model action fails, the box whose value caused it, in plain words: which box, what it
// holds and what it should hold. Looked for only after the failure, in the order the action
// reads its boxes, so the action itself runs exactly as before.
#pragma once

#include <string>
#include <string_view>

// `action` is the model action's name ("Walk", "GaiaWalk", ...). Empty when every box the
// action reads holds a usable value.
std::string describeInputFault(std::string_view action);
