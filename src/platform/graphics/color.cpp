/*
 * Maps colour names and single letters to RGB triples using one table of eight colours. Name
 * lookup ignores case by lowering the name into a fixed stack buffer. Letter lookup is exact.
 */
#include "platform/graphics/color.h"

#include <algorithm>
#include <cctype>

namespace graphics {
namespace {

struct NamedColor {
  char letter;
  const char* name;
  Rgb rgb;
};

constexpr NamedColor kNamedColors[] = {
    {'b', "blue", {0, 0, 1}},   {'g', "green", {0, 1, 0}},   {'r', "red", {1, 0, 0}},
    {'c', "cyan", {0, 1, 1}},   {'m', "magenta", {1, 0, 1}}, {'y', "yellow", {1, 1, 0}},
    {'k', "black", {0, 0, 0}},  {'w', "white", {1, 1, 1}},
};

std::string_view lowered(std::string_view text, char* buffer, std::size_t size) {
  // At most size characters are lowered; the returned view covers only the buffer.
  const std::size_t n = std::min(text.size(), size);
  for (std::size_t i = 0; i < n; ++i)
    buffer[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  return {buffer, n};
}

}  // namespace

std::optional<Rgb> colorFromName(std::string_view name) {
  char buffer[16];
  // Names longer than the 16-character buffer are rejected before lowering; no name in the table
  // is that long.
  if (name.size() > sizeof buffer) return std::nullopt;
  const std::string_view lower = lowered(name, buffer, sizeof buffer);
  for (const NamedColor& c : kNamedColors)
    if (lower == c.name || (lower.size() == 1 && lower[0] == c.letter)) return c.rgb;
  return std::nullopt;
}

// The match is case-sensitive and compares against the letters only, never the full names.
std::optional<Rgb> colorFromLetter(char letter) {
  for (const NamedColor& c : kNamedColors)
    if (letter == c.letter) return c.rgb;
  return std::nullopt;
}

}  // namespace graphics
