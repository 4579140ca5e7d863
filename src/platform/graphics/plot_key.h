// What a plot says about itself besides its lines, worked out from the axes alone (no
// drawing here):
//   - a key: "KeyStyles" pairs line specifications ("b", "r-.", "g:") with "KeyNames"; an
//     entry shows for each specification that at least one visible line of the axes is drawn
//     with, in that line's style;
//   - a target: a thin horizontal line at each value of "TargetY" (none while it is empty);
//   - a band: a light strip between the two values of "BandY", shown while a visible line is
//     drawn with "BandStyle" (always, when that is empty), in that style's colour.
// The key lists the models first, then the band, then the target.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/color.h"

namespace graphics {

class Axes;

struct KeyEntry {
  enum class Kind { Line, Band, Target } kind;
  Rgb color;
  std::string lineStyle;  // "-", "--", ":", "-." for a line
  std::string text;
};

struct Band {
  double lo, hi;
  Rgb color;
};

// The colour of target lines.
inline constexpr Rgb kTargetColor{0.85, 0.33, 0.0};

std::vector<KeyEntry> keyEntries(const Axes& axes);
std::optional<Band> bandShown(const Axes& axes);
std::vector<double> targetLines(const Axes& axes);  // the finite values of TargetY

}  // namespace graphics
