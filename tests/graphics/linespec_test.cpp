/*
 * Checks how line specifications are parsed: valid ones with their colour, style and marker in any
 * order, and invalid ones by how their error message begins. Each case runs under a SCOPED_TRACE
 * of its text, so a failure names the specification.
 */
#include <gtest/gtest.h>

#include "graphics_fixture.h"
#include "platform/graphics/linespec.h"

using namespace graphics;

namespace {

// One expected parse. The colour is nullopt when no colour letter is given. The style is "-" when
// neither a style nor a marker is given, but "none" when a marker stands alone, as "" and "o"
// show.
struct SpecCase {
  const char* text;
  std::optional<Rgb> color;
  const char* style;
  const char* marker;
};

TEST(LineSpec, ValidSpecificationsInAnyOrder) {
  const Rgb red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, black{0, 0, 0};
  const std::vector<SpecCase> cases = {
      {"", std::nullopt, "-", "none"},
      {"r-.", red, "-.", "none"},
      {"-.r", red, "-.", "none"},
      {"g:", green, ":", "none"},
      {"b", blue, "-", "none"},
      {"k--o", black, "--", "o"},
      {"o--k", black, "--", "o"},
      {"o", std::nullopt, "none", "o"},  // a marker alone: no connecting line
      {".", std::nullopt, "none", "."},
      {".-", std::nullopt, "-", "."},
      {"-.", std::nullopt, "-.", "none"},
      {"--", std::nullopt, "--", "none"},
      {"m^", Rgb{1, 0, 1}, "none", "^"},
  };
  // Swapped orders such as "r-." and "-.r" must parse to the same result, so only the set of parts
  // counts, not their order.
  for (const SpecCase& c : cases) {
    SCOPED_TRACE(c.text);
    const LineSpec spec = parseLineSpec(c.text);
    EXPECT_EQ(spec.color, c.color);
    EXPECT_EQ(spec.lineStyle, c.style);
    EXPECT_EQ(spec.marker, c.marker);
  }
}

TEST(LineSpec, InvalidSpecificationsNameTheProblem) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"rq", "plot: invalid line specification \"rq\": unexpected \"q\""},
      {"rg", "plot: invalid line specification \"rg\": more than one colour."},
      {"--:", "plot: invalid line specification \"--:\": more than one line style."},
      {"-.-", "plot: invalid line specification \"-.-\": more than one line style."},
      {"ox", "plot: invalid line specification \"ox\": more than one marker."},
      {"ph", "plot: invalid line specification \"ph\": more than one marker."},
      {"r -", "plot: invalid line specification \"r -\": unexpected \" \""},
      {"red", "plot: invalid line specification \"red\": unexpected \"e\""},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    // rfind(expected, 0) == 0 holds only when the message starts with the expected text, so text
    // added after it still passes. The second errorText call parses again only to print the whole
    // message when the check fails.
    EXPECT_EQ(errorText([&] { parseLineSpec(text); }).rfind(expected, 0), 0u)
        << errorText([&] { parseLineSpec(text); });
  }
}

}  // namespace
