/*
 * Parses a line specification one position at a time. At each position a line style is tried
 * first, then a colour letter, then a marker. Anything else raises an error that quotes the text
 * and lists the letters allowed. Each kind may appear at most once, and a repeat raises. A marker
 * given without a style sets the line style to "none".
 */
#include "platform/graphics/linespec.h"

#include "platform/array/mxError.h"

namespace graphics {
namespace {

constexpr std::string_view kMarkers = "o+*.xsd^v><ph";

[[noreturn]] void raiseBadSpec(std::string_view text, const std::string& problem) {
  mclRaise("plot: invalid line specification \"" + std::string(text) + "\": " + problem + ".");
}

// The line style starting at `pos`, longest first so "-." and "--" win over "-" and ".".
std::string_view styleAt(std::string_view text, std::size_t pos) {
  // The two-character styles are tried before "-", so "--" is not read as two dashes. substr
  // shortens at the end of the text, so a lone trailing "-" still matches "-".
  for (std::string_view style : {"--", "-.", "-", ":"})
    if (text.substr(pos, style.size()) == style) return style;
  return {};
}

}  // namespace

LineSpec parseLineSpec(std::string_view text) {
  LineSpec spec;
  bool haveStyle = false, haveMarker = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const char c = text[pos];
    // Because styles are tried before markers, the dot in "k-." belongs to the style "-.", while
    // in "r." the dot is a marker.
    if (const std::string_view style = styleAt(text, pos); !style.empty()) {
      if (haveStyle) raiseBadSpec(text, "more than one line style");
      spec.lineStyle = style;
      haveStyle = true;
      pos += style.size();
    } else if (const auto rgb = colorFromLetter(c)) {
      if (spec.color) raiseBadSpec(text, "more than one colour");
      spec.color = rgb;
      ++pos;
    } else if (kMarkers.find(c) != std::string_view::npos) {
      if (haveMarker) raiseBadSpec(text, "more than one marker");
      spec.marker = std::string(1, c);
      haveMarker = true;
      ++pos;
    } else {
      // A byte at or above 0x80 is reported without being quoted.
      const std::string what = static_cast<unsigned char>(c) < 0x80
                                   ? "unexpected \"" + std::string(1, c) + "\""
                                   : std::string("unexpected non-ASCII character");
      raiseBadSpec(text, what + " (colours are b g r c m y k w, styles - -- : -., markers "
                             "o + * . x s d ^ v > < p h)");
    }
  }
  if (haveMarker && !haveStyle) spec.lineStyle = "none";
  return spec;
}

}  // namespace graphics
