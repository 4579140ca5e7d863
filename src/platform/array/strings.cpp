// Text, type tests, structures and file names (sprintf and str2num have their own files).
//
// Contents:
//   [SECTION] Text                 strcat, strcmp, strmatch, switch comparison
//   [SECTION] Type tests           ischar, isletter, isempty, isnumeric, isequal
//   [SECTION] Structures           isfield, getfield, setfield
//   [SECTION] File names           fileparts, fullfile
#include "platform/array/strings.h"

#include <string>
#include <vector>

#include "platform/array/mxError.h"
#include "platform/array/mxInternal.h"

using mx_detail::requireValue;

namespace {

// Both char, the same size (or both empty) and the same codes.
bool sameText(const mxArray& a, const mxArray& b) {
  // Either side not being char gives false, so a number never matches a text here, even where its
  // values equal the codes.
  if (!a.isChar() || !b.isChar()) return false;
  // Two empty texts match whatever their shapes, so a 0x0 and a 1x0 text compare equal.
  if (a.isEmpty() && b.isEmpty()) return true;
  // Otherwise both the size and the codes must agree, so texts of different shapes never match.
  return a.rows() == b.rows() && a.cols() == b.cols() && a.text16() == b.text16();
}

// The characters of a one-row text argument; `what` names the operation in the error.
std::u16string rowText(const mxArray& a, const char* what) {
  // Only more than one row raises; a 0x0 or 1xN text passes and its characters are returned as
  // they are.
  if (a.rows() > 1) mclRaise(std::string(what) + " does not accept texts of more than one row.");
  return a.text16();
}

// Recursive equality for isequal: numbers and texts by value, cells entry by entry, structures
// field by field by name; sizes must match at each level.
bool equalValues(const mxArray& a, const mxArray& b) {
  // The uninitialized state matches only itself.
  if (a.isUninitialized() || b.isUninitialized())  // only inside cells or fields
    return a.isUninitialized() && b.isUninitialized();
  // Text counts as numeric, so a char array and a number array of one size are compared value by
  // value through numberAt rather than told apart by class.
  const bool aNumeric = a.hasNumbers() || a.isChar();
  const bool bNumeric = b.hasNumbers() || b.isChar();
  if (aNumeric != bNumeric) return false;
  if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
  const std::size_t n = a.numel();
  if (aNumeric) {
    // The test is written as !(x == y), so a NaN at any position makes the arrays unequal, even
    // when both hold NaN there.
    for (std::size_t i = 0; i < n; ++i)
      if (!(a.numberAt(i) == b.numberAt(i))) return false;
    return true;
  }
  // Past this point neither side is numeric; a cell never equals a structure.
  if (a.isCell() != b.isCell() || a.isStruct() != b.isStruct()) return false;
  if (a.isCell()) {
    for (std::size_t i = 0; i < n; ++i)
      if (!equalValues(a.cellAt(i), b.cellAt(i))) return false;
    return true;
  }
  // Structures: the same field names (in any order) with equal values.
  if (a.fields().size() != b.fields().size()) return false;
  // With the counts already equal, each field of a is looked up by name in b, so field order does
  // not matter; a name missing from b gives false.
  for (const mxArray::Field& field : a.fields()) {
    const mxArray* other = b.findField(field.first);
    if (!other || !equalValues(field.second, *other)) return false;
  }
  return true;
}

// Checks that a value was given, then that the name is char, and returns it as narrow text; size
// and name rules are left to the caller.
std::string fieldName(const mxArray& name, const char* operation) {
  requireValue(name, operation);
  if (!name.isChar()) mclRaise("A field name must be a text.");
  return name.text();
}

}  // namespace

mxArray mlfScalar(double value) { return mxArray::Double(value); }

// =========================================================================================
// [SECTION] Text
// =========================================================================================

