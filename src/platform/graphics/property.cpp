/*
 * Checks property values against their PropertySpec and puts them into stored form, and holds the
 * lookups the class tables share. normalizeValue switches on the spec's kind. It returns either
 * the normalised value (double rows, the canonical enum spelling, RGB rows for colour names, an
 * empty string for an empty non-text) or a problem text without class or property name.
 * raiseBadValue then wraps that text into the full error. ClassInfo finds specs by name, in any
 * case, with a linear scan, or by id through indexOf; lookup raises for unknown names.
 */
#include "platform/graphics/property.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/array/mxError.h"
#include "platform/graphics/color.h"

namespace graphics {
namespace {

bool isNumeric(const mxArray& v) { return v.hasNumbers(); }

// Reads through doubles(), so every caller checks isNumeric first; an empty array counts as all
// finite.
bool allFinite(const mxArray& v) {
  for (std::size_t i = 0; i < v.numel(); ++i)
    if (!std::isfinite(v.doubles()[i])) return false;
  return true;
}

// Empty arrays, 1-by-n rows and n-by-1 columns pass; a 2-by-3 matrix fails.
bool isVectorShape(const mxArray& v) { return v.rows() <= 1 || v.cols() <= 1; }

// The same numbers as a double array of the given shape (logicals become doubles).
mxArray asDoubles(const mxArray& v, std::size_t rows, std::size_t cols) {
  // Returns the value itself when it already is a double of that shape. Otherwise it copies numel
  // values into a new matrix, which relies on rows times cols equalling numel, as each caller here
  // ensures.
  if (v.isDouble() && v.rows() == rows && v.cols() == cols) return v;
  mxArray out = mxArray::Matrix(rows, cols);
  std::copy(v.doubles(), v.doubles() + v.numel(), out.mutableDoubles());
  return out;
}

// A 2-by-2 Rect value becomes a 1-by-4 row of its elements in storage order; an empty value
// becomes 0-by-0.
mxArray asRow(const mxArray& v) { return asDoubles(v, v.isEmpty() ? 0 : 1, v.numel()); }

bool isTextRow(const mxArray& v) { return v.isChar() && v.rows() <= 1; }
// Empty numeric, logical or cell values stand for empty text; empty char arrays are left out
// because isTextRow already accepts them.
bool isEmptyNonText(const mxArray& v) { return !v.isChar() && !v.isUninitialized() && v.isEmpty(); }

std::string choiceList(const std::vector<std::string>& choices) {
  std::string list;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // The last pair is joined by "or": {"on", "off", "inactive"} gives "on", "off" or "inactive",
    // each in quotes.
    if (i > 0) list += i + 1 == choices.size() ? " or " : ", ";
    list += "\"" + choices[i] + "\"";
  }
  return list;
}

// An empty problem text is how callers tell success from failure.
Normalized ok(mxArray value) { return {std::move(value), {}}; }
Normalized bad(std::string problem) { return {mxArray(), std::move(problem)}; }

Normalized normalizeText(const mxArray& v, const char* expectation) {
  if (isTextRow(v)) return ok(v);
  if (isEmptyNonText(v)) return ok(mxArray::String(""));
  return bad(expectation);
}

Normalized normalizeTextOrList(const mxArray& v) {
  // Any char array passes here, multi-row text included, unlike plain Text properties.
  if (v.isChar()) return ok(v);
  // An empty cell skips this branch and is kept as an empty cell by the loop below, which has
  // nothing to check.
  if (isEmptyNonText(v) && !v.isCell()) return ok(mxArray::String(""));
  if (v.isCell()) {
    for (std::size_t i = 0; i < v.numel(); ++i) {
      const mxArray& item = v.cellAt(i);
      if (!isTextRow(item) && !isEmptyNonText(item))
        return bad("expected text or a cell of strings");
    }
    return ok(v);
  }
  return bad("expected text or a cell of strings");
}

Normalized normalizeColor(const mxArray& v, bool noneAllowed) {
  const char* expectation = noneAllowed
                                ? "expected an RGB triple of values from 0 to 1, a colour name or \"none\""
                                : "expected an RGB triple of values from 0 to 1 or a colour name";
  if (isTextRow(v)) {
    const std::string name = textOf(v);
    // "none" is matched in any case but is always stored in lower case.
    if (noneAllowed && equalsIgnoringCase(name, "none")) return ok(mxArray::String("none"));
    if (const auto rgb = colorFromName(name)) return ok(mxArray::Row({(*rgb)[0], (*rgb)[1], (*rgb)[2]}));
    return bad(expectation);
  }
  // Any numeric array of three elements passes, row or column, and is stored as a row. The negated
  // range test below also rejects NaN, because every comparison with NaN is false.
  if (!isNumeric(v) || v.numel() != 3) return bad(expectation);
  for (std::size_t i = 0; i < 3; ++i)
    if (!(v.doubles()[i] >= 0 && v.doubles()[i] <= 1)) return bad(expectation);
  return ok(asRow(v));
}

}  // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string textOf(const mxArray& value) {
  if (!isTextRow(value)) return std::string();
  // Property texts are mostly short ASCII words, read for every line drawn: copied directly.
  const std::u16string_view chars(value.chars(), value.numel());
  std::string ascii(chars.size(), '\0');
  // Fast path: while each UTF-16 unit is below 0x80 it is the ASCII byte itself. The first unit at
  // or above 0x80 drops the partial copy and returns value.text() for the full conversion.
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (chars[i] >= 0x80) return value.text();
    ascii[i] = static_cast<char>(chars[i]);
  }
  return ascii;
}

