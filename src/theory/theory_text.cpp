/*
 * Turns numbers and chances into the words of the theory line: numberText and percentText format
 * single values, and chanceSentence and rangeSentence build the two sentences from them, all
 * through one snprintf helper.
 */
#include "theory/theory_text.h"

#include <cmath>
#include <cstdio>

namespace theory {
namespace {

std::string format(const char* pattern, double value) {
  char buffer[64];
  // snprintf cuts text past 63 characters; the patterns used here stay well below that.
  std::snprintf(buffer, sizeof buffer, pattern, value);
  return buffer;
}

}  // namespace

std::string numberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
  return format("%.10g", value);
}

std::string percentText(double chance) {
  // NaN and negative chances fail this test and show as "0%".
  if (!(chance > 0)) return "0%";
  if (chance >= 1) return "100%";
  const double percent = 100 * chance;
  // For example a chance of 0.000012 is 0.0012 percent, shown as "0.0012%".
  if (percent < 0.01) return format("%.2g", percent) + "%";
  if (percent > 99.99) return "more than 99.99%";
  return format("%.2f", percent) + "%";
}

std::string chanceSentence(bool absolute, double target, double chance) {
  if (!std::isfinite(target))
    return "Exact chance that one walk exceeds the target: " + percentText(chance) + ".";
  const std::string steps = numberText(target) + (target == 1 ? " step" : " steps");
  return "Exact chance that one walk goes " +
         (absolute ? "more than " + steps + " from zero" : "above " + steps) + ": " +
         percentText(chance) + ".";
}

std::string rangeSentence(std::int64_t walks, const CountRange& range) {
  if (walks <= 0) return "With no walks there is nothing to count.";
  const double e = range.expected;
  // Below 9.95 one decimal is kept; a value that rounds to a whole, such as 2.97 giving "3.0",
  // then loses its ".0" below and reads "3".
  std::string expected = e >= 9.95 || e == std::round(e) ? format("%.0f", e) : format("%.1f", e);
  if (expected.size() > 2 && expected.compare(expected.size() - 2, 2, ".0") == 0)
    expected.resize(expected.size() - 2);
  const std::string count = std::to_string(walks) + (walks == 1 ? " walk" : " walks");
  std::string spread = "95% of runs: " + std::to_string(range.low);
  if (range.high != range.low) spread += " to " + std::to_string(range.high);
  return "With " + count + " expect about " + expected + " (" + spread + ").";
}

}  // namespace theory