mxArray mlfStrcat(std::initializer_list<mxArray> parts) {
  std::u16string joined;
  for (const mxArray& part : parts) {
    requireValue(part, "strcat");
    // Cell parts raise before the empty test, so even an empty cell is refused.
    if (part.isCell()) mclRaise("strcat of cell arrays is not supported.");
    // Empty parts are skipped unless they are structures, which then reach the char check and
    // raise.
    if (part.isEmpty() && !part.isStruct()) continue;
    if (!part.isChar()) mclRaise("strcat needs text arguments.");
    // Each part loses its trailing blanks before joining, so 'ab ' and 'c' give 'abc'; a part of
    // more than one row raises through rowText.
    joined += mx_detail::trimTrailingBlanks(rowText(part, "strcat"));
  }
  return mxArray::String16(joined);
}

mxArray mlfStrcmp(const mxArray& a, const mxArray& b) {
  requireValue(a, "strcmp");
  requireValue(b, "strcmp");
  if (a.isCell() && b.isCell()) {
    // When a is a scalar cell the result takes b's shape, otherwise a's; a scalar cell is paired
    // with every entry of the other.
    const mxArray& shape = a.isScalar() ? b : a;
    // Sizes are compared only when neither cell is scalar; a 1x1 cell against a 2x3 cell gives a
    // 2x3 result.
    if (!a.isScalar() && !b.isScalar() && (a.rows() != b.rows() || a.cols() != b.cols()))
      mclRaise("Cell arrays given to strcmp must be the same size.");
    mxArray result = mxArray::LogicalMatrix(shape.rows(), shape.cols());
    double* out = result.mutableDoubles();
    for (std::size_t i = 0, n = shape.numel(); i < n; ++i)
      out[i] = sameText(a.cellAt(a.isScalar() ? 0 : i), b.cellAt(b.isScalar() ? 0 : i));
    return result;
  }
  // One cell and one other value: each entry is compared with the other value, so a non-char
  // entry, or a non-char other value, gives false there.
  if (a.isCell() || b.isCell()) {
    const mxArray& cell = a.isCell() ? a : b;
    const mxArray& text = a.isCell() ? b : a;
    mxArray result = mxArray::LogicalMatrix(cell.rows(), cell.cols());
    double* out = result.mutableDoubles();
    for (std::size_t i = 0, n = cell.numel(); i < n; ++i) out[i] = sameText(cell.cellAt(i), text);
    return result;
  }
  // Neither is a cell: one logical for the whole texts.
  return mxArray::Logical(sameText(a, b));
}

