// Text: concatenation, comparison, matching and the switch comparison.
#include "platform/array/text.h"

#include <string>
#include <vector>

#include "platform/array/mxError.h"
#include "platform/array/mxInternal.h"

using mx_detail::requireValue;
using mx_detail::rowText;

namespace {

// Both char, the same size (or both empty) and the same codes.
bool sameText(const mxArray& a, const mxArray& b) {
  // Either side not being char gives false; empty texts match whatever their shapes; otherwise
  // size and codes must both agree.
  if (!a.isChar() || !b.isChar()) return false;
  if (a.isEmpty() && b.isEmpty()) return true;
  return a.rows() == b.rows() && a.cols() == b.cols() && a.text16() == b.text16();
}


}  // namespace

// Joins one-row texts after dropping each part's trailing blanks; empty non-structure parts are
// skipped and cells raise even when empty.
mxArray mlfStrcat(std::initializer_list<mxArray> parts) {
  std::u16string joined;
  for (const mxArray& part : parts) {
    requireValue(part, "strcat");
    if (part.isCell()) mclRaise("strcat of cell arrays is not supported.");
    if (part.isEmpty() && !part.isStruct()) continue;
    if (!part.isChar()) mclRaise("strcat needs text arguments.");
    joined += mx_detail::trimTrailingBlanks(rowText(part, "strcat"));
  }
  return mxArray::String16(joined);
}

mxArray mlfStrcmp(const mxArray& a, const mxArray& b) {
  requireValue(a, "strcmp");
  requireValue(b, "strcmp");
  if (a.isCell() && b.isCell()) {
    // A scalar cell is paired with each entry of the other; the result takes b's shape only when a
    // is scalar, and sizes are checked only when neither is.
    const mxArray& shape = a.isScalar() ? b : a;
    if (!a.isScalar() && !b.isScalar() && (a.rows() != b.rows() || a.cols() != b.cols()))
      mclRaise("Cell arrays given to strcmp must be the same size.");
    mxArray result = mxArray::LogicalMatrix(shape.rows(), shape.cols());
    double* out = result.mutableDoubles();
    for (std::size_t i = 0, n = shape.numel(); i < n; ++i)
      out[i] = sameText(a.cellAt(a.isScalar() ? 0 : i), b.cellAt(b.isScalar() ? 0 : i));
    return result;
  }
  // With one cell, each entry is compared to the other argument; non-char entries give false.
  if (a.isCell() || b.isCell()) {
    const mxArray& cell = a.isCell() ? a : b;
    const mxArray& text = a.isCell() ? b : a;
    mxArray result = mxArray::LogicalMatrix(cell.rows(), cell.cols());
    double* out = result.mutableDoubles();
    for (std::size_t i = 0, n = cell.numel(); i < n; ++i) out[i] = sameText(cell.cellAt(i), text);
    return result;
  }
  return mxArray::Logical(sameText(a, b));
}

// Exact mode ignores trailing blanks and NULs of both the text and the entries; without the
// option an entry matches when it begins with the text.
mxArray mlfStrmatch(const mxArray& str, const mxArray& list, const mxArray& option) {
  requireValue(str, "strmatch");
  requireValue(list, "strmatch");
  bool exact = false;
  if (!option.isUninitialized() && !option.isEmpty()) {
    if (!option.isChar() || option.text() != "exact")
      mclRaise("The third argument of strmatch must be 'exact'.");
    exact = true;
  }
  if (!str.isChar() && !str.isEmpty()) mclRaise("The first argument of strmatch must be a text.");
  const std::u16string wanted =
      exact ? mx_detail::trimTrailingBlanks(rowText(str, "strmatch")) : rowText(str, "strmatch");

  std::vector<std::u16string> entries;
  std::vector<bool> usable;
  if (list.isCell()) {
    for (std::size_t i = 0, n = list.numel(); i < n; ++i) {
      const mxArray& e = list.cellAt(i);
      // Entries that are not one-row texts stay as unusable placeholders so later indices keep
      // their 1-based positions.
      usable.push_back(e.isChar() && e.rows() <= 1);
      entries.push_back(usable.back() ? e.text16() : std::u16string());
    }
  } else if (list.isChar()) {
    const std::u16string all = list.text16();
    const std::size_t rows = list.rows(), cols = list.cols();
    for (std::size_t r = 0; r < rows; ++r) {
      std::u16string row(cols, u'\0');
      // Rows of a char matrix are gathered from column-major storage, row r taking all[r + c *
      // rows].
      for (std::size_t c = 0; c < cols; ++c) row[c] = all[r + c * rows];
      entries.push_back(row);
      usable.push_back(true);
    }
  } else if (!list.isEmpty()) {
    mclRaise("The list of strmatch must be a cell array of texts or a char matrix.");
  }

  std::vector<double> found;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!usable[i]) continue;
    const bool match = exact ? mx_detail::trimTrailingBlanks(entries[i]) == wanted
                             : entries[i].compare(0, wanted.size(), wanted) == 0;
    if (match) found.push_back(static_cast<double>(i + 1));
  }
  // No match gives the empty value rather than an empty column.
  return found.empty() ? mxArray::Empty() : mxArray::Column(found);
}

bool mclSwitchCompare(const mxArray& value, const mxArray& caseValue) {
  requireValue(value, "switch");
  requireValue(caseValue, "case");
  // Each entry is tested by this same function, so nested cells are searched too.
  if (caseValue.isCell()) {  // case {a, b}: any of them
    for (std::size_t i = 0, n = caseValue.numel(); i < n; ++i)
      if (mclSwitchCompare(value, caseValue.cellAt(i))) return true;
    return false;
  }
  // Char on either side makes the comparison textual; numbers match only as equal scalars.
  if (value.isChar() || caseValue.isChar()) return sameText(value, caseValue);
  if (value.hasNumbers() && caseValue.hasNumbers() && value.isScalar() && caseValue.isScalar())
    return value.scalar() == caseValue.scalar();
  return false;
}
