// The console and the display of values on it (layout table in display.h).
#include "platform/array/display.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "platform/array/mxInternal.h"
#include "platform/array/mxText.h"

namespace {

// Only mclSetConsole changes this pointer, and mclConsole reads it on every print, so a redirect
// applies from the very next display.
std::ostream* g_console = nullptr;  // nullptr: standard output

// --- Numbers ---------------------------------------------------------------------------------

enum class Style { Integer, Fixed, Exponent };

// One style for a whole array: integers when every finite element is whole and below 1e9 in
// magnitude, else four decimals when the largest magnitude lies in [1e-3, 1e5), else %.4e.
Style chooseStyle(const double* p, std::size_t n) {
  // Infinities and NaN are skipped, so [NaN Inf] keeps whole true and largest 0 and is laid out in
  // Integer style; numberText writes their special texts whatever the style.
  bool whole = true;
  double largest = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!std::isfinite(p[i])) continue;
    whole &= p[i] == std::floor(p[i]);
    largest = std::max(largest, std::fabs(p[i]));
  }
  if (whole && largest < 1e9) return Style::Integer;
  // Whole arrays of 1e9 or more also land here because largest >= 1e5, so [2e9] is shown as
  // 2.0000e+09; [0.0005] is shown as 5.0000e-04 because its largest magnitude is below 1e-3.
  if (largest >= 1e5 || largest < 1e-3) return Style::Exponent;
  return Style::Fixed;
}

std::string numberText(double v, Style style) {
  // NaN and Inf are handled before the switch so that they never reach the cast to long long in
  // Integer style.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Inf" : "-Inf";
  switch (style) {
    // Integer style is chosen only when every finite element is whole and below 1e9 in magnitude,
    // so this cast keeps the exact value.
    case Style::Integer: return mx_detail::printfInteger("%lld", static_cast<long long>(v));
    case Style::Fixed: return mx_detail::printfDouble("%.4f", v);
    case Style::Exponent: break;
  }
  return mx_detail::printfDouble("%.4e", v);
}

// The lines of a numeric array: every element right-aligned in one common column width.
std::string numberLines(const mxArray& a) {
  const mx_detail::NumberView v(a);
  const std::size_t rows = a.rows(), cols = a.cols(), n = a.numel();
  const Style style = chooseStyle(v.data(), n);
  std::vector<std::string> texts(n);
  std::size_t longest = 0;
  for (std::size_t i = 0; i < n; ++i) {
    texts[i] = numberText(v[i], style);
    longest = std::max(longest, texts[i].size());
  }
  // Worked case in Fixed style for [-1.25 3]: the texts are "-1.2500" (7) and "3.0000" (6), so
  // longest is 7 and width is max(10, 10) = 10.
  const std::size_t least = style == Style::Integer ? 6 : style == Style::Fixed ? 10 : 0;
  const std::size_t width = std::max(least, longest + 3);
  std::string out;
  for (std::size_t r = 0; r < rows; ++r) {
    for (std::size_t c = 0; c < cols; ++c) {
      // Elements are stored column-major, so a row is gathered by stepping rows apart: in a 2x2
      // array, row 1 uses indices 1 and 3.
      const std::string& t = texts[r + c * rows];
      // Width is at least longest + 3, so this padding is never negative and every element gets at
      // least three leading blanks.
      out.append(width - t.size(), ' ');
      out += t;
    }
    out += '\n';
  }
  return out;
}

// --- Summaries of elements of cells and fields of structures ----------------------------------

std::string sizeText(const mxArray& a) {
  return mx_detail::concat({std::to_string(a.rows()), "x", std::to_string(a.cols())});
}

// A value in one short piece: 5, 1.5000, 'text', [1x3 double], {1x2 cell}, [1x1 struct].
std::string summary(const mxArray& a, bool bracketScalars) {
  // Inside a cell or structure an uninitialised value reads "[]", while mclFormatArray prints
  // nothing at all for an uninitialised top-level value.
  if (a.isUninitialized()) return "[]";
  switch (a.classID()) {
    case mxCHAR_CLASS:
      if (a.isEmpty()) return "''";
      if (a.rows() == 1) return mx_detail::concat({"'", a.text(), "'"});
      return mx_detail::concat({"[", sizeText(a), " char]"});
    case mxCELL_CLASS: return mx_detail::concat({"{", sizeText(a), " cell}"});
    // A structure is summarised as 1x1 without its size being consulted.
    case mxSTRUCT_CLASS: return "[1x1 struct]";
    default: break;
  }
  // Only a numeric or logical 0x0 array is "[]". Other empty shapes such as 1x0 fall through to
  // the size summary "[1x0 double]".
  if (a.rows() == 0 && a.cols() == 0) return "[]";
  if (a.isScalar()) {
    const double v = a.scalar();
    // A scalar gets its own style: 3 gives "3" and 1.5 gives "1.5000". Cells pass true and show
    // "[3]", while structure fields pass false.
    const std::string text = numberText(v, chooseStyle(&v, 1));
    return bracketScalars ? mx_detail::concat({"[", text, "]"}) : text;
  }
  return mx_detail::concat({"[", sizeText(a), " ", mx_detail::className(a), "]"});
}

