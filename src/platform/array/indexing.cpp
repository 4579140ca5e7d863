// One-based indexing: references, assignments with growth and deletion, cell contents,
// ranges, 'end', horizontal concatenation and sizes.
//
// Contents:
//   [SECTION] Index resolution      numeric, logical and colon indices to zero-based positions
//   [SECTION] References            a(i)
//   [SECTION] Assignments           a(i) = v, growth, class conversion, deletion a(i) = []
//   [SECTION] Cell contents         c{i}
//   [SECTION] Ranges and sizes      start:stop, end, [a b], size, length
#include "platform/array/indexing.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "platform/array/mxError.h"
#include "platform/array/mxInternal.h"

using mx_detail::requireValue;

namespace {

const char* const kSubscriptError =
    "Subscript indices must either be real positive integers or logicals.";
const char* const kExceedsError = "Index exceeds matrix dimensions.";

// =========================================================================================
// [SECTION] Index resolution
// =========================================================================================

// An index resolved to zero-based positions, with the shape it gives a reference.
struct Positions {
  std::vector<std::size_t> at;
  std::size_t rows = 0, cols = 0;  // shape of a numeric index, or of the positions of a mask
  std::size_t end = 0;             // one past the largest position (0 when there is none)
  bool colon = false;
};

// `count` is the element count of the indexed array (used by the colon index only).
Positions resolve(const mxArray& index, std::size_t count) {
  requireValue(index, "indexing");
  Positions p;
  if (mclIsColonIndex(index)) {
    p.colon = true;
    p.at.resize(count);
    for (std::size_t i = 0; i < count; ++i) p.at[i] = i;
    p.rows = count;
    p.cols = 1;
    p.end = count;
    return p;
  }
  if (index.isCell() || index.isStruct()) mclRaise(kSubscriptError);
  const std::size_t n = index.numel();
  if (index.isLogical()) {
    const double* mask = index.doubles();
    for (std::size_t i = 0; i < n; ++i)
      if (mask[i] != 0) p.at.push_back(i);
    if (index.rows() == 0 && index.cols() == 0) {
      p.rows = p.cols = 0;
    } else if (index.rows() == 1) {
      p.rows = 1;
      p.cols = p.at.size();
    } else {
      p.rows = p.at.size();
      p.cols = 1;
    }
  } else {
    p.at.resize(n);
    for (std::size_t i = 0; i < n; ++i) p.at[i] = mclCheckedIndex(index.numberAt(i));
    p.rows = index.rows();
    p.cols = index.cols();
  }
  for (std::size_t at : p.at) p.end = std::max(p.end, at + 1);
  return p;
}

// The shape of a(index): a vector source keeps its orientation for a vector index, a colon
// index gives a column, anything else takes the shape of the index.
std::pair<std::size_t, std::size_t> referenceShape(const mxArray& a, const Positions& p) {
  const std::size_t k = p.at.size();
  if (p.colon) return {k, 1};
  if (p.rows == 1 || p.cols == 1 || k == 0) {
    if (a.rows() == 1 && a.cols() != 1) return {1, k};
    if (a.cols() == 1 && a.rows() != 1) return {k, 1};
  }
  return {p.rows, p.cols};
}

// =========================================================================================
// [SECTION] Assignments: class of the result and growth
// =========================================================================================

bool isPlainEmpty(const mxArray& a) { return a.isDouble() && a.rows() == 0 && a.cols() == 0; }

// The class that dest(i) = value leaves dest in.
mxClassID assignedClass(const mxArray& dest, const mxArray& value) {
  const mxClassID d = dest.classID(), v = value.classID();
  if (dest.isUninitialized() || isPlainEmpty(dest)) return v;
  if (d == v) return d;
  if (d == mxCELL_CLASS)
    mclRaise(std::string("Conversion to cell from ") + mx_detail::className(v) +
             " is not possible.");
  if (v == mxCELL_CLASS || v == mxSTRUCT_CLASS || d == mxSTRUCT_CLASS)
    mclRaise(std::string("Conversion to ") + mx_detail::className(d) + " from " +
             mx_detail::className(v) + " is not possible.");
  if (d == mxCHAR_CLASS) return mxCHAR_CLASS;  // numbers stored into text become codes
  return mxDOUBLE_CLASS;                       // logical dest takes a double or char value
}

// Gives dest the class `target`, keeping its elements (only numeric conversions occur).
void convertClass(mxArray& dest, mxClassID target) {
  if (dest.classID() == target) return;
  mxArray converted = mx_detail::zeros(target, dest.rows(), dest.cols());
  if (!dest.isEmpty()) {
    double* out = converted.mutableDoubles();  // target is double here (see assignedClass)
    for (std::size_t i = 0, n = dest.numel(); i < n; ++i) out[i] = dest.numberAt(i);
  }
  dest = std::move(converted);
}

// Makes dest hold at least `needed` elements: an empty array or a row grows as a row, a
// column as a column; a matrix cannot grow through a linear index.
void growFor(mxArray& dest, std::size_t needed) {
  if (needed <= dest.numel()) return;
  if (dest.isEmpty() || dest.rows() == 1) {
    dest.resize(1, needed);
  } else if (dest.cols() == 1) {
    dest.resize(needed, 1);
  } else {
    mclRaise("In an assignment A(I) = B, a matrix A cannot be resized.");
  }
}

// dest(p) = [] : removes the selected elements.
void deleteElements(mxArray& dest, const Positions& p) {
  if (p.at.empty()) return;
  requireValue(dest, "deletion");
  if (dest.isStruct()) mclRaise("Deleting elements of a structure is not supported.");
  const std::size_t n = dest.numel();
  if (p.end > n) mclRaise(kExceedsError);
  std::vector<bool> drop(n, false);
  for (std::size_t at : p.at) drop[at] = true;
  const std::size_t kept = static_cast<std::size_t>(std::count(drop.begin(), drop.end(), false));
  std::size_t rows = 1, cols = kept;
  if (kept == 0 && p.colon) rows = cols = 0;
  else if (dest.cols() == 1 && dest.rows() != 1) std::swap(rows, cols);
  mxArray result = mx_detail::zeros(dest.classID(), rows, cols);
  for (std::size_t i = 0, to = 0; i < n; ++i)
    if (!drop[i]) mx_detail::copyElement(result, to++, dest, i);
  dest = std::move(result);
}

// dest(p) = value, value already a plain handle (not aliasing *dest).
void assignPositions(mxArray* dest, const mxArray& value, const Positions& p) {
  requireValue(value, "assignment");
  const std::size_t k = p.at.size();
  if (isPlainEmpty(value) && !p.at.empty()) {
    deleteElements(*dest, p);
    return;
  }
  if (value.numel() != 1 && value.numel() != k)
    mclRaise("In an assignment A(I) = B, the number of elements in B and I must be the same.");
  if (k == 0) return;

  if (value.isStruct()) {  // structs are 1x1: only s(1) = value fits
    if (p.end != 1 || !(dest->isUninitialized() || isPlainEmpty(*dest) || dest->isStruct()))
      mclRaise("Arrays of structures are not supported.");
    *dest = value;
    return;
  }

  const mxClassID target = assignedClass(*dest, value);
  if (dest->isUninitialized()) {
    *dest = mx_detail::zeros(target, 1, p.end);  // the whole row in one allocation
  } else {
    convertClass(*dest, target);
    growFor(*dest, p.end);
  }

  const bool one = value.numel() == 1;
  switch (target) {
    case mxCHAR_CLASS: {
      char16_t* out = dest->mutableChars();
      for (std::size_t i = 0; i < k; ++i)
        out[p.at[i]] = value.isChar() ? value.chars()[one ? 0 : i]
                                      : mx_detail::toCharCode(value.numberAt(one ? 0 : i));
      break;
    }
    case mxCELL_CLASS:
      for (std::size_t i = 0; i < k; ++i) dest->mutableCellAt(p.at[i]) = value.cellAt(one ? 0 : i);
      break;
    default: {
      double* out = dest->mutableDoubles();
      const mx_detail::NumberView v(value);
      for (std::size_t i = 0; i < k; ++i) out[p.at[i]] = v[one ? 0 : i];
      break;
    }
  }
}

// =========================================================================================
// [SECTION] Cell contents: the index text
// =========================================================================================

void checkIndexText(const char* indexText) {
  if (indexText && std::strcmp(indexText, "{?}") == 0) return;
  mclRaise(std::string("Unsupported index form '") + (indexText ? indexText : "(null)") +
           "': only \"{?}\" is supported.");
}

}  // namespace

