// Colours: RGB triples of values from 0 to 1, and the eight named colours.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace graphics {

using Rgb = std::array<double, 3>;

// "r" or "red", "b" or "blue", ... "k" or "black", "w" or "white"; any case.
std::optional<Rgb> colorFromName(std::string_view name);
// The one-letter colours of a line specification: b g r c m y k w.
std::optional<Rgb> colorFromLetter(char letter);

}  // namespace graphics
