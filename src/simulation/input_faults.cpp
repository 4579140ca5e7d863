/*
 * Explains what the user typed in the boxes of one window action that is wrong or surprising.
 * boxesOf lists the boxes an action reads, with card boxes in red-then-black pairs. Each box is
 * found by its tag, its String is read and converted as a run converts it, and the value is judged
 * by the kind of number the box wants. describeInputFault returns the first problem with a hint of
 * what to type. describeSurprisingInput collects a note for every problem, with what the run did
 * with that value.
 */
#include "simulation/input_faults.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/array/text.h"
#include "platform/graphics/graphics.h"
#include "simulation/run_limits.h"
#include "simulation/up_chance.h"

namespace {

// The kind of value a box accepts, which picks both the checks in problemWith and the hint in
// whatToType.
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
  // An action not listed has no boxes, so both describe functions give an empty string for it.
  if (action == "Walk" || action == "AbsWalk") boxes = {walkRed, walkBlack};
  else if (action == "BiasWalk" || action == "AbsBiasWalk") boxes = {biasRed, biasBlack};
  else if (action == "GaiaWalk") boxes = {gaiaRed, gaiaBlack};
  else return {};
  boxes.insert(boxes.end(), common.begin(), common.end());
  // Gaia's extra card boxes keep the red-then-black order that describeSurprisingInput pairs them
  // by.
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
  // Checks run from the text to the number, and the first failure is the answer; NaN is tested
  // before infinity because isfinite is false for both.
  if (value.isEmpty() || !value.hasNumbers()) return "is not a number";
  if (value.numel() > 1) return "holds more than one number";
  const double v = value.scalar();
  if (std::isnan(v)) return "is not a number (NaN)";
  if (!std::isfinite(v)) return "is infinite";
  if (wanted == Wanted::CardCount && v < 0) return "is negative";
  // For example, 2.5 and 0 both fail here while 3 passes; AnyNumber accepts any single finite
  // number, negatives included.
  if (wanted == Wanted::PositiveWhole && (v < 1 || v != std::floor(v))) return "is not a whole number of 1 or more";
  if (wanted == Wanted::Whole && (v < 0 || v != std::floor(v))) return "is not a whole number of 0 or more";
  return {};
}

// A String that is not text counts as nothing typed.
std::string typedIn(const mxArray& text) { return text.isChar() ? text.text() : std::string(); }

// The box's String and the value a run reads from it; false when the window has no such box.
bool readBox(const Box& box, std::string& typed, mxArray& value) {
  const mxArray handle = mlfFindobj({mxArray::String("Tag"), mxArray::String(box.tag)});
  // No box with the tag, or more than one, counts as no box.
  if (handle.numel() != 1) return false;
  const mxArray text = mlfNGet(handle, mxArray::String("String"));
  typed = typedIn(text);
  value = mlfStr2num(text);
  return true;
}

// What a run did with the value of a box other than a card count, when it held a problem.
std::string whatTheRunDid(const Box& box, const mxArray& value) {
  const std::string name = box.tag;
  if (name == "TargetBox") {
    // -Inf gets the every-walk note; any other empty or single value that had a problem gets the
    // no-walk note, and several numbers fall through to the general note.
    if (value.numel() == 1 && value.scalar() == -INFINITY) return "so every walk exceeded it";
    if (value.numel() <= 1) return "so no walk could exceed it";
  }
  if (name == "NumWalksBox") {
    const auto walks = static_cast<long long>(passesUpTo(value));
    // Singular and plural wording, for example "so 1 walk was drawn" against "so 3 walks were
    // drawn".
    return walks == 1 ? "so 1 walk was drawn" : "so " + std::to_string(walks) + " walks were drawn";
  }
  return "and the run went on with it, so its result may not mean what you expect";
}

// `problem` of a pair of card boxes, with what the run did with the chance they gave.
std::string pairNote(const std::string& problem, const mxArray& red, const mxArray& black) {
  mxArray p;
  try {
    // When the pair gives no chance at all, the note is dropped rather than guessing what the run
    // did.
    p = upProbability(red, black);
  } catch (const mclError&) {
    return {};
  }
  // Every comparison with an empty or NaN chance is false: the step goes down.
  const bool oneChance = p.numel() == 1 && p.hasNumbers();
  std::string did = "so every step drawn with these cards went down";
  if (oneChance && p.scalar() >= 1) {
    did = "so every step drawn with these cards went up";
  } else if (oneChance && p.scalar() > 0) {
    char chance[32];
    std::snprintf(chance, sizeof chance, "%.4f", p.scalar());
    did = std::string("so a step drawn with these cards went up with a chance of ") + chance;
  }
  return problem + ", " + did + ".";
}

}  // namespace

std::string cardCountProblem(const std::string& text, const mxArray& value) {
  return problemWith(text, value, Wanted::CardCount);
}

std::string describeSurprisingInput(std::string_view action) {
  const std::vector<Box> boxes = boxesOf(action);
  std::vector<std::string> notes;
  // Card boxes come in pairs (red, black), in the order boxesOf lists them.
  const Box* red = nullptr;
  std::string redTyped;
  mxArray redValue;
  for (const Box& box : boxes) {
    std::string typed;
    mxArray value;
    if (!readBox(box, typed, value)) {
      // Clears a red box waiting for its partner, so that it is not judged with a box of another
      // pair.
      red = nullptr;  // a pair without one of its boxes says nothing
      continue;
    }
    const std::string problem = problemWith(typed, value, box.wanted);
    // Non-card boxes are judged alone and do not clear a waiting red box.
    if (box.wanted != Wanted::CardCount) {
      if (!problem.empty())
        notes.push_back(std::string(box.name) + ": \"" + typed + "\" " + problem + ", " +
                        whatTheRunDid(box, value) + ".");
      continue;
    }
    if (!red) {  // the red box of a pair: judged with its black box
      red = &box;
      redTyped = typed;
      redValue = value;
      continue;
    }
    // The red box is judged first, then the black, then the case where both are 0; only the first
    // problem found names the pair.
    const std::string redProblem = problemWith(redTyped, redValue, Wanted::CardCount);
    std::string first;
    if (!redProblem.empty())
      first = std::string(red->name) + ": \"" + redTyped + "\" " + redProblem;
    else if (!problem.empty())
      first = std::string(box.name) + ": \"" + typed + "\" " + problem;
    else if (redValue.scalar() == 0 && value.scalar() == 0)
      first = std::string(red->name) + " and " + box.name + " are both 0: there is no card to draw";
    if (!first.empty()) {
      const std::string note = pairNote(first, redValue, value);
      if (!note.empty()) notes.push_back(note);
    }
    red = nullptr;
  }
  std::string all;
  // Notes are joined with a newline between them; no notes give an empty string.
  for (const std::string& note : notes) all += (all.empty() ? "" : "\n") + note;
  return all;
}

std::string describeInputFault(std::string_view action) {
  // Returns at the first box with a problem, in boxesOf order, so only one problem is named.
  for (const Box& box : boxesOf(action)) {
    const mxArray handle = mlfFindobj({mxArray::String("Tag"), mxArray::String(box.tag)});
    if (handle.numel() != 1) continue;
    const mxArray text = mlfNGet(handle, mxArray::String("String"));
    // A String that is not text is skipped here, whereas describeSurprisingInput still judges its
    // value.
    if (!text.isChar()) continue;
    const std::string typed = text.text();
    const std::string problem = problemWith(typed, mlfStr2num(text), box.wanted);
    if (!problem.empty())
      return std::string(box.name) + ": \"" + typed + "\" " + problem + ". " + whatToType(box.wanted);
  }
  return {};
}