// =========================================================================================
// [SECTION] References
// =========================================================================================

std::size_t mclCheckedIndex(double index) {
  if (!(index >= 1) || !std::isfinite(index) || index != std::floor(index))
    mclRaise(kSubscriptError);
  // Far beyond any array that can exist; the caller's bounds or size checks report it.
  constexpr double kHuge = 4.0e18;
  if (index > kHuge) return static_cast<std::size_t>(kHuge);
  return static_cast<std::size_t>(index) - 1;
}

mxArray mclArrayRef1(const mxArray& a, const mxArray& index) {
  requireValue(a, "indexing");
  const Positions p = resolve(index, a.numel());
  if (p.end > a.numel()) mclRaise(kExceedsError);
  if (a.isStruct()) {
    if (p.at.size() != 1) mclRaise("Arrays of structures are not supported.");
    return a;
  }
  const auto [rows, cols] = referenceShape(a, p);
  if (p.colon && a.cols() == 1) return a;  // already a column
  mxArray result = mx_detail::zeros(a.classID(), rows, cols);
  for (std::size_t i = 0; i < p.at.size(); ++i) mx_detail::copyElement(result, i, a, p.at[i]);
  return result;
}

mxArray mclIntArrayRef1(const mxArray& a, int index) {
  requireValue(a, "indexing");
  if (index < 1) mclRaise(kSubscriptError);
  const std::size_t at = static_cast<std::size_t>(index) - 1;
  if (at >= a.numel()) mclRaise(kExceedsError);
  if (a.isStruct()) return a;
  mxArray result = mx_detail::zeros(a.classID(), 1, 1);
  mx_detail::copyElement(result, 0, a, at);
  return result;
}