// Exact mode ignores trailing blanks and NULs of both the text and the entries; without the
// option an entry matches when it begins with the text.
mxArray mlfStrmatch(const mxArray& str, const mxArray& list, const mxArray& option) {
  requireValue(str, "strmatch");
  requireValue(list, "strmatch");
  bool exact = false;
  // An absent or empty option keeps prefix mode; any other option must be the text 'exact'.
  if (!option.isUninitialized() && !option.isEmpty()) {
    if (!option.isChar() || option.text() != "exact")
      mclRaise("The third argument of strmatch must be 'exact'.");
    exact = true;
  }
  // An empty non-char first argument is allowed and gives an empty searched text.
  if (!str.isChar() && !str.isEmpty()) mclRaise("The first argument of strmatch must be a text.");
  // In exact mode only the searched text is trimmed here; entries are trimmed as they are
  // compared.
  const std::u16string wanted =
      exact ? mx_detail::trimTrailingBlanks(rowText(str, "strmatch")) : rowText(str, "strmatch");

  std::vector<std::u16string> entries;
  // usable runs parallel to entries so that a skipped entry still holds its place and later
  // matches keep their positions.
  std::vector<bool> usable;
  if (list.isCell()) {
    for (std::size_t i = 0, n = list.numel(); i < n; ++i) {
      const mxArray& e = list.cellAt(i);
      // A cell entry that is not char of at most one row is kept as an empty placeholder and never
      // matches.
      usable.push_back(e.isChar() && e.rows() <= 1);
      entries.push_back(usable.back() ? e.text16() : std::u16string());
    }
  } else if (list.isChar()) {
    const std::u16string all = list.text16();
    const std::size_t rows = list.rows(), cols = list.cols();
    for (std::size_t r = 0; r < rows; ++r) {
      std::u16string row(cols, u'\0');
      // Char matrices are stored column by column, so entry r gathers all[r], all[r+rows], and so
      // on; in a 2x3 matrix row 1 takes all[1], all[3], all[5].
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
    // In prefix mode compare takes at most wanted.size() characters from the entry, so an entry
    // shorter than the text never matches, and an empty text matches every usable entry.
    const bool match = exact ? mx_detail::trimTrailingBlanks(entries[i]) == wanted
                             : entries[i].compare(0, wanted.size(), wanted) == 0;
    // Indices are 1-based positions in the list.
    if (match) found.push_back(static_cast<double>(i + 1));
  }
  // No match gives the empty value rather than an empty column.
  return found.empty() ? mxArray::Empty() : mxArray::Column(found);
}

bool mclSwitchCompare(const mxArray& value, const mxArray& caseValue) {
  requireValue(value, "switch");
  requireValue(caseValue, "case");
  // A cell case matches when any of its entries matches, each entry compared by this same
  // function, so nested cells are searched too.
  if (caseValue.isCell()) {  // case {a, b}: any of them
    for (std::size_t i = 0, n = caseValue.numel(); i < n; ++i)
      if (mclSwitchCompare(value, caseValue.cellAt(i))) return true;
    return false;
  }
  // As soon as either side is char the comparison is textual, so the number 65 never matches a
  // char case.
  if (value.isChar() || caseValue.isChar()) return sameText(value, caseValue);
  // Numbers match only when both are scalars with equal values; arrays never match a case.
  if (value.hasNumbers() && caseValue.hasNumbers() && value.isScalar() && caseValue.isScalar())
    return value.scalar() == caseValue.scalar();
  return false;
}

// =========================================================================================
// [SECTION] Type tests
// =========================================================================================

mxArray mlfIschar(const mxArray& a) {
  requireValue(a, "ischar");
  return mxArray::Logical(a.isChar());
}

mxArray mlfIsletter(const mxArray& a) {
  requireValue(a, "isletter");
  // Non-char input gives one false, not an array shaped like the input.
  if (!a.isChar()) return mxArray::Logical(false);
  mxArray result = mxArray::LogicalMatrix(a.rows(), a.cols());
  double* out = result.mutableDoubles();
  const char16_t* codes = a.chars();
  // One logical per character, in the input's shape and order.
  for (std::size_t i = 0, n = a.numel(); i < n; ++i) out[i] = mx_detail::isLetterCode(codes[i]);
  return result;
}

mxArray mlfIsempty(const mxArray& a) {
  requireValue(a, "isempty");
  return mxArray::Logical(a.isEmpty());
}

mxArray mlfIsnumeric(const mxArray& a) {
  requireValue(a, "isnumeric");
  // Numeric here means isDouble alone.
  return mxArray::Logical(a.isDouble());
}

mxArray mlfIsequal(const mxArray& a, const mxArray& b) {
  requireValue(a, "isequal");
  requireValue(b, "isequal");
  return mxArray::Logical(equalValues(a, b));
}

// =========================================================================================
// [SECTION] Structures
// =========================================================================================

mxArray mlfIsfield(const mxArray& s, const mxArray& name) {
  requireValue(s, "isfield");
  requireValue(name, "isfield");
  // A cell of names gives one logical per entry in the cell's shape; non-char entries give false.
  if (name.isCell()) {
    mxArray result = mxArray::LogicalMatrix(name.rows(), name.cols());
    double* out = result.mutableDoubles();
    for (std::size_t i = 0, n = name.numel(); i < n; ++i) {
      const mxArray& e = name.cellAt(i);
      out[i] = e.isChar() && s.findField(e.text()) != nullptr;
    }
    return result;
  }
  return mxArray::Logical(name.isChar() && s.findField(name.text()) != nullptr);
}

mxArray mlfGetfield(const mxArray& s, const mxArray& name) {
  requireValue(s, "getfield");
  // The name is checked before s, so a bad name raises even when s is not a structure.
  const std::string field = fieldName(name, "getfield");
  if (!s.isStruct()) mclRaise("Attempt to reference field of non-structure array.");
  const mxArray* value = s.findField(field);
  // A missing field raises, naming the field.
  if (!value) mclRaise("Reference to non-existent field '" + field + "'.");
  return *value;
}

mxArray mlfSetfield(const mxArray& s, const mxArray& name, const mxArray& value) {
  // The value must be given; s may be uninitialized.
  requireValue(value, "setfield");
  const std::string field = fieldName(name, "setfield");
  // The name must be one row and pass isValidName; field, its narrow form, goes into the message.
  if (name.rows() != 1 || !mx_detail::isValidName(name.text16()))
    mclRaise("Invalid field name '" + field + "'.");
  mxArray result;
  // An uninitialized s or an empty double starts a new structure; any other non-structure raises.
  if (s.isUninitialized() || (s.isDouble() && s.isEmpty())) {
    result = mxArray::Struct();
  } else if (s.isStruct()) {
    result = s;
  } else {
    mclRaise("Field assignment to a non-structure array object.");
  }
  // setField acts on result, which starts as s, and result is what is returned.
  result.setField(field, value);
  return result;
}

// =========================================================================================
// [SECTION] File names
// =========================================================================================

mxArray mlfFileparts(mxArray* name, mxArray* ext, const mxArray& file) {
  requireValue(file, "fileparts");
  if (!file.isChar() && !file.isEmpty()) mclRaise("The file name given to fileparts must be a text.");
  const std::u16string text = rowText(file, "fileparts");
  // Only the last '/' splits the path; "/a/b.c.m" gives path "/a", name "b.c" and extension ".m".
  const std::size_t slash = text.rfind(u'/');
  std::u16string path, rest = text;
  if (slash != std::u16string::npos) {
    // A slash at the start leaves path "/", so "/x" gives "/" and not an empty path.
    path = slash == 0 ? u"/" : text.substr(0, slash);
    rest = text.substr(slash + 1);
  }
  // The dot is searched only after the last slash, so a dot in a directory name never makes an
  // extension; ".cfg" gives an empty name and extension ".cfg".
  const std::size_t dot = rest.rfind(u'.');
  const std::u16string base = dot == std::u16string::npos ? rest : rest.substr(0, dot);
  const std::u16string extension = dot == std::u16string::npos ? u"" : rest.substr(dot);
  // Either output pointer may be null when the caller does not want that part.
  if (name) *name = mxArray::String16(base);
  if (ext) *ext = mxArray::String16(extension);
  return mxArray::String16(path);
}

mxArray mlfFullfile(std::initializer_list<mxArray> parts) {
  std::u16string joined;
  for (const mxArray& part : parts) {
    requireValue(part, "fullfile");
    // Empty non-structure parts are skipped, so each part joined below has at least one character
    // for front() to read.
    if (part.isEmpty() && !part.isStruct()) continue;
    if (!part.isChar()) mclRaise("The parts given to fullfile must be texts.");
    const std::u16string text = rowText(part, "fullfile");
    if (joined.empty()) {
      joined = text;
    } else if (joined.back() == u'/' && text.front() == u'/') {
      joined.append(text, 1);
    } else if (joined.back() == u'/' || text.front() == u'/') {
      joined += text;
    } else {
      // Neither side has a slash, so one is put between: "a" and "b" give "a/b".
      joined += u'/';
      joined += text;
    }
  }
  return mxArray::String16(joined);
}