std::string cellLines(const mxArray& a) {
  const std::size_t rows = a.rows(), cols = a.cols();
  std::vector<std::string> texts(a.numel());
  std::vector<std::size_t> widths(cols, 0);
  for (std::size_t c = 0; c < cols; ++c)
    for (std::size_t r = 0; r < rows; ++r) {
      std::string& t = texts[r + c * rows];
      t = summary(a.cellAt(r + c * rows), true);
      widths[c] = std::max(widths[c], t.size());
    }
  std::string out;
  for (std::size_t r = 0; r < rows; ++r) {
    std::string line;
    for (std::size_t c = 0; c < cols; ++c) {
      const std::string& t = texts[r + c * rows];
      line += "    " + t;
      // The last column is not padded, so lines carry no trailing blanks. For summaries "[5]" and
      // "'text'" in column 0, the width is 6, and "[5]" gets three extra blanks before the next "
      // ".
      if (c + 1 < cols) line.append(widths[c] - t.size(), ' ');
    }
    out += line + "\n";
  }
  return out;
}

std::string structLines(const mxArray& a) {
  const auto& fields = a.fields();
  if (fields.empty()) return "    1x1 struct array with no fields.\n";
  std::size_t longest = 0;
  // With fields a and abc, longest is 3, so "a" is preceded by 4 + 3 - 1 = 6 blanks and "abc" by
  // 4, which right-aligns the names.
  for (const auto& f : fields) longest = std::max(longest, f.first.size());
  std::string out;
  for (const auto& f : fields)
    out += std::string(4 + longest - f.first.size(), ' ') + f.first + ": " +
           summary(f.second, false) + "\n";
  return out;
}

std::string textLines(const mxArray& a) {
  const std::u16string all = a.text16();
  const std::size_t rows = a.rows(), cols = a.cols();
  std::string out;
  for (std::size_t r = 0; r < rows; ++r) {
    std::u16string row(cols, u' ');
    // Each row is rebuilt from the column-major text and converted to UTF-8 on its own. For
    // example, a 2x3 char array takes indices 1, 3 and 5 for row 1.
    for (std::size_t c = 0; c < cols; ++c) row[c] = all[r + c * rows];
    out += mxUtf16ToUtf8(row) + "\n";
  }
  return out;
}

// The body of a display: the lines shown under the name (also what disp shows).
std::string bodyLines(const mxArray& a) {
  // Structures are tested first, so the empty placeholders below never replace a structure's field
  // lines.
  if (a.isStruct()) return structLines(a);
  if (a.isEmpty()) return a.isChar() ? "     ''\n" : a.isCell() ? "     {}\n" : "     []\n";
  if (a.isChar()) return textLines(a);
  if (a.isCell()) return cellLines(a);
  return numberLines(a);
}

}  // namespace

std::ostream& mclConsole() { return g_console ? *g_console : std::cout; }

std::ostream* mclSetConsole(std::ostream* stream) {
  std::ostream* previous = g_console;
  g_console = stream;
  return previous;
}

std::string mclFormatArray(const mxArray& value, const std::string& name) {
  if (value.isUninitialized()) return std::string();
  // Only structures get a blank after "=", giving "s = \n\n" against "x =\n\n".
  const char* header = value.isStruct() ? " = \n\n" : " =\n\n";
  return name + header + bodyLines(value) + "\n";
}

void mclPrintArray(const mxArray& value, const char* name) {
  if (value.isUninitialized()) return;
  // A null name displays as "ans". Each display is flushed so that it appears before anything
  // written afterwards to other streams.
  mclConsole() << mclFormatArray(value, name ? name : "ans") << std::flush;
}

void mclPrintAns(mxArray* ans, const mxArray& value) {
  const mxArray shown = value;  // value may be *ans itself
  if (ans) *ans = shown;
  mclPrintArray(shown, "ans");
}

void mclAssignAns(mxArray* ans, const mxArray& value) {
  if (ans) *ans = value;
}

void mlfDisp(const mxArray& value) {
  // Structures are displayed even when empty, for example through the "no fields" line, while
  // every other empty value prints nothing.
  if (value.isUninitialized() || (value.isEmpty() && !value.isStruct())) return;
  mclConsole() << bodyLines(value) << std::flush;
}