// =========================================================================================
// [SECTION] Assignments
// =========================================================================================

void mclArrayAssign1(mxArray* dest, const mxArray& value, const mxArray& index) {
  if (!dest) mclRaise("Internal error: assignment without a destination.");
  // Plain handles first: value or index may be *dest itself (x(i) = x).
  const mxArray v = value;
  const Positions p = resolve(index, dest->numel());
  assignPositions(dest, v, p);
}

void mclIntArrayAssign1(mxArray* dest, const mxArray& value, int index) {
  if (index < 1) mclRaise(kSubscriptError);
  mclArrayAssign1(dest, value, mxArray::Double(index));
}

// =========================================================================================
// [SECTION] Cell contents
// =========================================================================================

mxArray mlfCreateColonIndex() { return mxArray::String(":"); }

bool mclIsColonIndex(const mxArray& index) {
  return index.isChar() && index.numel() == 1 && index.chars()[0] == u':';
}

std::vector<mxArray> mlfIndexRefList(const mxArray& cell, const char* indexText,
                                     const mxArray& index) {
  checkIndexText(indexText);
  requireValue(cell, "cell contents reference");
  if (!cell.isCell()) mclRaise("Cell contents reference from a non-cell array object.");
  const Positions p = resolve(index, cell.numel());
  if (p.end > cell.numel()) mclRaise(kExceedsError);
  std::vector<mxArray> values;
  values.reserve(p.at.size());
  for (std::size_t at : p.at) values.push_back(cell.cellAt(at));
  return values;
}

mxArray mlfIndexRef(const mxArray& cell, const char* indexText, const mxArray& index) {
  std::vector<mxArray> values = mlfIndexRefList(cell, indexText, index);
  if (values.size() != 1)
    mclRaise(values.empty() ? "Cell contents reference produced no value."
                            : "Cell contents reference produced more than one value.");
  return std::move(values.front());
}

void mlfIndexAssign(mxArray* cell, const char* indexText, const mxArray& index,
                    const mxArray& value) {
  checkIndexText(indexText);
  if (!cell) mclRaise("Internal error: assignment without a destination.");
  requireValue(value, "cell contents assignment");
  const mxArray v = value;  // value may be *cell itself
  if (cell->isUninitialized() || isPlainEmpty(*cell)) *cell = mxArray::Cell(0, 0);
  if (!cell->isCell()) mclRaise("Cell contents assignment to a non-cell array object.");
  const Positions p = resolve(index, cell->numel());
  if (p.at.size() != 1) mclRaise("Cell contents assignment needs exactly one element index.");
  growFor(*cell, p.end);
  cell->mutableCellAt(p.at[0]) = v;
}

// =========================================================================================
// [SECTION] Ranges and sizes
// =========================================================================================

mxArray mlfColon(const mxArray& start, const mxArray& stop) {
  requireValue(start, "colon");
  requireValue(stop, "colon");
  mx_detail::requireNumeric(start);
  mx_detail::requireNumeric(stop);
  const bool text = start.isChar() && stop.isChar();
  if (start.isEmpty() || stop.isEmpty()) return mx_detail::zeros(text ? mxCHAR_CLASS : mxDOUBLE_CLASS, 1, 0);
  const double first = start.scalar(), last = stop.scalar();
  if (std::isnan(first) || std::isnan(last) || last < first)
    return mx_detail::zeros(text ? mxCHAR_CLASS : mxDOUBLE_CLASS, 1, 0);
  // Allow for rounding in last - first (0.7:3.7 has four elements).
  const double tolerance = 2 * std::numeric_limits<double>::epsilon() *
                           std::max(std::fabs(first), std::fabs(last));
  const double count = std::floor(last - first + tolerance) + 1;
  if (!(count <= 9.0e15)) mclRaiseOutOfMemory(count * sizeof(double));
  const std::size_t n = static_cast<std::size_t>(count);
  if (text) {
    mxArray result = mxArray::CharMatrix(1, n);
    char16_t* out = result.mutableChars();
    for (std::size_t i = 0; i < n; ++i) out[i] = mx_detail::toCharCode(first + double(i));
    return result;
  }
  mxArray result = mxArray::Matrix(1, n);
  double* out = result.mutableDoubles();
  for (std::size_t i = 0; i < n; ++i) out[i] = first + static_cast<double>(i);
  return result;
}

