#include "simulation/input_faults.h"

#include <cmath>
#include <vector>

#include "platform/array/text.h"
#include "platform/graphics/graphics.h"

namespace {

enum class Wanted { CardCount, PositiveWhole, Whole, AnyNumber };

struct Box {
  const char* tag;
  const char* name;  // as the window labels it
  Wanted wanted;
};

std::vector<Box> boxesOf(std::string_view action) {
  const Box walkRed{"RedWalkBox", "Red cards (Random Walk model)", Wanted::CardCount};
  const Box walkBlack{"BlackWalkBox", "Black cards (Random Walk model)", Wanted::CardCount};
  const Box biasRed{"RedBiasBox", "Red cards (Biased Random Walk model)", Wanted::CardCount};
  const Box biasBlack{"BlackBiasBox", "Black cards (Biased Random Walk model)", Wanted::CardCount};
  const Box gaiaRed{"RedGaiaBox", "Red cards inside the band", Wanted::CardCount};
  const Box gaiaBlack{"BlackGaiaBox", "Black cards inside the band", Wanted::CardCount};
  const std::vector<Box> common = {{"NumBox", "Positions per walk", Wanted::PositiveWhole},
                                   {"TargetBox", "Target", Wanted::AnyNumber},
                                   {"NumWalksBox", "Number of walks", Wanted::Whole}};
  std::vector<Box> boxes;
  if (action == "Walk" || action == "AbsWalk") boxes = {walkRed, walkBlack};
  else if (action == "BiasWalk" || action == "AbsBiasWalk") boxes = {biasRed, biasBlack};
  else if (action == "GaiaWalk") boxes = {gaiaRed, gaiaBlack};
  else return {};
  boxes.insert(boxes.end(), common.begin(), common.end());
  if (action == "GaiaWalk")
    boxes.insert(boxes.end(), {{"RedGaiaUpperBox", "Red cards above the upper bound", Wanted::CardCount},
                               {"BlackGaiaUpperBox", "Black cards above the upper bound", Wanted::CardCount},
                               {"RedGaiaLowerBox", "Red cards below the lower bound", Wanted::CardCount},
                               {"BlackGaiaLowerBox", "Black cards below the lower bound", Wanted::CardCount},
                               {"GaiaLowerBox", "Lower bound", Wanted::AnyNumber},
                               {"GaiaUpperBox", "Upper bound", Wanted::AnyNumber}});
  return boxes;
}

const char* whatToType(Wanted wanted) {
  switch (wanted) {
    case Wanted::CardCount: return "Type a count of cards: one number, 0 or more.";
    case Wanted::PositiveWhole: return "Type one whole number, 1 or more.";
    case Wanted::Whole: return "Type one whole number, 0 or more.";
    case Wanted::AnyNumber: break;
  }
  return "Type one number.";
}

// What is wrong with the value read from a box's text, or nothing.
std::string problemWith(const std::string& text, const mxArray& value, Wanted wanted) {
  if (text.find("\xE2\x88\x92") != std::string::npos)  // U+2212, pasted from documents
    return "uses the sign \xE2\x88\x92 where a minus sign - is needed";
  if (value.isEmpty() || !value.hasNumbers()) return "is not a number";
  if (value.numel() > 1) return "holds more than one number";
  const double v = value.scalar();
  if (std::isnan(v)) return "is not a number (NaN)";
  if (!std::isfinite(v)) return "is infinite";
  if (wanted == Wanted::CardCount && v < 0) return "is negative";
  if (wanted == Wanted::PositiveWhole && (v < 1 || v != std::floor(v))) return "is not a whole number of 1 or more";
  if (wanted == Wanted::Whole && (v < 0 || v != std::floor(v))) return "is not a whole number of 0 or more";
  return {};
}

}  // namespace

std::string describeInputFault(std::string_view action) {
  for (const Box& box : boxesOf(action)) {
    const mxArray handle = mlfFindobj({mxArray::String("Tag"), mxArray::String(box.tag)});
    if (handle.numel() != 1) continue;
    const mxArray text = mlfNGet(handle, mxArray::String("String"));
    if (!text.isChar()) continue;
    const std::string typed = text.text();
    const std::string problem = problemWith(typed, mlfStr2num(text), box.wanted);
    if (!problem.empty())
      return std::string(box.name) + ": \"" + typed + "\" " + problem + ". " + whatToType(box.wanted);
  }
  return {};
}