// The first case-insensitive match wins, so of two specs with the same name the later one could
// never be found.
const PropertySpec* ClassInfo::find(std::string_view name) const {
  for (const PropertySpec& spec : specs)
    if (equalsIgnoringCase(spec.name, name)) return &spec;
  return nullptr;
}

const PropertySpec* ClassInfo::find(PropId id) const {
  // makeClass leaves -1 for every id the class does not have, which gives nullptr here.
  const int index = indexOf[static_cast<int>(id)];
  return index < 0 ? nullptr : &specs[static_cast<std::size_t>(index)];
}

const PropertySpec& ClassInfo::lookup(std::string_view propertyName) const {
  if (const PropertySpec* spec = find(propertyName)) return *spec;
  mclRaise("Unknown property \"" + std::string(propertyName) + "\" for class \"" + name + "\".");
}

void raiseBadValue(const ClassInfo& info, const PropertySpec& spec, const std::string& problem) {
  mclRaise("Bad value for " + info.name + " property \"" + spec.name + "\": " + problem + ".");
}

void raiseReadOnly(const ClassInfo& info, const PropertySpec& spec) {
  mclRaise("Cannot set the read-only " + info.name + " property \"" + spec.name + "\".");
}

Normalized normalizeValue(const PropertySpec& spec, const mxArray& v) {
  // Rejected before the switch, so even Any does not accept an uninitialised value.
  if (v.isUninitialized()) return bad("expected a value");
  switch (spec.kind) {
    case PropertyKind::Text: return normalizeText(v, "expected a string");
    case PropertyKind::Callback: return normalizeText(v, "expected a callback string");
    case PropertyKind::TextOrList: return normalizeTextOrList(v);
    case PropertyKind::Enum: {
      // The stored value is the choice's own spelling, so "OFF" for Visible becomes "off".
      const std::string text = isTextRow(v) ? v.text() : std::string();
      for (const std::string& choice : spec.choices)
        if (isTextRow(v) && equalsIgnoringCase(text, choice)) return ok(mxArray::String(choice));
      return bad("expected " + choiceList(spec.choices));
    }
    case PropertyKind::Number:
      // A logical true passes as 1; NaN and Inf fail the finiteness test.
      if (isNumeric(v) && v.isScalar() && std::isfinite(v.scalar())) return ok(mxArray::Double(v.scalar()));
      return bad("expected a number");
    case PropertyKind::PositiveNumber:
      if (isNumeric(v) && v.isScalar() && std::isfinite(v.scalar()) && v.scalar() > 0)
        return ok(mxArray::Double(v.scalar()));
      return bad("expected a positive number");
    case PropertyKind::Numbers:
      // Unlike Number, this takes any shape and keeps NaN and Inf.
      if (isNumeric(v)) return ok(asDoubles(v, v.rows(), v.cols()));
      return bad("expected numbers");
    case PropertyKind::DataVector:
      if (isNumeric(v) && isVectorShape(v)) return ok(asDoubles(v, v.rows(), v.cols()));
      return bad("expected a vector of numbers");
    case PropertyKind::Ticks: {
      if (!isNumeric(v) || !isVectorShape(v) || !allFinite(v))
        return bad("expected increasing numbers");
      // Strictly increasing: [1 2 2] fails at the repeated 2, and NaN was already rejected by
      // allFinite.
      for (std::size_t i = 1; i < v.numel(); ++i)
        if (!(v.doubles()[i - 1] < v.doubles()[i])) return bad("expected increasing numbers");
      return ok(asRow(v));
    }
    case PropertyKind::Rect:
      // Only width and height are bounded: [0 0 -1 5] fails, while [-3 -3 1 1] passes.
      if (isNumeric(v) && v.numel() == 4 && allFinite(v) && v.doubles()[2] >= 0 && v.doubles()[3] >= 0)
        return ok(asRow(v));
      return bad("expected four numbers [left bottom width height] with width and height not negative");
    case PropertyKind::Point:
      if (isNumeric(v) && v.numel() == 2 && allFinite(v)) return ok(asRow(v));
      return bad("expected two numbers");
    case PropertyKind::Limits:
      if (isNumeric(v) && v.numel() == 2 && allFinite(v) && v.doubles()[0] < v.doubles()[1])
        return ok(asRow(v));
      return bad("expected two increasing numbers");
    case PropertyKind::Color: return normalizeColor(v, false);
    case PropertyKind::ColorOrNone: return normalizeColor(v, true);
    case PropertyKind::ColorMatrix: {
      // At least one row is needed, and each value uses the same negated-style test as colour
      // triples, so NaN fails.
      bool good = isNumeric(v) && v.cols() == 3 && v.rows() >= 1;
      for (std::size_t i = 0; good && i < v.numel(); ++i)
        good = v.doubles()[i] >= 0 && v.doubles()[i] <= 1;
      if (good) return ok(asDoubles(v, v.rows(), v.cols()));
      return bad("expected rows of three values from 0 to 1");
    }
    case PropertyKind::Handle:
      // A handle is accepted here without checking that it names a live object, which is left to
      // the class.
      if (isEmptyNonText(v)) return ok(mxArray::Empty());
      if (isNumeric(v) && v.isScalar()) return ok(mxArray::Double(v.scalar()));
      return bad("expected a handle or an empty value");
    case PropertyKind::Any: return ok(v);
  }
  // Reached only for a kind value outside the listed cases.
  return bad("expected a value");
}

}  // namespace graphics
