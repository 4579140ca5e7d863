// Line specifications of plot: a colour letter (b g r c m y k w), a line style (- -- : -.)
// and a marker (o + * . x s d ^ v > < p h), each at most once, in any order: "r-.", "k--o",
// "o". A marker alone means markers without a connecting line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/color.h"

namespace graphics {

struct LineSpec {
  std::optional<Rgb> color;
  std::string lineStyle = "-";  // "none" when only a marker was given
  std::string marker = "none";
};

// Raises an error that quotes the text and names the problem.
LineSpec parseLineSpec(std::string_view text);

}  // namespace graphics