mxArray mlfEnd(const mxArray& a, const mxArray& dim, const mxArray& ndims) {
  requireValue(a, "end");
  requireValue(dim, "end");
  requireValue(ndims, "end");
  const double k = dim.isEmpty() ? 1 : dim.scalar();
  const double n = ndims.isEmpty() ? 1 : ndims.scalar();
  if (n <= 1) return mxArray::Double(static_cast<double>(a.numel()));
  if (k <= 1) return mxArray::Double(static_cast<double>(a.rows()));
  if (k <= 2) return mxArray::Double(static_cast<double>(a.cols()));
  return mxArray::Double(1);
}

mxArray mlfHorzcat(std::initializer_list<mxArray> parts) {
  return mlfHorzcat(std::vector<mxArray>(parts));
}

mxArray mlfHorzcat(const std::vector<mxArray>& parts) {
  std::vector<const mxArray*> used;  // parts that take part: all but the 0x0 ones
  for (const mxArray& part : parts) {
    requireValue(part, "concatenation");
    if (part.rows() != 0 || part.cols() != 0) used.push_back(&part);
  }
  if (used.empty()) return parts.empty() ? mxArray::Empty() : parts.front();
  if (used.size() == 1) return *used.front();

  bool anyCell = false, anyChar = false, allLogical = true;
  for (const mxArray* part : used) {
    if (part->isStruct()) mclRaise("Concatenation of structures is not supported.");
    anyCell |= part->isCell();
    anyChar |= part->isChar();
    allLogical &= part->isLogical();
  }
  const mxClassID target = anyCell ? mxCELL_CLASS
                           : anyChar ? mxCHAR_CLASS
                           : allLogical ? mxLOGICAL_CLASS
                                        : mxDOUBLE_CLASS;
  // A non-cell part joins a cell concatenation as one element.
  auto rowsOf = [&](const mxArray* part) {
    return target == mxCELL_CLASS && !part->isCell() ? std::size_t{1} : part->rows();
  };
  auto colsOf = [&](const mxArray* part) {
    return target == mxCELL_CLASS && !part->isCell() ? std::size_t{1} : part->cols();
  };
  const std::size_t rows = rowsOf(used.front());
  std::size_t cols = 0;
  for (const mxArray* part : used) {
    if (rowsOf(part) != rows)
      mclRaise("All matrices on a row in the bracketed expression must have the same number of rows.");
    cols += colsOf(part);
  }

  mxArray result = mx_detail::zeros(target, rows, cols);
  std::size_t at = 0;  // column-major: the parts' elements follow one another
  for (const mxArray* part : used) {
    const std::size_t n = part->numel();
    switch (target) {
      case mxCELL_CLASS:
        if (!part->isCell()) {
          result.mutableCellAt(at++) = *part;
        } else {
          for (std::size_t i = 0; i < n; ++i) result.mutableCellAt(at++) = part->cellAt(i);
        }
        break;
      case mxCHAR_CLASS: {
        char16_t* out = result.mutableChars();
        for (std::size_t i = 0; i < n; ++i, ++at)
          out[at] = part->isChar() ? part->chars()[i] : mx_detail::toCharCode(part->numberAt(i));
        break;
      }
      default: {
        double* out = result.mutableDoubles();
        for (std::size_t i = 0; i < n; ++i) out[at++] = part->numberAt(i);
        break;
      }
    }
  }
  return result;
}

mxArray mlfSize(const mxArray& a) {
  requireValue(a, "size");
  return mxArray::Row({static_cast<double>(a.rows()), static_cast<double>(a.cols())});
}

mxArray mlfSize(const mxArray& a, const mxArray& dim) {
  requireValue(a, "size");
  requireValue(dim, "size");
  if (!dim.hasNumbers() || !dim.isScalar() || !(dim.scalar() >= 1) ||
      dim.scalar() != std::floor(dim.scalar()))
    mclArgumentError("size", "the dimension must be a positive whole number");
  const double k = dim.scalar();
  if (k == 1) return mxArray::Double(static_cast<double>(a.rows()));
  if (k == 2) return mxArray::Double(static_cast<double>(a.cols()));
  return mxArray::Double(1);
}

int mclLengthInt(const mxArray& a) {
  requireValue(a, "length");
  if (a.isEmpty()) return 0;
  const std::size_t length = std::max(a.rows(), a.cols());
  return length > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(length);
}
